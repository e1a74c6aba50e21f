#pragma once
// The sound library the game plays through: samples loaded into memory
// once and kept until the library is freed, played on channels that belong
// to channel groups, with volumes from 0 (silent) to 100 (full). Music is an
// ordinary sample on channels of its own group, so two tracks can cross-fade.
//
// Results follow one rule: a negative number is a failure. Sample ids start
// at 1. A channel handle names one playing of a sample and is never given
// out again, so a handle kept after its sound ended can neither stop nor
// report another sound.

#include <string>

namespace Platform {

// What a newly loaded sample's channels start with.
struct SampleDefaults {
    int group = 0;
    int priority = 0;
    int frequency = 0;   // 0: the file's own rate
    int volume = 0;      // channels start silent until their volume is set
    int pan = 50;
    float minDistance = 1.0f;
    float maxDistance = 1.0e9f;
};

enum ChannelStatus : int {
    ChannelStopped = 0,  // ended, stopped, never started, or not a valid handle
    ChannelPlaying = 1,
    ChannelPaused = 2,
};

class ISoundLibrary {
public:
    virtual ~ISoundLibrary() = default;

    // Opens the audio output; negative when there is none to open.
    virtual int Init() = 0;
    // Stops everything, frees every sample and closes the output.
    virtual void Free() = 0;

    // Loads a whole file (a game-style content path) into memory: its
    // sample id (1 or more), or negative when it cannot be read. Playing a
    // loaded sample reads no file.
    virtual int LoadSample(const std::string& path, const SampleDefaults& defaults) = 0;
    // Why the last load failed, in a few words; "" when the library cannot tell.
    virtual std::string LoadError() const { return {}; }

    // Starts a sample in a channel group: a new channel handle, or negative.
    virtual int Play(int sample, bool loop, int group, bool startNow) = 0;

    virtual void StopChannel(int channel) = 0;
    virtual ChannelStatus GetChannelStatus(int channel) = 0;

    virtual void SetChannelVolume(int channel, int volume) = 0;
    virtual int GetChannelVolume(int channel) = 0;  // 0 for an invalid handle

    // Sets the volume of every playing (or paused) channel of the group.
    // Channels started later begin at their sample's default volume.
    virtual void SetGroupVolume(int group, int volume) = 0;

    // Pauses or resumes every channel.
    virtual void Pause(bool paused) = 0;
};

}  // namespace Platform

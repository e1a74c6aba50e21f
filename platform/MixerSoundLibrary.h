#pragma once
// The sound library over SDL2_mixer. Every sound, music included, is a
// chunk decoded whole into memory and played on one of a fixed set of
// mixer channels; the channel group is our own tag on the channel.
//
// A handle is the mixer channel's index plus its generation (bumped on every
// play) times the channel count, so handles are never given out twice and a
// stale one no longer matches its channel.
//
// The paused state of each channel is kept here, not read back from the
// mixer: SDL_mixer records a pause as the tick count at that moment, so a
// pause made while the count still reads 0 would be lost. A sound started
// while paused is not handed to the mixer until the resume, so it starts
// from its beginning and nothing of it is heard before.
//
// Without an audio device Init fails and the caller plays nothing.

#include <array>
#include <string>
#include <vector>

#include "platform/SoundLibrary.h"

struct Mix_Chunk;

namespace Platform {

class MixerSoundLibrary : public ISoundLibrary {
public:
    static constexpr int kChannelCount = 32;

    MixerSoundLibrary() = default;
    ~MixerSoundLibrary() override;
    MixerSoundLibrary(const MixerSoundLibrary&) = delete;
    MixerSoundLibrary& operator=(const MixerSoundLibrary&) = delete;

    int Init() override;
    void Free() override;
    // A file the decoder takes but that is cut short plays as far as it goes
    // and is reported by name.
    int LoadSample(const std::string& path, const SampleDefaults& defaults) override;
    std::string LoadError() const override { return m_loadError; }
    int Play(int sample, bool loop, int group, bool startNow) override;
    void StopChannel(int channel) override;
    ChannelStatus GetChannelStatus(int channel) override;
    void SetChannelVolume(int channel, int volume) override;
    int GetChannelVolume(int channel) override;
    void SetGroupVolume(int group, int volume) override;
    void Pause(bool paused) override;

private:
    struct Sample {
        Mix_Chunk* chunk = nullptr;
        int volume = 0;
    };
    struct Channel {
        int generation = 0;  // 0: never used
        int group = 0;
        int volume = 0;
        bool paused = false;
        Mix_Chunk* waiting = nullptr;  // started while paused: played at the resume
        bool loop = false;
    };

    // The mixer channel a handle still names, or -1.
    int ChannelIndex(int handle) const;
    // Playing, paused, or waiting for the resume.
    bool InUse(int index) const;
    void Hold(int index);
    void Release(int index);
    void ApplyVolume(int index);

    bool m_open = false;
    bool m_paused = false;
    std::string m_loadError;
    std::vector<Sample> m_samples;  // sample id - 1; ids are not reused after Free
    std::array<Channel, kChannelCount> m_channels{};
};

}  // namespace Platform

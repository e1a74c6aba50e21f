#pragma once
// The sound library over SDL2_mixer. Every sound, music included, plays on
// one of a fixed set of mixer channels; the channel group is our own tag on
// the channel. A sample stays loaded until the library is freed.
//
// A short sound is a chunk decoded whole into memory, ready to start many
// times at once. A long one (decoded, more than `streamAboveBytes`: a music
// track, a long ambience) is kept as its compressed Ogg Vorbis bytes, and
// each playing decodes it as the mixer plays it (`OggStream`, fed to the
// channel through a mixer effect over a silent loop): it starts at once,
// reads no file, and holds no decoded track while it is not played.
//
// Ogg Vorbis and WAV files are read (and a short one decoded) on a worker
// thread of the library, in the order they were loaded, so loading never
// holds up a frame. A sample played before the worker is done with it keeps
// its channel, which reads as playing (or paused) and starts the moment the
// sound is ready. A file that turns out to be damaged is named with its
// reason (as a file decoded only in part is), and its channels stop. Other
// files, and anything that is no sound at all, are decoded at once and
// refused there.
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
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/OggStream.h"
#include "platform/SoundLibrary.h"

struct Mix_Chunk;

namespace Platform {

class MixerSoundLibrary : public ISoundLibrary {
public:
    static constexpr int kChannelCount = 32;
    // About twelve seconds of the mixer's output.
    static constexpr std::int64_t kStreamAboveBytes = 2 << 20;

    explicit MixerSoundLibrary(std::int64_t streamAboveBytes = kStreamAboveBytes)
        : m_streamAboveBytes(streamAboveBytes) {}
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

    // Waits until every sample loaded so far is decoded (or refused).
    void FinishLoading();
    // Whether the sample is kept compressed and decoded as it plays; false
    // too while the worker has not read it yet.
    bool IsStreamed(int sample);

private:
    // A loaded sound: a decoded chunk, or the compressed bytes of a long one.
    struct Sound {
        Mix_Chunk* chunk = nullptr;
        OggStream::Bytes compressed;
        explicit operator bool() const { return chunk || compressed; }
    };
    struct Sample {
        Sound sound;
        int volume = 0;
        bool decoding = false;  // queued for the worker
    };
    struct Decode {
        int sample = 0;
        std::string path;
        std::string name;  // as the game named it, for the report
    };
    struct Channel {
        int generation = 0;  // 0: never used
        int group = 0;
        int volume = 0;
        bool paused = false;
        Mix_Chunk* waiting = nullptr;  // started while paused: played at the resume
        int decodingSample = 0;        // played before it was decoded: started when it is
        bool loop = false;
        std::unique_ptr<OggStream> stream;  // a long sound's playing, fed to the mixer
    };

    // The mixer channel a handle still names, or -1.
    int ChannelIndex(int handle) const;
    // The sample of an id, or null.
    Sample* FindSample(int sample);
    // The mixer sounds the channel (a stream only until its last sample).
    bool Sounding(int index) const;
    // Playing, paused, or waiting for the resume.
    bool InUse(int index) const;
    void Hold(int index);
    void Release(int index);
    void ApplyVolume(int index);
    // The worker's reading and decoding of one file.
    Sound LoadSound(const std::string& path, std::string& error, std::string& damage) const;
    void DecodeQueued();
    // With the lock held: the worker's result for a sample, and the channels waiting for it.
    void Decoded(int sample, Sound sound);
    // With the lock held: gives the channel its sound, started now or held
    // for the resume; false when it cannot start.
    bool Begin(int index, const Sound& sound);
    // With the lock held: hands the channel's sound to the mixer.
    bool StartInMixer(int index, Mix_Chunk* chunk);
    // With the lock held: halts the mixer channel and forgets its state.
    void Reset(int index);
    void StopWorker();
    // With the lock held, on the caller's thread: names the files the worker could not decode.
    void ReportFailedDecodes();

    // Every call and the worker's results take it: the worker starts waiting channels.
    std::recursive_mutex m_mutex;
    std::thread m_worker;
    std::condition_variable_any m_queued;
    std::deque<Decode> m_queue;
    int m_decodesInFlight = 0;
    std::vector<std::pair<std::string, std::string>> m_failedDecodes;  // name, reason
    bool m_stopWorker = false;

    const std::int64_t m_streamAboveBytes;
    bool m_open = false;
    bool m_paused = false;
    MixerOutput m_output;
    std::vector<std::uint8_t> m_silenceBytes;
    Mix_Chunk* m_silence = nullptr;  // what a streamed sound's channel plays; the stream writes over it
    std::string m_loadError;
    // Sample id - m_firstSampleId. Emptied by Free; the ids go on from
    // where they were, so an id from before never names a new sample.
    std::vector<Sample> m_samples;
    int m_firstSampleId = 1;
    std::array<Channel, kChannelCount> m_channels{};
};

}  // namespace Platform

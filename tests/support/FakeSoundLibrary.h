#pragma once
// A sound library that plays nothing and records every call, for tests of
// the sound system and its actions. Channels play until stopped or ended by
// the test; an unknown channel reads stopped with volume 0.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/SoundLibrary.h"

namespace TestSupport {

class FakeSoundLibrary : public Platform::ISoundLibrary {
public:
    struct Channel {
        int sample = 0;
        int group = 0;
        bool loop = false;
        int volume = 0;
        Platform::ChannelStatus status = Platform::ChannelPlaying;
    };

    // Set-up, before the sound system takes the library.
    int initResult = 0;
    std::set<std::string> unreadable;  // paths whose load fails
    bool failPlays = false;

    int Init() override;
    void Free() override;
    int LoadSample(const std::string& path, const Platform::SampleDefaults& defaults) override;
    int Play(int sample, bool loop, int group, bool startNow) override;
    void StopChannel(int channel) override;
    Platform::ChannelStatus GetChannelStatus(int channel) override;
    void SetChannelVolume(int channel, int volume) override;
    int GetChannelVolume(int channel) override;
    void SetGroupVolume(int group, int volume) override;
    void Pause(bool paused) override;

    // A sound ends by itself, as a one-shot sample does.
    void End(int channel);

    // Every call in order, as "Name arg arg ...".
    const std::vector<std::string>& Calls() const { return m_calls; }
    int Count(const std::string& name) const;  // calls of that name
    void ClearCalls() { m_calls.clear(); }

    const std::map<int, Channel>& Channels() const { return m_channels; }
    const std::vector<std::string>& LoadedPaths() const { return m_loaded; }
    // The volume each SetChannelVolume gave the channel, in order.
    std::vector<int> VolumeHistory(int channel) const;
    const std::map<int, int>& GroupVolumes() const { return m_groupVolumes; }
    bool Paused() const { return m_paused; }

private:
    void Record(const std::string& call) { m_calls.push_back(call); }

    std::vector<std::string> m_calls;
    std::vector<std::string> m_loaded;  // sample id - 1
    std::vector<int> m_defaultVolumes;
    std::map<int, Channel> m_channels;
    std::map<int, std::vector<int>> m_volumeHistory;
    std::map<int, int> m_groupVolumes;
    int m_nextChannel = 100;
    bool m_paused = false;
};

// Gives the sound system a fresh fake library for the life of the object,
// and a clean one after, so no later test sees this one's channels.
class FakeSoundScope {
public:
    FakeSoundScope();
    ~FakeSoundScope();
    FakeSoundScope(const FakeSoundScope&) = delete;
    FakeSoundScope& operator=(const FakeSoundScope&) = delete;

    // Swaps in another fresh fake; `prepare` sets it up (a failing init and
    // the like) before the sound system takes it.
    FakeSoundLibrary& Install(const std::function<void(FakeSoundLibrary&)>& prepare);

    FakeSoundLibrary& Fake() const { return *m_fake; }

private:
    FakeSoundLibrary* m_fake = nullptr;
};

}  // namespace TestSupport

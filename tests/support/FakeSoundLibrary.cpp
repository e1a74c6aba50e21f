/*
 * Each library call appends a text record, and the test reads those records back. Loaded samples
 * get ids from 1 by their position in m_loaded. Play opens channels numbered from 100 at the
 * sample's default volume, paused if the library is paused. Group volume and pause reach only
 * channels that are not stopped. The scope hands the sound system a new fake and keeps a pointer
 * to it for the test.
 */
#include "support/FakeSoundLibrary.h"

#include <memory>

#include "core/sound/GameSound.h"

namespace TestSupport {

int FakeSoundLibrary::Init() {
    Record("Init");
    return initResult;
}

void FakeSoundLibrary::Free() { Record("Free"); }

int FakeSoundLibrary::LoadSample(const std::string& path, const Platform::SampleDefaults& defaults) {
    Record("LoadSample " + path);
    // A failed load adds nothing, so the ids of later samples are unchanged.
    if (unreadable.count(path)) return -2;
    m_loaded.push_back(path);
    m_defaultVolumes.push_back(defaults.volume);
    // The id is the size after the push: the first sample is 1 and the second is 2, and
    // m_loaded[id - 1] holds the path.
    return static_cast<int>(m_loaded.size());
}

int FakeSoundLibrary::Play(int sample, bool loop, int group, bool startNow) {
    Record("Play " + std::to_string(sample) + " " + std::to_string(loop) + " " + std::to_string(group) + " " +
           std::to_string(startNow));
    // A refused play is still recorded but takes no channel number.
    if (failPlays || sample < 1 || sample > static_cast<int>(m_loaded.size())) return -1;
    int channel = m_nextChannel++;
    m_channels[channel] = {sample, group, loop, m_defaultVolumes[sample - 1],
                           m_paused ? Platform::ChannelPaused : Platform::ChannelPlaying};
    return channel;
}

void FakeSoundLibrary::StopChannel(int channel) {
    Record("StopChannel " + std::to_string(channel));
    auto it = m_channels.find(channel);
    if (it != m_channels.end()) it->second.status = Platform::ChannelStopped;
}

Platform::ChannelStatus FakeSoundLibrary::GetChannelStatus(int channel) {
    auto it = m_channels.find(channel);
    return it == m_channels.end() ? Platform::ChannelStopped : it->second.status;
}

void FakeSoundLibrary::SetChannelVolume(int channel, int volume) {
    Record("SetChannelVolume " + std::to_string(channel) + " " + std::to_string(volume));
    // The history is kept even for a channel that doesn't exist.
    m_volumeHistory[channel].push_back(volume);
    auto it = m_channels.find(channel);
    if (it != m_channels.end()) it->second.volume = volume;
}

int FakeSoundLibrary::GetChannelVolume(int channel) {
    auto it = m_channels.find(channel);
    return it == m_channels.end() ? 0 : it->second.volume;
}

void FakeSoundLibrary::SetGroupVolume(int group, int volume) {
    Record("SetGroupVolume " + std::to_string(group) + " " + std::to_string(volume));
    m_groupVolumes[group] = volume;
    for (auto& [id, channel] : m_channels)
        if (channel.group == group && channel.status != Platform::ChannelStopped) channel.volume = volume;
}

void FakeSoundLibrary::Pause(bool paused) {
    Record(std::string("Pause ") + (paused ? "1" : "0"));
    m_paused = paused;
    for (auto& [id, channel] : m_channels) {
        if (channel.status == Platform::ChannelStopped) continue;
        channel.status = paused ? Platform::ChannelPaused : Platform::ChannelPlaying;
    }
}

void FakeSoundLibrary::End(int channel) {
    auto it = m_channels.find(channel);
    if (it != m_channels.end()) it->second.status = Platform::ChannelStopped;
}

int FakeSoundLibrary::Count(const std::string& name) const {
    int n = 0;
    for (const auto& call : m_calls)
        if (call == name || call.rfind(name + " ", 0) == 0) ++n;
    return n;
}

std::vector<int> FakeSoundLibrary::VolumeHistory(int channel) const {
    auto it = m_volumeHistory.find(channel);
    return it == m_volumeHistory.end() ? std::vector<int>{} : it->second;
}

FakeSoundScope::FakeSoundScope() { Install([](FakeSoundLibrary&) {}); }

FakeSoundScope::~FakeSoundScope() { Core::CGameSound::ResetInstance(std::make_unique<FakeSoundLibrary>()); }

// prepare runs before the sound system takes the library, so settings such as initResult are
// already in place when it initializes; the sound system owns the library, and m_fake only points
// to it.
FakeSoundLibrary& FakeSoundScope::Install(const std::function<void(FakeSoundLibrary&)>& prepare) {
    auto library = std::make_unique<FakeSoundLibrary>();
    m_fake = library.get();
    if (prepare) prepare(*m_fake);
    Core::CGameSound::ResetInstance(std::move(library));
    return *m_fake;
}

}  // namespace TestSupport

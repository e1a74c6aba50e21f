/*
 * Sound system over a library interface. It keeps a single instance made on first use, a
 * name-to-sample cache filled by Load, and a name-to-channels map that Play fills and StopChannel
 * empties. Every library call except construction first checks m_initialised, so a failed Init
 * leaves the object silent. The actions it runs call back into Instance(), so Clear runs before
 * the object goes.
 */
#include "core/sound/GameSound.h"

#include "core/text/StringUtils.h"
#include "platform/ContentReport.h"
#include "platform/MixerSoundLibrary.h"

namespace Core {
namespace {

// A function-local static, so the slot exists on first call and ResetInstance can replace what it
// holds.
std::unique_ptr<CGameSound>& Slot() {
    static std::unique_ptr<CGameSound> instance;
    return instance;
}

}  // namespace

CGameSound::CGameSound(std::unique_ptr<Platform::ISoundLibrary> library) : m_library(std::move(library)) {
    // A negative Init frees the library and leaves m_initialised false, so later calls return
    // before reaching it.
    if (m_library->Init() < 0)
        m_library->Free();
    else
        m_initialised = true;
}

CGameSound::~CGameSound() {
    // The sound actions stop their channels through this object, so they
    // must go while it is still whole, not in the worker's destructor.
    Clear();
}

CGameSound& CGameSound::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<CGameSound>(std::make_unique<Platform::MixerSoundLibrary>());
    return *slot;
}

void CGameSound::ResetInstance(std::unique_ptr<Platform::ISoundLibrary> library) {
    auto& slot = Slot();
    if (slot) {
        // Stopped while it is still the instance the actions reach.
        slot->Clear();
        slot.reset();
    }
    slot = std::make_unique<CGameSound>(std::move(library));
}

int CGameSound::LoadSound(const std::string& name) { return Load(name, true); }

void CGameSound::Preload(const std::string& name) { Load(name, false); }

int CGameSound::Load(const std::string& name, bool reportFailure) {
    if (!m_initialised) return -1;
    // "door" becomes "door.ogg", and with folder "snd" it becomes "snd\door.ogg". The cache is
    // keyed by the name as given, so "door" and "door.ogg" are cached apart.
    std::string path = StringEndsWith(name, ".ogg", false) ? name : name + ".ogg";
    if (!m_folder.empty()) path = m_folder + "\\" + path;

    auto cached = m_samplesByName.find(name);
    if (cached != m_samplesByName.end()) return cached->second;

    Platform::SampleDefaults defaults;
    // Samples load at volume 0, the silent default that a fade-in starts from.
    defaults.volume = ToLibraryVolume(0);
    int sample = m_library->LoadSample(path, defaults);
    if (sample <= 0) {
        // Not cached: the next call tries the file again.
        if (reportFailure) {
            const std::string reason = m_library->LoadError();
            Platform::ReportContentFile(path, reason.empty() ? "the sound cannot be loaded" : reason);
        }
        // The library's negative codes are passed on, and a 0 sample becomes -1, so callers test
        // for <= 0.
        return sample < 0 ? sample : -1;
    }
    m_samplesByName[name] = sample;
    return sample;
}

int CGameSound::Play(const std::string& name, bool loop, int group) {
    if (!m_initialised) return -1;
    int sample = LoadSound(name);
    if (sample <= 0) return -1;
    int channel = m_library->Play(sample, loop, group, true);
    // A channel that never started must not block the name (music would
    // never play again) nor be waited for.
    if (channel < 0) return -1;
    // Each play appends, so a name played twice has two channels, and a stop action fades both.
    m_channelsByName[name].push_back(channel);
    return channel;
}

int CGameSound::PlaySound(const std::string& name, bool loop) { return Play(name, loop, SoundGroup); }

int CGameSound::PlayMusic(const std::string& name, bool loop) {
    // For a new name, operator[] first makes an empty list.
    if (!m_channelsByName[name].empty()) return -1;
    return Play(name, loop, MusicGroup);
}

int CGameSound::PlayAmbient(const std::string& name, bool loop) { return Play(name, loop, AmbientGroup); }

void CGameSound::StopChannel(const std::string& name, int channel) {
    // remove drops every equal entry. The library is told to stop even if the channel was not
    // recorded.
    m_channelsByName[name].remove(channel);
    if (m_initialised) m_library->StopChannel(channel);
}

// Returns a copy, so a caller looping over it is unaffected when StopChannel edits the map.
std::list<int> CGameSound::GetChannels(const std::string& name) { return m_channelsByName[name]; }

bool CGameSound::IsPlaying(const std::string& name) { return !GetChannels(name).empty(); }

bool CGameSound::IsChannelStopped(int channel) {
    if (!m_initialised) return true;
    return m_library->GetChannelStatus(channel) == Platform::ChannelStopped;
}

void CGameSound::SetChannelVolume(int channel, int volume) {
    if (m_initialised) m_library->SetChannelVolume(channel, ToLibraryVolume(volume));
}

int CGameSound::GetChannelVolume(int channel) {
    return m_initialised ? FromLibraryVolume(m_library->GetChannelVolume(channel)) : 0;
}

void CGameSound::SetGroupVolume(int group, int volume) {
    // Kept even when silent, so GetGroupVolume still reports it and play actions take it as their
    // target.
    m_groupVolumes[group] = volume;
    if (m_initialised) m_library->SetGroupVolume(group, ToLibraryVolume(volume));
}

void CGameSound::Pause(bool paused) {
    m_paused = paused;
    if (m_initialised) m_library->Pause(paused);
}

void CGameSound::Shutdown() {
    // Clear comes first, so the actions stop their channels while the library is still
    // initialised.
    Clear();
    if (m_initialised) {
        m_library->Free();
        m_initialised = false;
    }
}

}  // namespace Core

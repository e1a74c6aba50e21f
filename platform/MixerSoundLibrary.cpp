#include "platform/MixerSoundLibrary.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/ContentFile.h"
#include "platform/ContentReport.h"
#include "platform/OggCheck.h"
#include "platform/PathResolver.h"

namespace Platform {
namespace {

constexpr int kMaxGeneration = INT_MAX / MixerSoundLibrary::kChannelCount - 1;

int ClampVolume(int volume) { return std::clamp(volume, 0, 100); }

}  // namespace

MixerSoundLibrary::~MixerSoundLibrary() { Free(); }

int MixerSoundLibrary::Init() {
    if (m_open) return 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) return -1;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) < 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return -2;
    }
    Mix_AllocateChannels(kChannelCount);
    m_open = true;
    m_paused = false;
    return 0;
}

void MixerSoundLibrary::Free() {
    if (!m_open) return;
    Mix_HaltChannel(-1);
    for (auto& channel : m_channels) {
        channel.paused = false;
        channel.waiting = nullptr;
    }
    for (auto& sample : m_samples) {
        if (sample.chunk) Mix_FreeChunk(sample.chunk);
        sample.chunk = nullptr;
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_open = false;
    m_paused = false;
}

int MixerSoundLibrary::LoadSample(const std::string& path, const SampleDefaults& defaults) {
    m_loadError.clear();
    if (!m_open) return -1;
    // Silent lookup: the caller reports a sound it cannot load, with its name.
    auto real = FindPath(path);
    if (!real) {
        m_loadError = "the file is missing";
        return -2;
    }
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(*real, bytes, m_loadError)) return -3;
    if (bytes.empty()) {
        m_loadError = "the file is empty";
        return -3;
    }
    // The stream stays ours and is closed here: the mixer does not free it
    // on every path where it refuses a damaged file.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) {
        m_loadError = SDL_GetError();
        return -3;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 0);
    SDL_RWclose(stream);
    if (!chunk) {
        m_loadError = std::string("the decoder refuses it: ") + Mix_GetError();
        return -3;
    }
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) {
        const std::string damage = FindOggDamage(bytes);
        if (!damage.empty()) ReportContentFile(path, damage + "; it plays as far as it goes");
    }
    m_samples.push_back({chunk, ClampVolume(defaults.volume)});
    return static_cast<int>(m_samples.size());
}

int MixerSoundLibrary::Play(int sample, bool loop, int group, bool startNow) {
    if (!m_open || sample < 1 || sample > static_cast<int>(m_samples.size())) return -1;
    const Sample& source = m_samples[sample - 1];
    if (!source.chunk) return -1;

    int index = -1;
    for (int i = 0; i < kChannelCount; ++i) {
        if (!InUse(i)) {
            index = i;
            break;
        }
    }
    if (index < 0) return -2;
    Channel& channel = m_channels[index];
    if (channel.generation >= kMaxGeneration) return -3;

    ++channel.generation;
    channel.group = group;
    channel.volume = source.volume;
    channel.paused = false;
    channel.waiting = nullptr;
    channel.loop = loop;
    ApplyVolume(index);  // before the first sample is mixed
    const int handle = channel.generation * kChannelCount + index;
    // A sound started paused, or while everything is paused, waits for the resume.
    if (!startNow || m_paused) {
        channel.paused = true;
        channel.waiting = source.chunk;
        return handle;
    }
    if (Mix_PlayChannel(index, source.chunk, loop ? -1 : 0) < 0) return -4;
    return handle;
}

int MixerSoundLibrary::ChannelIndex(int handle) const {
    if (!m_open || handle < kChannelCount) return -1;
    int index = handle % kChannelCount;
    return m_channels[index].generation == handle / kChannelCount ? index : -1;
}

bool MixerSoundLibrary::InUse(int index) const {
    // Mix_Playing counts a held channel too, so a paused sound keeps its channel.
    return m_channels[index].paused || Mix_Playing(index);
}

void MixerSoundLibrary::StopChannel(int channel) {
    int index = ChannelIndex(channel);
    if (index < 0) return;
    Mix_HaltChannel(index);
    m_channels[index].paused = false;
    m_channels[index].waiting = nullptr;
}

ChannelStatus MixerSoundLibrary::GetChannelStatus(int channel) {
    int index = ChannelIndex(channel);
    if (index < 0) return ChannelStopped;
    if (m_channels[index].paused) return ChannelPaused;
    return Mix_Playing(index) ? ChannelPlaying : ChannelStopped;
}

void MixerSoundLibrary::SetChannelVolume(int channel, int volume) {
    int index = ChannelIndex(channel);
    if (index < 0) return;
    m_channels[index].volume = ClampVolume(volume);
    ApplyVolume(index);
}

int MixerSoundLibrary::GetChannelVolume(int channel) {
    int index = ChannelIndex(channel);
    return index < 0 ? 0 : m_channels[index].volume;
}

void MixerSoundLibrary::SetGroupVolume(int group, int volume) {
    if (!m_open) return;
    for (int i = 0; i < kChannelCount; ++i) {
        Channel& channel = m_channels[i];
        if (channel.generation == 0 || channel.group != group || !InUse(i)) continue;
        channel.volume = ClampVolume(volume);
        ApplyVolume(i);
    }
}

void MixerSoundLibrary::Pause(bool paused) {
    if (!m_open) return;
    m_paused = paused;
    for (int i = 0; i < kChannelCount; ++i) {
        if (paused && !m_channels[i].paused && Mix_Playing(i))
            Hold(i);
        else if (!paused && m_channels[i].paused)
            Release(i);
    }
}

void MixerSoundLibrary::Hold(int index) {
    // SDL_mixer records a pause as the tick count, and a record of 0 reads
    // as no pause at all: wait out the count's first millisecond (after
    // SDL starts, or after it wraps) so the sound is really held.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    Mix_Pause(index);
    m_channels[index].paused = true;
}

void MixerSoundLibrary::Release(int index) {
    Channel& channel = m_channels[index];
    channel.paused = false;
    if (!channel.waiting) {
        Mix_Resume(index);
        return;
    }
    Mix_Chunk* chunk = channel.waiting;
    channel.waiting = nullptr;
    // A start the mixer refuses leaves the channel stopped.
    Mix_PlayChannel(index, chunk, channel.loop ? -1 : 0);
}

void MixerSoundLibrary::ApplyVolume(int index) {
    Mix_Volume(index, m_channels[index].volume * MIX_MAX_VOLUME / 100);
}

}  // namespace Platform

#include "platform/MixerSoundLibrary.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>

#include "platform/ContentFile.h"
#include "platform/ContentReport.h"
#include "platform/DebugSink.h"
#include "platform/OggCheck.h"
#include "platform/PathResolver.h"

namespace Platform {
namespace {

constexpr int kMaxGeneration = INT_MAX / MixerSoundLibrary::kChannelCount - 1;

int ClampVolume(int volume) { return std::clamp(volume, 0, 100); }

// Ogg Vorbis and WAV, told by their first bytes: the worker decodes these.
bool DecodesInBackground(const std::string& path) {
    char head[12] = {};
    std::ifstream file(path, std::ios::binary);
    if (!file.read(head, sizeof head)) return false;
    return std::memcmp(head, "OggS", 4) == 0 || (std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0);
}

// The whole file, decoded; on a refusal `error` says why, and a file that
// decodes only in part says so in `damage`. Safe on the worker: it reports nothing.
Mix_Chunk* DecodeFile(const std::string& path, std::string& error, std::string& damage) {
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(path, bytes, error)) return nullptr;
    if (bytes.empty()) {
        error = "the file is empty";
        return nullptr;
    }
    // The stream stays ours and is closed here: the mixer does not free it
    // on every path where it refuses a damaged file.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 0);
    SDL_RWclose(stream);
    if (!chunk) {
        error = std::string("the decoder refuses it: ") + Mix_GetError();
        return nullptr;
    }
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) {
        const std::string found = FindOggDamage(bytes);
        if (!found.empty()) damage = found + "; it plays as far as it goes";
    }
    return chunk;
}

}  // namespace

MixerSoundLibrary::~MixerSoundLibrary() { Free(); }

int MixerSoundLibrary::Init() {
    std::lock_guard lock(m_mutex);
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
    StopWorker();
    std::lock_guard lock(m_mutex);
    ReportFailedDecodes();
    if (!m_open) return;
    Mix_HaltChannel(-1);
    for (auto& channel : m_channels) {
        channel.paused = false;
        channel.waiting = nullptr;
        channel.decodingSample = 0;
    }
    for (auto& sample : m_samples) {
        if (sample.chunk) Mix_FreeChunk(sample.chunk);
        sample.chunk = nullptr;
        sample.decoding = false;
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_open = false;
    m_paused = false;
}

int MixerSoundLibrary::LoadSample(const std::string& path, const SampleDefaults& defaults) {
    std::lock_guard lock(m_mutex);
    ReportFailedDecodes();
    m_loadError.clear();
    if (!m_open) return -1;
    // Silent lookup: the caller reports a sound it cannot load, with its name.
    auto real = FindPath(path);
    if (!real) {
        m_loadError = "the file is missing";
        return -2;
    }
    if (DecodesInBackground(real->string())) {
        m_samples.push_back({nullptr, ClampVolume(defaults.volume), true});
        const int sample = static_cast<int>(m_samples.size());
        m_queue.push_back({sample, real->string(), path});
        if (!m_worker.joinable()) m_worker = std::thread(&MixerSoundLibrary::DecodeQueued, this);
        m_queued.notify_all();
        return sample;
    }
    std::string damage;
    Mix_Chunk* chunk = DecodeFile(real->string(), m_loadError, damage);
    if (!chunk) return -3;
    m_samples.push_back({chunk, ClampVolume(defaults.volume), false});
    return static_cast<int>(m_samples.size());
}

void MixerSoundLibrary::FreeSample(int sample) {
    std::lock_guard lock(m_mutex);
    ReportFailedDecodes();
    if (!m_open || sample < 1 || sample > static_cast<int>(m_samples.size())) return;
    Sample& freed = m_samples[sample - 1];
    for (int i = 0; i < kChannelCount; ++i) {
        const Channel& channel = m_channels[i];
        // The mixer remembers a channel's last chunk after it ends; a channel
        // waiting for another sound is not this sample's.
        const bool handedToMixer = channel.decodingSample == 0 && !channel.waiting && Mix_GetChunk(i) == freed.chunk;
        const bool ours = channel.decodingSample == sample || (freed.chunk && (channel.waiting == freed.chunk || handedToMixer));
        if (ours) Reset(i);
    }
    if (freed.decoding) {
        // Still queued: dropped; under way: the worker frees the result.
        std::erase_if(m_queue, [sample](const Decode& job) { return job.sample == sample; });
        m_queued.notify_all();
    }
    if (freed.chunk) Mix_FreeChunk(freed.chunk);
    freed = Sample{};
}

void MixerSoundLibrary::DecodeQueued() {
    // SDL keeps a thread's error text in thread-local storage that it frees
    // by itself only on the threads it started: this one hands it back as it ends.
    struct ReleaseSdlThreadData {
        ~ReleaseSdlThreadData() { SDL_TLSCleanup(); }
    } releaseAtEnd;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_queued.wait(lock, [this] { return m_stopWorker || !m_queue.empty(); });
        if (m_stopWorker) return;
        Decode job = std::move(m_queue.front());
        m_queue.pop_front();
        ++m_decodesInFlight;
        lock.unlock();
        std::string error, damage;
        Mix_Chunk* chunk = DecodeFile(job.path, error, damage);
        lock.lock();
        --m_decodesInFlight;
        if (m_stopWorker) {
            if (chunk) Mix_FreeChunk(chunk);
            return;
        }
        if (!m_samples[job.sample - 1].decoding) {
            // Freed while it was decoded: nobody waits for it any more.
            if (chunk) Mix_FreeChunk(chunk);
            m_queued.notify_all();
            continue;
        }
        if (!chunk) m_failedDecodes.push_back({job.name, error.empty() ? "the sound cannot be decoded" : error});
        else if (!damage.empty()) m_failedDecodes.push_back({job.name, damage});
        Decoded(job.sample, chunk);
        m_queued.notify_all();
    }
}

void MixerSoundLibrary::Decoded(int sample, Mix_Chunk* chunk) {
    Sample& decoded = m_samples[sample - 1];
    decoded.chunk = chunk;
    decoded.decoding = false;
    for (int i = 0; i < kChannelCount; ++i) {
        Channel& channel = m_channels[i];
        if (channel.decodingSample != sample) continue;
        channel.decodingSample = 0;
        if (!chunk) {
            channel.paused = false;  // nothing to play: the channel reads stopped
        } else if (channel.paused) {
            channel.waiting = chunk;
        } else {
            Mix_PlayChannel(i, chunk, channel.loop ? -1 : 0);
        }
    }
}

void MixerSoundLibrary::ReportFailedDecodes() {
    // On the caller's thread: the debug sink is not the worker's to use.
    for (const auto& [name, reason] : m_failedDecodes) ReportContentFile(name, reason);
    m_failedDecodes.clear();
}

void MixerSoundLibrary::FinishLoading() {
    std::unique_lock lock(m_mutex);
    m_queued.wait(lock, [this] { return m_queue.empty() && m_decodesInFlight == 0; });
    ReportFailedDecodes();
}

void MixerSoundLibrary::StopWorker() {
    {
        std::lock_guard lock(m_mutex);
        m_stopWorker = true;
        m_queue.clear();
    }
    m_queued.notify_all();
    if (m_worker.joinable()) m_worker.join();
    std::lock_guard lock(m_mutex);
    m_stopWorker = false;
    m_decodesInFlight = 0;
}

int MixerSoundLibrary::Play(int sample, bool loop, int group, bool startNow) {
    std::lock_guard lock(m_mutex);
    ReportFailedDecodes();
    if (!m_open || sample < 1 || sample > static_cast<int>(m_samples.size())) return -1;
    const Sample& source = m_samples[sample - 1];
    if (!source.chunk && !source.decoding) return -1;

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
    channel.decodingSample = 0;
    channel.loop = loop;
    ApplyVolume(index);  // before the first sample is mixed
    const int handle = channel.generation * kChannelCount + index;
    if (source.decoding) {
        // Started by the worker when decoded, or held there if paused by then.
        channel.decodingSample = sample;
        channel.paused = !startNow || m_paused;
        return handle;
    }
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
    return m_channels[index].paused || m_channels[index].decodingSample != 0 || Mix_Playing(index);
}

void MixerSoundLibrary::StopChannel(int channel) {
    std::lock_guard lock(m_mutex);
    int index = ChannelIndex(channel);
    if (index >= 0) Reset(index);
}

void MixerSoundLibrary::Reset(int index) {
    Mix_HaltChannel(index);
    m_channels[index].paused = false;
    m_channels[index].waiting = nullptr;
    m_channels[index].decodingSample = 0;
}

ChannelStatus MixerSoundLibrary::GetChannelStatus(int channel) {
    std::lock_guard lock(m_mutex);
    ReportFailedDecodes();
    int index = ChannelIndex(channel);
    if (index < 0) return ChannelStopped;
    if (m_channels[index].paused) return ChannelPaused;
    // A sound still being decoded counts as playing: it starts when ready.
    if (m_channels[index].decodingSample != 0) return ChannelPlaying;
    return Mix_Playing(index) ? ChannelPlaying : ChannelStopped;
}

void MixerSoundLibrary::SetChannelVolume(int channel, int volume) {
    std::lock_guard lock(m_mutex);
    int index = ChannelIndex(channel);
    if (index < 0) return;
    m_channels[index].volume = ClampVolume(volume);
    ApplyVolume(index);
}

int MixerSoundLibrary::GetChannelVolume(int channel) {
    std::lock_guard lock(m_mutex);
    int index = ChannelIndex(channel);
    return index < 0 ? 0 : m_channels[index].volume;
}

void MixerSoundLibrary::SetGroupVolume(int group, int volume) {
    std::lock_guard lock(m_mutex);
    if (!m_open) return;
    for (int i = 0; i < kChannelCount; ++i) {
        Channel& channel = m_channels[i];
        if (channel.generation == 0 || channel.group != group || !InUse(i)) continue;
        channel.volume = ClampVolume(volume);
        ApplyVolume(i);
    }
}

void MixerSoundLibrary::Pause(bool paused) {
    std::lock_guard lock(m_mutex);
    if (!m_open) return;
    m_paused = paused;
    for (int i = 0; i < kChannelCount; ++i) {
        if (paused && !m_channels[i].paused && m_channels[i].decodingSample != 0)
            m_channels[i].paused = true;  // held when the worker hands it over
        else if (paused && !m_channels[i].paused && Mix_Playing(i))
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
    if (channel.decodingSample != 0) return;  // the worker starts it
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

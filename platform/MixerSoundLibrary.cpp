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

// The whole file decoded; on a refusal `error` says why. Safe on the worker: it reports nothing.
Mix_Chunk* DecodeBytes(const std::vector<std::uint8_t>& bytes, std::string& error) {
    // The stream stays ours and is closed here: the mixer does not free it
    // on every path where it refuses a damaged file.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 0);
    SDL_RWclose(stream);
    if (!chunk) error = std::string("the decoder refuses it: ") + Mix_GetError();
    return chunk;
}

// A streamed sound's channel: the stream writes its sound over the silence the mixer plays.
void FillFromStream(int, void* buffer, int length, void* stream) {
    static_cast<OggStream*>(stream)->Fill(static_cast<std::uint8_t*>(buffer), length);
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
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    m_output = {rate, format, channels};
    // A tenth of a second of silence, looped under every streamed sound.
    m_silenceBytes.assign(static_cast<std::size_t>(rate / 10 * channels * (SDL_AUDIO_BITSIZE(format) / 8)), 0);
    m_silence = Mix_QuickLoad_RAW(m_silenceBytes.data(), static_cast<Uint32>(m_silenceBytes.size()));
    m_open = true;
    m_paused = false;
    return 0;
}

void MixerSoundLibrary::Free() {
    StopWorker();
    std::lock_guard lock(m_mutex);
    ReportFailedDecodes();
    if (!m_open) return;
    for (int i = 0; i < kChannelCount; ++i) Reset(i);
    for (auto& sample : m_samples)
        if (sample.sound.chunk) Mix_FreeChunk(sample.sound.chunk);
    m_firstSampleId += static_cast<int>(m_samples.size());
    m_samples.clear();
    if (m_silence) Mix_FreeChunk(m_silence);  // quickly loaded: the bytes stay ours
    m_silence = nullptr;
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
    const int sample = m_firstSampleId + static_cast<int>(m_samples.size());
    if (DecodesInBackground(real->string())) {
        m_samples.push_back({Sound{}, ClampVolume(defaults.volume), true});
        m_queue.push_back({sample, real->string(), path});
        if (!m_worker.joinable()) m_worker = std::thread(&MixerSoundLibrary::DecodeQueued, this);
        m_queued.notify_all();
        return sample;
    }
    std::string damage;
    Sound sound = LoadSound(real->string(), m_loadError, damage);
    if (!sound) return -3;
    m_samples.push_back({std::move(sound), ClampVolume(defaults.volume), false});
    return sample;
}

MixerSoundLibrary::Sample* MixerSoundLibrary::FindSample(int sample) {
    const int index = sample - m_firstSampleId;
    if (index < 0 || index >= static_cast<int>(m_samples.size())) return nullptr;
    return &m_samples[static_cast<std::size_t>(index)];
}

bool MixerSoundLibrary::IsStreamed(int sample) {
    std::lock_guard lock(m_mutex);
    const Sample* found = FindSample(sample);
    return found && found->sound.compressed;
}

MixerSoundLibrary::Sound MixerSoundLibrary::LoadSound(const std::string& path, std::string& error,
                                                      std::string& damage) const {
    auto bytes = std::make_shared<std::vector<std::uint8_t>>();
    if (!ReadWholeFile(path, *bytes, error)) return {};
    if (bytes->empty()) {
        error = "the file is empty";
        return {};
    }
    if (bytes->size() >= 4 && std::memcmp(bytes->data(), "OggS", 4) == 0) {
        const std::string found = FindOggDamage(*bytes);
        if (!found.empty()) damage = found + "; it plays as far as it goes";
        // A long sound stays as it is in the file; the decoder refuses what is no Vorbis.
        if (OggStream::DecodedSize(*bytes, m_output) > m_streamAboveBytes) return {nullptr, std::move(bytes)};
    }
    return {DecodeBytes(*bytes, error), nullptr};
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
        Sound sound = LoadSound(job.path, error, damage);
        lock.lock();
        --m_decodesInFlight;
        if (m_stopWorker) {
            if (sound.chunk) Mix_FreeChunk(sound.chunk);
            return;
        }
        if (!sound) m_failedDecodes.push_back({job.name, error.empty() ? "the sound cannot be decoded" : error});
        else if (!damage.empty()) m_failedDecodes.push_back({job.name, damage});
        Decoded(job.sample, std::move(sound));
        m_queued.notify_all();
    }
}

void MixerSoundLibrary::Decoded(int sample, Sound sound) {
    Sample& decoded = *FindSample(sample);
    decoded.sound = std::move(sound);
    decoded.decoding = false;
    for (int i = 0; i < kChannelCount; ++i) {
        Channel& channel = m_channels[i];
        if (channel.decodingSample != sample) continue;
        channel.decodingSample = 0;
        // Nothing to play, or a start refused: the channel reads stopped.
        if (!decoded.sound || !Begin(i, decoded.sound)) Reset(i);
    }
}

bool MixerSoundLibrary::Begin(int index, const Sound& sound) {
    Channel& channel = m_channels[index];
    Mix_Chunk* chunk = sound.chunk;
    if (sound.compressed) {
        channel.stream = OggStream::Open(sound.compressed, m_output, channel.loop);
        if (!channel.stream) return false;
        chunk = m_silence;
    }
    if (channel.paused) {
        channel.waiting = chunk;  // the sound started at the resume
        return true;
    }
    return StartInMixer(index, chunk);
}

bool MixerSoundLibrary::StartInMixer(int index, Mix_Chunk* chunk) {
    Channel& channel = m_channels[index];
    if (!channel.stream) return Mix_PlayChannel(index, chunk, channel.loop ? -1 : 0) >= 0;
    // The effect is the channel's before its first buffer is mixed; the
    // silence loops until the stream has ended and the channel is halted.
    if (!Mix_RegisterEffect(index, FillFromStream, nullptr, channel.stream.get())) return false;
    return Mix_PlayChannel(index, chunk, -1) >= 0;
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
    const Sample* source = m_open ? FindSample(sample) : nullptr;
    if (!source || (!source->sound && !source->decoding)) return -1;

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

    Reset(index);  // a streamed sound that has ended still holds its channel in the mixer
    ++channel.generation;
    channel.group = group;
    channel.volume = source->volume;
    channel.loop = loop;
    // A sound started paused, or while everything is paused, waits for the resume.
    channel.paused = !startNow || m_paused;
    ApplyVolume(index);  // before the first sample is mixed
    const int handle = channel.generation * kChannelCount + index;
    if (source->decoding) {
        // Started by the worker when ready, or held there if paused by then.
        channel.decodingSample = sample;
        return handle;
    }
    if (!Begin(index, source->sound)) {
        Reset(index);
        return -4;
    }
    return handle;
}

int MixerSoundLibrary::ChannelIndex(int handle) const {
    if (!m_open || handle < kChannelCount) return -1;
    int index = handle % kChannelCount;
    return m_channels[index].generation == handle / kChannelCount ? index : -1;
}

bool MixerSoundLibrary::Sounding(int index) const {
    // Mix_Playing counts a held channel too, so a paused sound keeps its channel.
    const OggStream* stream = m_channels[index].stream.get();
    return Mix_Playing(index) && !(stream && stream->Ended());
}

bool MixerSoundLibrary::InUse(int index) const {
    return m_channels[index].paused || m_channels[index].decodingSample != 0 || Sounding(index);
}

void MixerSoundLibrary::StopChannel(int channel) {
    std::lock_guard lock(m_mutex);
    int index = ChannelIndex(channel);
    if (index >= 0) Reset(index);
}

void MixerSoundLibrary::Reset(int index) {
    Channel& channel = m_channels[index];
    Mix_HaltChannel(index);
    if (channel.stream) {
        // Once the mixer has let go of the effect, the stream is not read any more.
        Mix_UnregisterAllEffects(index);
        channel.stream.reset();
    }
    channel.paused = false;
    channel.waiting = nullptr;
    channel.decodingSample = 0;
}

ChannelStatus MixerSoundLibrary::GetChannelStatus(int channel) {
    std::lock_guard lock(m_mutex);
    ReportFailedDecodes();
    int index = ChannelIndex(channel);
    if (index < 0) return ChannelStopped;
    if (m_channels[index].paused) return ChannelPaused;
    // A sound still being decoded counts as playing: it starts when ready.
    if (m_channels[index].decodingSample != 0) return ChannelPlaying;
    return Sounding(index) ? ChannelPlaying : ChannelStopped;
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
        else if (paused && !m_channels[i].paused && Sounding(i))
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
    if (!StartInMixer(index, chunk)) Reset(index);
}

void MixerSoundLibrary::ApplyVolume(int index) {
    Mix_Volume(index, m_channels[index].volume * MIX_MAX_VOLUME / 100);
}

}  // namespace Platform

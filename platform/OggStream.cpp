/*
 * Decodes Ogg Vorbis bytes held in memory as the mixer plays them. libvorbisfile reads through
 * in-memory callbacks, and an SDL audio stream converts its 16-bit output to the mixer's format.
 * Open must succeed before Fill is used. Fill drains the converter, calls DecodeMore when it runs
 * dry, and pads with silence once the stream has ended.
 */
#include "platform/OggStream.h"

#include <SDL.h>
// Only our own callbacks: the header's static ones would go unused.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace Platform {
namespace {

// Copies only whole items, as fread does: with 10 bytes left and a size of 4, two items (8 bytes)
// are copied and 2 is returned.
std::size_t ReadBytes(void* out, std::size_t size, std::size_t count, void* source) {
    auto& reader = *static_cast<OggMemoryReader*>(source);
    if (size == 0) return 0;
    const std::size_t left = reader.bytes->size() - reader.position;
    const std::size_t items = std::min(count, left / size);
    std::memcpy(out, reader.bytes->data() + reader.position, items * size);
    reader.position += items * size;
    return items;
}

int SeekBytes(void* source, ogg_int64_t offset, int whence) {
    auto& reader = *static_cast<OggMemoryReader*>(source);
    const auto size = static_cast<ogg_int64_t>(reader.bytes->size());
    ogg_int64_t to = offset;
    if (whence == SEEK_CUR) to += static_cast<ogg_int64_t>(reader.position);
    else if (whence == SEEK_END) to += size;
    // Seeking to exactly the end is allowed; a target before the start or past the end returns -1
    // and leaves the position unchanged.
    if (to < 0 || to > size) return -1;
    reader.position = static_cast<std::size_t>(to);
    return 0;
}

long TellBytes(void* source) { return static_cast<long>(static_cast<OggMemoryReader*>(source)->position); }

// The bytes stay the caller's: nothing to close.
constexpr ov_callbacks kMemoryCallbacks = {ReadBytes, SeekBytes, nullptr, TellBytes};

// The endianness argument for ov_read: samples come out in host byte order, matching AUDIO_S16SYS
// in the converter.
constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;

int BytesPerFrame(const MixerOutput& output) { return SDL_AUDIO_BITSIZE(output.format) / 8 * output.channels; }

}  // namespace

std::unique_ptr<OggStream> OggStream::Open(Bytes bytes, const MixerOutput& output, bool loop) {
    if (!bytes || bytes->empty()) return nullptr;
    std::unique_ptr<OggStream> stream(new OggStream(std::move(bytes), output, loop));
    // If the decoder will not open or SDL refuses the converter, the result is null and the
    // half-built stream is destroyed.
    return stream->OpenDecoder() ? std::move(stream) : nullptr;
}

std::int64_t OggStream::DecodedSize(const std::vector<std::uint8_t>& bytes, const MixerOutput& output) {
    OggMemoryReader reader{&bytes, 0};
    OggVorbis_File file;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, kMemoryCallbacks) != 0) return -1;
    const ogg_int64_t frames = ov_pcm_total(&file, -1);
    const vorbis_info* info = ov_info(&file, -1);
    std::int64_t size = -1;
    if (frames >= 0 && info && info->rate > 0)
        size = frames * output.rate / info->rate * BytesPerFrame(output);
    ov_clear(&file);
    return size;
}

OggStream::OggStream(Bytes bytes, const MixerOutput& output, bool loop)
    : m_bytes(std::move(bytes)), m_reader{m_bytes.get(), 0}, m_output(output), m_loop(loop),
      m_file(std::make_unique<OggVorbis_File>()) {}

OggStream::~OggStream() {
    // ov_clear runs only after a successful open; a stream whose open failed holds a file that was
    // never opened.
    if (m_fileOpen) ov_clear(m_file.get());
    if (m_converter) SDL_FreeAudioStream(m_converter);
}

bool OggStream::OpenDecoder() {
    if (ov_open_callbacks(&m_reader, m_file.get(), nullptr, 0, kMemoryCallbacks) != 0) return false;
    m_fileOpen = true;
    const vorbis_info* info = ov_info(m_file.get(), -1);
    return info && MakeConverter(static_cast<int>(info->rate), info->channels);
}

bool OggStream::MakeConverter(int rate, int channels) {
    // Rebuilding the converter discards any audio still queued in the old one.
    if (m_converter) SDL_FreeAudioStream(m_converter);
    m_converter = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(channels), rate, m_output.format,
                                     static_cast<Uint8>(m_output.channels), m_output.rate);
    m_sourceRate = rate;
    m_sourceChannels = channels;
    return m_converter != nullptr;
}

bool OggStream::DecodeMore() {
    char pcm[8192];
    // A run of holes in a damaged file is skipped; a file of nothing else ends.
    for (int attempt = 0; attempt < 64; ++attempt) {
        int link = 0;
        // Requests 16-bit signed samples; link receives the number of the chain link that the
        // samples belong to.
        const long got = ov_read(m_file.get(), pcm, sizeof pcm, kBigEndian, 2, 1, &link);
        if (got == OV_HOLE) continue;
        if (got < 0) return false;
        if (got == 0) {
            // The end: again from the start for a loop that has given sound since its last start.
            if (!m_loop || !m_decodedSinceStart || ov_raw_seek(m_file.get(), 0) != 0) return false;
            m_decodedSinceStart = false;
            continue;
        }
        const vorbis_info* info = ov_info(m_file.get(), link);
        // A chained file can change its rate or channel count between links, so the converter is
        // rebuilt to match.
        if (info && (info->rate != m_sourceRate || info->channels != m_sourceChannels) &&
            !MakeConverter(static_cast<int>(info->rate), info->channels))
            return false;
        m_decodedSinceStart = true;
        return SDL_AudioStreamPut(m_converter, pcm, static_cast<int>(got)) == 0;
    }
    return false;
}

void OggStream::Fill(std::uint8_t* out, int length) {
    int written = 0;
    while (written < length && !Ended()) {
        const int got = SDL_AudioStreamGet(m_converter, out + written, length - written);
        if (got > 0) {
            written += got;
            continue;
        }
        // After the flush, an empty converter means every sample is out: the stream ends and stays
        // ended.
        if (got < 0 || m_flushed) {
            m_ended.store(true, std::memory_order_release);
            break;
        }
        if (!DecodeMore()) {
            // What the converter still holds comes out before the end.
            SDL_AudioStreamFlush(m_converter);
            m_flushed = true;
        }
    }
    // The rest of the buffer is zeroed over the silent chunk's mix, so a stream that has ended
    // plays nothing.
    if (written < length) std::memset(out + written, 0, static_cast<std::size_t>(length - written));
}

}  // namespace Platform

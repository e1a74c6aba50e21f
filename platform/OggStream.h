#pragma once
// One playing of an Ogg Vorbis sound kept in memory as its compressed bytes:
// decoded a buffer at a time as the mixer asks for it and converted to the
// mixer's output format. A long sound (a music track) costs its file's size
// while it is not played, and its decoder's few hundred kilobytes while it
// is, instead of minutes of decoded samples.
//
// Fill runs on the mixer's thread; everything else on the caller's, never
// while Fill may run (the mixer is told to drop the stream first).

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

struct OggVorbis_File;
struct _SDL_AudioStream;

namespace Platform {

// The mixer's output: what Fill writes.
struct MixerOutput {
    int rate = 44100;
    std::uint16_t format = 0;  // an SDL audio format
    int channels = 2;
};

// The decoder's file: bytes in memory and a read position.
struct OggMemoryReader {
    const std::vector<std::uint8_t>* bytes = nullptr;
    std::size_t position = 0;
};

class OggStream {
public:
    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

    // A stream from the first sample on; null when the bytes are no Ogg Vorbis.
    static std::unique_ptr<OggStream> Open(Bytes bytes, const MixerOutput& output, bool loop);
    // The size the whole sound would take decoded for the output; -1 when
    // the bytes are no Ogg Vorbis or do not tell their length.
    static std::int64_t DecodedSize(const std::vector<std::uint8_t>& bytes, const MixerOutput& output);

    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    // Writes `length` bytes of sound: the next of the track (from its start
    // again when it loops), silence once it has ended.
    void Fill(std::uint8_t* out, int length);
    // The last sample has been handed out (never, for a loop that decodes).
    bool Ended() const { return m_ended.load(std::memory_order_acquire); }

private:
    OggStream(Bytes bytes, const MixerOutput& output, bool loop);
    bool OpenDecoder();
    // Decodes the next piece into the converter; false at the end of the sound.
    bool DecodeMore();
    bool MakeConverter(int rate, int channels);

    Bytes m_bytes;
    OggMemoryReader m_reader;
    MixerOutput m_output;
    bool m_loop = false;
    std::unique_ptr<OggVorbis_File> m_file;
    bool m_fileOpen = false;
    _SDL_AudioStream* m_converter = nullptr;
    int m_sourceRate = 0;
    int m_sourceChannels = 0;
    bool m_decodedSinceStart = false;  // a loop that yields nothing ends instead of spinning
    bool m_flushed = false;
    std::atomic<bool> m_ended{false};
};

}  // namespace Platform

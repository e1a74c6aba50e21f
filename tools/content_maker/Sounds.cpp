/*
 * Synthesises each row of a fixed sound table as floating-point samples, turns them into 16-bit
 * samples and encodes each into an Ogg file by running oggenc as a child process. SynthesiseSound
 * picks a generator by the row's kind. The generators that need variety take their pitch from
 * NameHash of the name, so the pitch is tied to the name. AddSoundJobs makes one job per row; each
 * job writes a scratch raw file of its own and removes it after encoding.
 */
#include "Sounds.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "PicturePainter.h"
#include "game/sound/MusicTracks.h"

// Declared for posix_spawnp, which hands this process's environment on to oggenc.
extern char** environ;

namespace ContentMaker {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// A number from -1 to 1 that depends only on the sample's index.
float HashNoise(std::uint32_t n) {
    n ^= n >> 16;
    n *= 0x7FEB352Du;
    n ^= n >> 15;
    n *= 0x846CA68Bu;
    n ^= n >> 16;
    // Keeps the low 16 bits, so 0 maps to -1 and 65535 maps to 1.
    return static_cast<float>(n & 0xFFFF) / 32767.5f - 1;
}

std::vector<float> Effect(const SoundEntry& sound, int count) {
    // Between zero and twelve semitones above 330 Hz, chosen by the name: a remainder of 12 gives
    // 660 Hz.
    const float pitch = 330 * std::pow(2.0f, static_cast<float>(NameHash(sound.name) % 13) / 12);
    // exp(-4.6) is about 0.01, so by the sound's end the tone has faded to about 1% of its level.
    const float decay = 4.6f / sound.seconds;
    std::vector<float> out(count);
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / SoundRate;
        // A 5 ms linear attack, so the sound does not start with a jump from silence.
        const float envelope = std::min(1.0f, t / 0.005f) * std::exp(-decay * t);
        // The second partial sounds at 1.5 times the pitch, since sin(3πft) equals sin(2π·1.5f·t).
        out[i] = 0.5f * envelope * (std::sin(2 * Pi * pitch * t) + 0.5f * std::sin(3 * Pi * pitch * t));
    }
    return out;
}

std::vector<float> Tick(int count) {
    std::vector<float> out(count);
    // Only the first 40 ms (882 samples at 22,050 Hz) carry the 1200 Hz click and the rest stays
    // silent, so a looped tick sounds once per loop.
    for (int i = 0; i < std::min(count, SoundRate / 25); ++i) {
        const float t = static_cast<float>(i) / SoundRate;
        out[i] = 0.6f * std::exp(-80 * t) * std::sin(2 * Pi * 1200 * t);
    }
    return out;
}

// Low-passed noise; the last half second is blended into the start, so the
// end runs on into the beginning.
std::vector<float> Noise(int count) {
    const int fade = SoundRate / 2;
    std::vector<float> raw(count + fade);
    float y = 0;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // A one-pole low-pass over the hashed noise; because the noise is hashed from the sample
        // index, the same count always yields the same wave.
        y += 0.04f * (HashNoise(static_cast<std::uint32_t>(i)) - y);
        raw[i] = 0.8f * y;
    }
    std::vector<float> out(raw.begin(), raw.begin() + count);
    // Crossfades the half second past the end into the start: out[0] is raw[count], the sample
    // that follows raw[count - 1], so the last output sample leads straight into the first. This
    // needs a count of at least half a second of samples.
    for (int i = 0; i < fade; ++i) {
        const float t = static_cast<float>(i) / fade;
        out[i] = raw[i] * t + raw[count + i] * (1 - t);
    }
    return out;
}

std::vector<float> Creak(int count) {
    std::vector<float> out(count);
    float phase = 0;
    for (int i = 0; i < count; ++i) {
        // t runs over the sound's own length, so the buzz slides from 140 to 90 Hz and the sine
        // envelope is zero at both ends, whatever the duration.
        const float t = static_cast<float>(i) / count;
        phase += (140 - 50 * t) / SoundRate;
        const float saw = 2 * (phase - std::floor(phase)) - 1;
        out[i] = 0.3f * std::sin(Pi * t) * saw;
    }
    return out;
}

std::vector<float> Drip(int count) {
    std::vector<float> out(count);
    float phase = 0;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / SoundRate;
        // The frequency falls from 1400 Hz by 8750 Hz a second and stops at 700 Hz after 0.08 s;
        // accumulating the phase keeps the wave continuous while it slides.
        phase += std::max(700.0f, 1400 - 8750 * t) / SoundRate;
        out[i] = 0.5f * std::min(1.0f, t / 0.003f) * std::exp(-18 * t) * std::sin(2 * Pi * phase);
    }
    return out;
}

// Four chords, each faded in and out by a raised cosine of twice the chord's
// length (neighbours sum to one). Every frequency is a whole number of
// cycles over the loop, so the last sample leads back into the first.
std::vector<float> Music(const SoundEntry& sound, int count) {
    const float length = static_cast<float>(count) / SoundRate;
    // One of seven roots, a semitone apart from 110 Hz upwards, chosen by the name.
    const float root = 110 * std::pow(2.0f, static_cast<float>(NameHash(sound.name) % 7) / 12);
    // Each row gives three semitone offsets above the root; the first offset of each row also sets
    // that chord's bass note.
    const int chords[4][3] = {{0, 4, 7}, {9, 12, 16}, {5, 9, 12}, {7, 11, 14}};
    const float chordLength = length / 4;
    std::vector<float> out(count);
    for (int c = 0; c < 4; ++c) {
        float frequencies[4];
        // The three chord tones an octave above the root, and a bass an octave below the root's
        // first chord tone.
        for (int k = 0; k < 3; ++k) frequencies[k] = 2 * root * std::pow(2.0f, chords[c][k] / 12.0f);
        frequencies[3] = root * std::pow(2.0f, chords[c][0] / 12.0f) / 2;
        // Rounds each frequency to whole cycles over the loop: over 16 s, 233.08 Hz makes 3729.3
        // cycles and becomes 3729 / 16 = 233.06 Hz.
        for (float& f : frequencies) f = std::round(f * length) / length;
        const float centre = chordLength * (c + 0.5f);
        for (int i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / SoundRate;
            float d = std::fabs(t - centre);
            // The distance wraps around the loop, so the last chord fades into the first across
            // the seam.
            d = std::min(d, length - d);
            if (d >= chordLength) continue;
            // A raised cosine that is 1 at the chord's centre and 0 one chord length away; between
            // two centres the windows of the two neighbours sum to one.
            const float window = 0.5f * (1 + std::cos(Pi * d / chordLength));
            float v = 0;
            for (int k = 0; k < 4; ++k) v += std::sin(2 * Pi * frequencies[k] * t) * (k == 3 ? 0.35f : 0.2f);
            out[i] += 0.5f * window * v;
        }
    }
    return out;
}

std::vector<float> Voice(const SoundEntry& sound, int count) {
    // A pitch from 150 to 209 Hz, chosen by the name.
    const float pitch = 150 + static_cast<float>(NameHash(sound.name) % 60);
    std::vector<float> out(count);
    float phase = 0;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / SoundRate;
        // A 3% vibrato at 5 Hz; accumulating the phase keeps the wave continuous while the pitch
        // wobbles.
        phase += pitch * (1 + 0.03f * std::sin(2 * Pi * 5 * t)) / SoundRate;
        // |sin(3πt)| gives three syllable humps a second, and the last 500 samples fade linearly
        // to zero so the sound does not end on a jump.
        const float syllables = std::fabs(std::sin(Pi * 3 * t)) * std::min(1.0f, (static_cast<float>(count - i)) / 500);
        float v = 0;
        for (int h = 1; h <= 4; ++h) v += std::sin(2 * Pi * h * phase) / h;
        out[i] = 0.3f * syllables * v;
    }
    return out;
}

// The piano game's notes: "note1" to "note14" are its white keys from
// middle C upwards, "note15" to "note24" the black keys between them.
float NotePitch(const std::string& name) {
    static const int white[14] = {0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 21, 23};
    static const int black[10] = {1, 3, 6, 8, 10, 13, 15, 18, 20, 22};
    // Skips the four letters of "note": "note3" reads white[2], 4 semitones up, about 329.6 Hz,
    // and "note15" reads black[0], about 277.2 Hz. A number outside 1 to 24 gives middle C.
    const int n = std::atoi(name.c_str() + 4);
    const int semitone = n >= 1 && n <= 14 ? white[n - 1] : n >= 15 && n <= 24 ? black[n - 15] : 0;
    return 261.63f * std::pow(2.0f, static_cast<float>(semitone) / 12);
}

std::vector<float> Note(const SoundEntry& sound, int count) {
    const float pitch = NotePitch(sound.name);
    std::vector<float> out(count);
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / SoundRate;
        const float envelope = std::min(1.0f, t / 0.004f) * std::exp(-5 * t);
        float v = 0;
        // Three harmonics at 1, 1/4 and 1/9 of the amplitude.
        for (int h = 1; h <= 3; ++h) v += std::sin(2 * Pi * pitch * h * t) / static_cast<float>(h * h);
        out[i] = 0.45f * envelope * v;
    }
    return out;
}

// Runs oggenc on raw 16-bit mono samples; an error names the sound file.
std::string EncodeOgg(const std::vector<std::int16_t>& samples, const std::filesystem::path& rawFile,
                      const std::filesystem::path& oggFile, std::uint32_t serial, const std::string& name) {
    {
        // Opened in its own block, so the stream is flushed and closed when the block ends, before
        // oggenc reads the file.
        std::ofstream raw(rawFile, std::ios::binary | std::ios::trunc);
        raw.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
        if (!raw) return name + ": cannot write the scratch file '" + rawFile.string() + "'";
    }
    std::error_code ec;
    // An error here is not returned; if the folder is missing, oggenc cannot write its output and
    // the job reports that oggenc failed.
    std::filesystem::create_directories(oggFile.parent_path(), ec);
    // A fixed stream serial number: oggenc picks a random one otherwise.
    std::vector<std::string> args = {"oggenc", "-Q", "-r", "-B", "16", "-C", "1", "-R", std::to_string(SoundRate),
                                     "--raw-endianness", "0", "-q", "2", "-s", std::to_string(serial & 0x7FFFFFFF),
                                     "-o", oggFile.string(), rawFile.string()};
    // posix_spawnp takes mutable char pointers ending in a null pointer; they point into `args`,
    // which outlives the call.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "oggenc", nullptr, nullptr, argv.data(), environ) != 0)
        return name + ": cannot run oggenc (package vorbis-tools)";
    int status = 0;
    // Blocks until oggenc ends; the scratch file is then removed whether the encoding succeeded or
    // not.
    waitpid(pid, &status, 0);
    std::filesystem::remove(rawFile, ec);
    // Both an abnormal end and a non-zero exit status count as failure.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return name + ": oggenc failed";
    return {};
}

std::vector<SoundEntry> MakeSoundTable() {
    using K = SoundKind;
    std::vector<SoundEntry> table = {
        // Effects.
        {"btnOver", K::Effect, 0.08f}, {"btnDown", K::Effect, 0.1f}, {"checkbox", K::Effect, 0.1f},
        {"Popups in", K::Effect, 0.25f}, {"Popups out", K::Effect, 0.25f}, {"Char_appear", K::Effect, 0.3f},
        {"Tutorial", K::Effect, 0.3f}, {"trophy_win", K::Effect, 0.4f}, {"new_goodsold", K::Effect, 0.3f},
        {"buy", K::Effect, 0.25f}, {"unlock", K::Effect, 0.3f}, {"orphanage_transition", K::Effect, 0.4f},
        {"Castle in", K::Effect, 0.4f}, {"design_opened", K::Effect, 0.25f}, {"design_closed", K::Effect, 0.25f},
        {"inventorymenu_opened", K::Effect, 0.25f}, {"inventorymenu_closed", K::Effect, 0.25f},
        {"congrat_1", K::Effect, 0.4f}, {"congrat_2", K::Effect, 0.4f}, {"new task", K::Effect, 0.3f},
        {"Item_found", K::Effect, 0.2f}, {"Wand_found", K::Effect, 0.3f}, {"Fairy_found", K::Effect, 0.3f},
        {"Diamond_found", K::Effect, 0.3f}, {"Win_small_1", K::Effect, 0.3f}, {"Wrongmove ", K::Effect, 0.15f},
        {"hint_used", K::Effect, 0.25f}, {"hint_renewed", K::Effect, 0.25f},
        {"hogame_win", K::Effect, 1.2f},  // the level waits for it to end
        {"Lost", K::Effect, 0.4f}, {"wrong", K::Effect, 0.15f}, {"minigame_win", K::Effect, 0.4f},
        {"minigame_item", K::Effect, 0.2f}, {"Minilevels ", K::Effect, 0.25f}, {"memory_open", K::Effect, 0.1f},
        {"memory_close", K::Effect, 0.1f},
        {"Memory_pair", K::Effect, 0.3f},  // the memory game waits for it between moves
        {"jellyfish", K::Effect, 0.3f}, {"reward", K::Effect, 0.4f}, {"StartDragDef", K::Effect, 0.1f},
        {"EndDragDef", K::Effect, 0.1f}, {"placement", K::Effect, 0.15f},
        {"slider_move", K::Effect, 0.1f}, {"slider_keyin", K::Effect, 0.3f},
        // Loops and ambience.
        {"Lowontime", K::Tick, 1.0f},
        {"Ambient\\EntrywayLoop", K::Noise, 6.0f},
        {"Ambient\\Creak", K::Creak, 0.5f},
        {"Ambient\\Drip", K::Drip, 0.5f},
        // Music.
        {MusicTracks::Menu, K::Music, 16.0f}, {"Ingame1Final", K::Music, 16.0f}, {"Ingame2Final", K::Music, 16.0f},
        {"Ingame3Final", K::Music, 16.0f}, {"Ingame4Final", K::Music, 16.0f}, {"Ingame5Final", K::Music, 16.0f},
        {"Ingame6Final", K::Music, 16.0f},
        // Voice-overs of the intro.
        {"Intro 1", K::Voice, 2.0f}, {"Intro 2", K::Voice, 2.0f}, {"Intro 3", K::Voice, 2.0f},
        {"Intro 4", K::Voice, 2.0f}, {"Intro 5", K::Voice, 2.0f},
        // The piano game: a candle catching light, then the notes of its keys.
        {"piano_light", K::Effect, 0.3f},
        // The cards game: the record beaten.
        {"card_end", K::Effect, 0.4f},
        // The pipes game: a pipe turning.
        {"pipe", K::Effect, 0.15f},
        // The gears game: the clock ticking under it, a gear set on its pin,
        // and the gears turning (a loop while they do).
        {"Clock_loop", K::Tick, 1.0f},
        {"Gear", K::Effect, 0.15f},
        {"gear_rotate", K::Tick, 0.25f},
        // The treasure dig: the shovel in the sand.
        {"hole", K::Effect, 0.15f},
    };
    // The piano keys note1 to note24, added after the literal rows, all of the same length.
    for (int n = 1; n <= 24; ++n) table.push_back({"note" + std::to_string(n), K::Note, 0.6f});
    return table;
}

}  // namespace

const std::vector<SoundEntry>& SoundTable() {
    // Built once on first use; since C++11 the initialisation of a function-local static is
    // thread-safe, and the jobs keep references into this table.
    static const std::vector<SoundEntry> table = MakeSoundTable();
    return table;
}

std::string SoundFileName(const std::string& name) { return "Sounds\\" + name + ".ogg"; }

std::vector<std::int16_t> SynthesiseSound(const SoundEntry& sound) {
    // At least one sample, even for a zero length: 0.25 s gives 5512.5, which lround rounds away
    // from zero to 5513.
    const int count = std::max(1, static_cast<int>(std::lround(sound.seconds * SoundRate)));
    std::vector<float> wave;
    switch (sound.kind) {
        case SoundKind::Effect: wave = Effect(sound, count); break;
        case SoundKind::Tick: wave = Tick(count); break;
        case SoundKind::Noise: wave = Noise(count); break;
        case SoundKind::Creak: wave = Creak(count); break;
        case SoundKind::Drip: wave = Drip(count); break;
        case SoundKind::Music: wave = Music(sound, count); break;
        case SoundKind::Voice: wave = Voice(sound, count); break;
        case SoundKind::Note: wave = Note(sound, count); break;
    }
    std::vector<std::int16_t> samples(wave.size());
    for (std::size_t i = 0; i < wave.size(); ++i)
        samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(wave[i], -1.0f, 1.0f) * 32000));
    return samples;
}

void AddSoundJobs(const MakeContext& context, std::vector<Job>& jobs) {
    const auto& table = SoundTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const SoundEntry& sound = table[i];
        const std::string file = SoundFileName(sound.name);
        // The job holds references to the context and to the table row. The row lives in the
        // static table, while the context must outlive the jobs.
        jobs.push_back({file, sound.seconds * 200000.0, [&context, &sound, file, i] {
                            // The scratch name carries the row's index, so no two jobs share a raw
                            // file.
                            const auto raw = context.workFolder / ("sound" + std::to_string(i) + ".raw");
                            return EncodeOgg(SynthesiseSound(sound), raw, context.tree.RealPath(file),
                                             NameHash(sound.name), file);
                        }});
    }
}

}  // namespace ContentMaker

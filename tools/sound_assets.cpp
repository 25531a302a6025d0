/*
 * Synthesises the sample game's sounds from formulas and writes them out as WAV effects and Ogg
 * Vorbis music. An effect is looked up in a table of recipes, computed sample by sample as
 * waveform times envelope, then scaled to a common peak. Music is computed in stereo from the
 * track's position in the name list, which picks its root note and tempo. Random numbers and the
 * Ogg stream number start from fixed values, so a rebuild does not depend on chance. The table and
 * the name list drive the final writing loop, so a sound added there is built without further
 * changes.
 */
#include "tools/sound_assets.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <numbers>

namespace sound_assets {
namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

// Written byte by byte, lowest first, so the result does not depend on the byte order of the
// machine: 0x11223344 becomes 44 33 22 11.
void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

// A fixed generator, so the built data is the same on every run.
class Noise {
public:
    // A 32-bit xorshift step, scaled to -1..1. The largest state, 4294967295, gives exactly 1.
    double Next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return static_cast<double>(m_state) / 4294967295.0 * 2.0 - 1.0;
    }

private:
    // Must not be zero: shifts and exclusive ors would keep a zero state at zero for good.
    uint32_t m_state = 2463534242u;
};

// A scoped enum, so its Noise does not clash with the class of that name.
enum class Kind { Click, Tone, Chirp, Noise, Chord, Hum };

struct Recipe {
    Kind kind;
    double seconds;
    double f0;  // Hz; the start of a chirp, the root of a chord, the pitch of a hum
    double f1;  // the end of a chirp; the brightness of noise (0..1)
};

const std::map<std::string, Recipe>& Recipes() {
    // Built once, on first use. The map is sorted by name, which also sets the order in which the
    // effects are listed and written.
    static const std::map<std::string, Recipe> recipes = [] {
        std::map<std::string, Recipe> r = {
            {"button_click", {Kind::Click, 0.05, 1800, 0}},
            {"menu_appear", {Kind::Chirp, 0.25, 400, 800}},
            {"mainmenuappear", {Kind::Chord, 0.8, 262, 0}},
            {"journal_page", {Kind::Noise, 0.3, 0, 0.3}},
            {"game_start", {Kind::Chord, 1.2, 330, 0}},
            {"type_key", {Kind::Click, 0.03, 2500, 0}},
            {"i_spy", {Kind::Chirp, 0.3, 600, 1400}},
            {"hint", {Kind::Tone, 0.3, 880, 0}},
            {"hint_full", {Kind::Chord, 0.6, 440, 0}},
            {"crossout", {Kind::Noise, 0.2, 0, 0.8}},
            {"victory", {Kind::Chord, 1.5, 392, 0}},
            {"water_splash", {Kind::Noise, 0.6, 0, 0.5}},
            {"locked", {Kind::Tone, 0.2, 200, 0}},
            {"nope", {Kind::Tone, 0.25, 150, 0}},
            {"too_deep", {Kind::Chirp, 0.5, 500, 150}},
            {"not_enough", {Kind::Tone, 0.3, 300, 0}},
            {"chalk", {Kind::Noise, 0.4, 0, 0.9}},
            {"amb_birds", {Kind::Hum, 4.0, 2000, 0}},
            {"amb_wind", {Kind::Hum, 4.0, 110, 0}},
            {"amb_drip", {Kind::Hum, 4.0, 880, 0}},
            {"machine_hum", {Kind::Hum, 2.0, 60, 0}},
            {"stone_stroke", {Kind::Noise, 0.25, 0, 0.2}},
            {"stone_take", {Kind::Click, 0.08, 400, 0}},
            {"roll", {Kind::Noise, 0.5, 0, 0.1}},
            {"bip", {Kind::Tone, 0.1, 1000, 0}},
            {"connect", {Kind::Click, 0.06, 1200, 0}},
            {"metal_cut", {Kind::Noise, 0.35, 0, 1.0}},
            {"cloth_rub", {Kind::Noise, 0.3, 0, 0.4}},
            {"moving9loc", {Kind::Chirp, 0.3, 300, 350}},
            {"error", {Kind::Tone, 0.35, 120, 0}},
            {"bingo", {Kind::Chord, 0.9, 523, 0}},
            {"glass_crash", {Kind::Noise, 0.7, 0, 1.0}},
            {"keys", {Kind::Click, 0.15, 3000, 0}},
            {"wire_rotate", {Kind::Click, 0.1, 900, 0}},
            {"click", {Kind::Click, 0.04, 2000, 0}},
            {"safe_rotate", {Kind::Click, 0.07, 700, 0}},
            {"vents", {Kind::Hum, 2.0, 90, 0}},
            {"shpilka_loop", {Kind::Hum, 1.0, 440, 0}},
            {"key_use", {Kind::Chirp, 0.2, 800, 1200}},
            {"metal_move_hard", {Kind::Noise, 0.5, 0, 0.6}},
            {"wood_take", {Kind::Click, 0.08, 300, 0}},
        };
        // The pitches in Hz shared by the two numbered series below: all six for the melody notes,
        // the first five an octave higher for the flute, so "flute1" sounds at 524.
        const double pentatonic[] = {262, 294, 330, 392, 440, 523};
        for (int i = 0; i < 6; ++i)
            r["melody" + std::to_string(i + 1)] = {Kind::Tone, 0.5, pentatonic[i], 0};
        for (int i = 0; i < 5; ++i)
            r["flute" + std::to_string(i + 1)] = {Kind::Tone, 0.6, pentatonic[i] * 2, 0};
        return r;
    }();
    return recipes;
}

// Attack and release envelope; a hum keeps full level so that it loops.
double Envelope(const Recipe& recipe, double t) {
    if (recipe.kind == Kind::Hum) return 1.0;
    // Rises from 0 over the first 5 ms, so the sound does not start with a jump.
    const double attack = std::min(1.0, t / 0.005);
    // A click dies away exponentially, down to about 5% after 50 ms; the other kinds fall in a
    // straight line to 0 at the end of the recipe.
    const double decay =
        recipe.kind == Kind::Click ? std::exp(-t * 60.0) : std::max(0.0, 1.0 - t / recipe.seconds);
    return attack * decay;
}

// One raw sample at time t, before the envelope. `noise` and `lowpass` carry over from one sample
// to the next, so samples must be asked for in order, with the same two objects for a whole
// effect. Levels matter only relative to each other, since AtPeak rescales the result.
double EffectSample(const Recipe& recipe, double t, Noise& noise, double& lowpass) {
    switch (recipe.kind) {
        case Kind::Click:
            return 0.7 * std::sin(kTau * recipe.f0 * t) + 0.3 * noise.Next();
        case Kind::Tone:
            return std::sin(kTau * recipe.f0 * t) + 0.2 * std::sin(kTau * 2 * recipe.f0 * t);
        case Kind::Chirp: {
            // The phase is the integral of a frequency that changes evenly, hence the factor 0.5.
            // For "menu_appear" k is (800 - 400) / 0.25 = 1600, and the pitch reaches 400 + 1600 *
            // 0.25 = 800 Hz at the end. Without the 0.5 it would reach 1200.
            const double k = (recipe.f1 - recipe.f0) / recipe.seconds;
            return std::sin(kTau * (recipe.f0 * t + 0.5 * k * t * t));
        }
        case Kind::Noise:
            // A one-pole low-pass filter: each step moves part of the way towards the new random
            // value. At 1.0 the noise passes unchanged, and smaller values sound duller. The floor
            // of 0.05 keeps the output from standing still at 0.
            lowpass += (noise.Next() - lowpass) * std::max(0.05, recipe.f1);
            return lowpass * 1.5;
        case Kind::Chord:
            // A major chord: the root with its third (5/4) and fifth (3/2). A root of 262 Hz adds
            // 327.5 and 393.
            return (std::sin(kTau * recipe.f0 * t) + std::sin(kTau * recipe.f0 * 1.25 * t) +
                    std::sin(kTau * recipe.f0 * 1.5 * t)) /
                   3.0;
        case Kind::Hum: {
            // Whole cycles per loop keep the wrap seamless.
            const double cycles = std::round(recipe.f0 * recipe.seconds);
            // The pitch nearest to f0 that fits the loop. The overtone at twice this pitch also
            // completes whole cycles.
            const double f = cycles / recipe.seconds;
            return 0.6 * std::sin(kTau * f * t) + 0.2 * std::sin(kTau * 2 * f * t);
        }
    }
    return 0.0;
}

// Full scale here is 32000, a little below the 16-bit limit. Clamping before the conversion keeps
// any input within range.
int16_t ToSample(double v) {
    return static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32000.0));
}

// The samples scaled so that the loudest reaches `peak` (of full scale).
std::vector<int16_t> AtPeak(const std::vector<double>& values, double peak) {
    double loudest = 0.0;
    for (double v : values) loudest = std::max(loudest, std::fabs(v));
    // Silence has no loudest sample to divide by, so it gets a gain of 0 and stays silent.
    // Otherwise a loudest value of 1.2 with a peak of 0.6 gives a gain of 0.5.
    const double gain = loudest > 0.0 ? peak / loudest : 0.0;
    std::vector<int16_t> samples;
    samples.reserve(values.size());
    for (double v : values) samples.push_back(ToSample(v * gain));
    return samples;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the test, so that an error while the last buffered bytes are flushed is
    // reported too.
    file.close();
    if (!file) std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return static_cast<bool>(file);
}

// Writes every page the stream has ready (all of them when `flush`).
void DrainPages(ogg_stream_state& stream, std::string& out, bool flush) {
    ogg_page page;
    // ogg_stream_pageout hands out a page only once enough data has gathered, while
    // ogg_stream_flush also forces out a part-filled one. The page points into the stream's own
    // memory, so its bytes are copied before the next call.
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        out.append(reinterpret_cast<const char*>(page.header), page.header_len);
        out.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
}

}  // namespace

// `interleaved` holds the channels of each frame side by side. The result is a 44-byte header
// followed by the 16-bit samples.
std::string EncodeWav(const std::vector<int16_t>& interleaved, uint16_t channels, uint32_t rate) {
    const auto dataBytes = static_cast<uint32_t>(interleaved.size() * 2);
    std::string out;
    out += "RIFF";
    // The size of all that follows this field: 36 more header bytes and the data. Two samples make
    // 4 data bytes, so the field holds 40 and the file has 48 bytes.
    PutU32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    PutU32(out, 16);
    // Format tag 1 stands for uncompressed PCM.
    PutU16(out, 1);
    PutU16(out, channels);
    PutU32(out, rate);
    // Bytes per second; the next field is the bytes in one frame, and both count 2 bytes per
    // sample.
    PutU32(out, rate * channels * 2);
    PutU16(out, static_cast<uint16_t>(channels * 2));
    PutU16(out, 16);
    out += "data";
    PutU32(out, dataBytes);
    // The cast keeps the two's complement bits, so -1 is stored as FF FF.
    for (int16_t s : interleaved) PutU16(out, static_cast<uint16_t>(s));
    return out;
}

// Returns an empty string when the encoder does not accept the settings, which the caller must
// test for. The Vorbis objects build on each other, so they are set up from info to block.
std::string EncodeOgg(const std::vector<int16_t>& interleaved, int channels, int rate,
                      float quality) {
    if (channels <= 0 || rate <= 0) return {};
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, quality) != 0) {
        vorbis_info_clear(&info);
        return {};
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // A fixed serial number for the stream, which keeps it the same from one build to the next.
    ogg_stream_init(&stream, 0x5eed);

    std::string out;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // Forces the three header packets out, so that the audio starts on a page of its own, as
    // Vorbis in Ogg requires.
    DrainPages(stream, out, true);

    // A frame is one sample for every channel; leftover samples that do not fill a frame are
    // dropped.
    const size_t frames = interleaved.size() / static_cast<size_t>(channels);
    constexpr size_t kChunk = 1024;
    // There is no end condition because one extra pass is needed: with 2500 frames the counts are
    // 1024, 1024, 452 and then 0, which tells the encoder that the input is over.
    for (size_t start = 0;; start += kChunk) {
        const size_t count = start < frames ? std::min(kChunk, frames - start) : 0;
        if (count > 0) {
            // The encoder wants a separate float array for each channel, in the range -1..1, so
            // the samples are taken apart and divided by 32768.
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (size_t i = 0; i < count; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = interleaved[(start + i) * channels + c] / 32768.0f;
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));  // 0 marks the end
        // A chunk may complete no block or several, so the encoder is emptied each time before
        // more input goes in.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // No packet is requested here, because the block goes through the bitrate manager,
            // which hands out the finished packets below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                DrainPages(stream, out, false);
            }
        }
        // Tested only after the inner loop, so that the last packets, released by the end mark,
        // still reach the stream.
        if (count == 0) break;
    }
    DrainPages(stream, out, true);

    // Released in the reverse order of the set-up: the block before the encoder state it belongs
    // to, and the info last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

const std::vector<std::string>& EffectNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const auto& [name, recipe] : Recipes()) list.push_back(name);
        return list;
    }();
    return names;
}

// The order counts: SynthesizeMusic uses a name's position to choose root and tempo. Adding a
// track also means adding a root there.
const std::vector<std::string>& MusicNames() {
    static const std::vector<std::string> names = {"track00menu", "track01", "track02", "track03",
                                                   "track07map"};
    return names;
}

// Mono samples, or an empty vector for an unknown name.
std::vector<int16_t> SynthesizeEffect(const std::string& name) {
    const auto found = Recipes().find(name);
    if (found == Recipes().end()) return {};
    const Recipe& recipe = found->second;
    const auto count = static_cast<size_t>(recipe.seconds * kEffectRate);
    std::vector<double> values(2, 0.0);  // the two silent samples every effect starts with
    // Each effect gets its own generator, so its noise does not depend on which effects were made
    // before it.
    Noise noise;
    double lowpass = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kEffectRate;
        values.push_back(Envelope(recipe, t) * EffectSample(recipe, t, noise, lowpass));
    }
    return AtPeak(values, kEffectPeak);
}

std::vector<int16_t> SynthesizeMusic(const std::string& name) {
    const auto index =
        std::find(MusicNames().begin(), MusicNames().end(), name) - MusicNames().begin();
    // std::find gives the end for an unknown name, so the index equals the list's size. This check
    // must come before `index` is used on `roots`.
    if (index >= static_cast<long>(MusicNames().size())) return {};
    // Each track: a pentatonic arpeggio over a held fifth, 16 beats, a different root and tempo.
    const double roots[] = {196.0, 220.0, 174.6, 246.9, 261.6};
    const double beat = 0.5 + 0.125 * static_cast<double>(index);  // 8 to 16 seconds a loop
    const int beats = 16;
    // Pitches relative to the root, from the root itself up to its octave and back down.
    const double steps[] = {1.0, 1.125, 1.25, 1.5, 1.667, 2.0, 1.5, 1.25};
    const double root = roots[index];
    const auto frames = static_cast<size_t>(beat * beats * kMusicRate);
    // Two values per frame, left then right.
    std::vector<double> values(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kMusicRate;
        const int n = static_cast<int>(t / beat);
        const double inBeat = t - n * beat;
        // Steps of 3 through 8 entries visit each one before repeating: the first track plays 0,
        // 3, 6, 1, 4, 7, 2, 5. Sixteen beats make two full rounds, and later tracks start further
        // along.
        const double note = root * 2.0 * steps[(n * 3 + index) % 8];
        // Timed from the start of the beat, so each note begins at phase 0, fades in over 5 ms and
        // then decays.
        const double pluck = std::sin(kTau * note * inBeat) * std::exp(-inBeat * 4.0) *
                             std::min(1.0, inBeat / 0.005);
        // The pad uses whole cycles per loop, so the loop point is seamless.
        const double loop = beat * beats;
        // The nearest pitch with a whole number of cycles in the loop. For "track02" the loop
        // lasts 12 seconds: 174.6 * 12 = 2095.2 is rounded to 2095, which gives about 174.58 Hz.
        const double padLow = std::round(root * loop) / loop;
        const double padHigh = std::round(root * 1.5 * loop) / loop;
        const double pad = 0.5 * std::sin(kTau * padLow * t) + 0.3 * std::sin(kTau * padHigh * t);
        // The pad is equally loud on both sides, while the plucked note is stronger on the left.
        values[2 * i] = 0.35 * pad + 0.45 * pluck;
        values[2 * i + 1] = 0.35 * pad + 0.3 * pluck;
    }
    return AtPeak(values, kMusicPeak);
}

// The folder must already exist, since WriteFile does not create it. Combining with `&=` lets the
// loops go on after a failure, so every sound is tried.
bool WriteSampleSounds(const std::string& folder) {
    bool ok = true;
    for (const std::string& name : EffectNames())
        ok &= WriteFile(folder + "/" + name + ".wav",
                        EncodeWav(SynthesizeEffect(name), 1, kEffectRate));
    for (const std::string& name : MusicNames()) {
        const std::string ogg = EncodeOgg(SynthesizeMusic(name), 2, static_cast<int>(kMusicRate));
        if (ogg.empty()) std::fprintf(stderr, "cannot encode %s\n", name.c_str());
        // An empty encoding counts as a failure and is not written, so it cannot replace an
        // existing file with an empty one.
        ok &= !ogg.empty() && WriteFile(folder + "/" + name + ".ogg", ogg);
    }
    return ok;
}

}  // namespace sound_assets

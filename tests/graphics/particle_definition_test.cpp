// The particle effect file: hand-written bytes read as laid out, the writer's files read back
// the same, and every kind of bad file is refused and leaves the effect empty.
#include "graphics/particles/particle_definition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "core/files/memory_stream.h"
#include "core/log.h"
#include "graphics/particles/particle_resource.h"
#include "graphics/particles/particle_system.h"
#include "particle_fixtures.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Writes the lowest byte first whatever the host's byte order: 5 becomes 05 00 00 00.
void PutU32(Bytes& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(uint8_t(value >> shift));
}

void PutFloat(Bytes& out, float value) {
    // The bits are copied with memcpy because reading a float through an integer pointer is
    // undefined behaviour in C++.
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    PutU32(out, bits);
}

// Overwrites four bytes in place and never grows the buffer, so offset + 4 must not exceed its
// size. The bytes go in with the host's own order.
void PutFloatAt(Bytes& out, size_t offset, float value) {
    std::memcpy(out.data() + offset, &value, 4);
}

// Text is stored as a 32-bit length followed by the characters, without a terminating zero.
void PutText(Bytes& out, const std::string& text) {
    PutU32(out, uint32_t(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

// A file written byte by byte: 3 particles every 0.5 s, life 2, fade-out 0.25, texture
// "spark", keys at 0 and 1, presets "burst" (1.5 s) and "loop" (looping).
Bytes HandWritten() {
    // The fixed block is 144 bytes. Zero filling gives every field not set below the value 0 and
    // also supplies the upper three bytes of the emission count, so writing out[0] alone makes it
    // 3.
    Bytes out(144, 0);
    out[0] = 3;
    PutFloatAt(out, 8, 0.5f);
    PutFloatAt(out, 24, 2.0f);
    PutFloatAt(out, 96, 0.125f);  // polar variance
    PutFloatAt(out, 124, -9.5f);  // acceleration y
    PutFloatAt(out, 140, 0.25f);
    PutText(out, "spark");
    PutU32(out, 2);
    // Two keys of five floats each: the time, then alpha, red, green and blue. The keys therefore
    // take 40 bytes.
    for (float value : {0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f}) {
        PutFloat(out, value);
    }
    PutU32(out, 2);
    PutText(out, "burst");
    PutFloat(out, 1.5f);
    out.push_back(0);
    PutText(out, "loop");
    PutFloat(out, 4.0f);
    // A loop byte other than 0 or 1 shows that the reader accepts any nonzero value, while the
    // writer stores 1.
    out.push_back(7);
    return out;
}

TEST(ParticleFile, HandWrittenBytesReadAsLaidOut) {
    ParticleDefinition d;
    std::string error;
    ASSERT_TRUE(ReadParticleDefinition(HandWritten(), d, error)) << error;
    EXPECT_EQ(d.emissionCount, 3);
    EXPECT_EQ(d.emissionPeriod, 0.5f);
    EXPECT_EQ(d.life, 2.0f);
    EXPECT_EQ(d.polarVariance, 0.125f);
    EXPECT_EQ(d.acceleration.y, -9.5f);
    EXPECT_EQ(d.fadeOut, 0.25f);
    EXPECT_EQ(d.texture, "spark");
    ASSERT_EQ(d.keys.size(), 2u);
    EXPECT_EQ(d.keys[0].color, (Color{1, 1, 0, 0}));
    EXPECT_EQ(d.keys[1].time, 1.0f);
    EXPECT_EQ(d.keys[1].color, (Color{0, 0, 0, 1}));
    ASSERT_EQ(d.presets.size(), 2u);
    EXPECT_EQ(d.presets[0].name, "burst");
    EXPECT_EQ(d.presets[0].duration, 1.5f);
    EXPECT_FALSE(d.presets[0].loop);
    EXPECT_TRUE(d.presets[1].loop);  // any nonzero byte
    Bytes written = HandWritten();
    written.back() = 1;  // the writer's loop byte
    // Comparing whole files also covers the fixed fields that have no check of their own above: a
    // value read from the wrong place would be written back differently.
    EXPECT_EQ(WriteParticleDefinition(d), written);
}

TEST(ParticleFile, WrittenDefinitionReadsBackTheSame) {
    ParticleDefinition d = particle_test::Steady(0.25f, 1, 2, true);
    d.texture = "sparkle";
    d.azimuthVariance = 3.5f;
    d.direction = {0, 1, 0};
    // Two keys share the time 0.5 on purpose. Equal times are accepted; only a time that goes
    // backwards is refused.
    d.keys = {{0, {1, 1, 1, 1}}, {0.5f, {0.5f, 0, 1, 0}}, {0.5f, {0, 0, 0, 1}}};
    const Bytes bytes = WriteParticleDefinition(d);
    ParticleDefinition back;
    std::string error;
    ASSERT_TRUE(ReadParticleDefinition(bytes, back, error)) << error;
    // The casts narrow the comparison to the fixed block. The texture name, keys and presets lie
    // outside it and are compared separately.
    EXPECT_EQ(std::memcmp(static_cast<const ParticleBlock*>(&back),
                          static_cast<const ParticleBlock*>(&d), sizeof(ParticleBlock)),
              0);
    EXPECT_EQ(back.texture, d.texture);
    ASSERT_EQ(back.keys.size(), 3u);
    EXPECT_EQ(back.keys[2].color, d.keys[2].color);
    ASSERT_EQ(back.presets.size(), 1u);
    EXPECT_EQ(back.presets[0].name, "main");
    EXPECT_TRUE(back.presets[0].loop);
}

// The spoil function damages one thing in a good file, and reason is a piece of the message the
// reader must give for it.
struct BadCase {
    const char* name;
    std::function<void(Bytes&)> spoil;
    const char* reason;
};

Bytes Spoiled(const BadCase& c) {
    // Each case starts from fresh bytes, so the damage of one never reaches the next.
    Bytes bytes = HandWritten();
    c.spoil(bytes);
    return bytes;
}

// Offsets into HandWritten(): texture length at 144, key count at 153, keys from 157, preset
// count at 197, first preset name length at 201.
const BadCase kBadCases[] = {
    {"short fixed block", [](Bytes& b) { b.resize(100); }, "fixed block"},
    {"texture length past the end", [](Bytes& b) { b[145] = 0x10; }, "texture"},
    {"key count past the end", [](Bytes& b) { b[153] = 5; }, "colour key count"},
    {"huge key count", [](Bytes& b) { b[156] = 0xff; }, "colour key count"},
    {"keys out of order", [](Bytes& b) { PutFloatAt(b, 157, 1.5f); }, "order"},
    {"key time not a number", [](Bytes& b) { PutFloatAt(b, 177, std::nanf("")); }, "order"},
    {"preset count past the end", [](Bytes& b) { b[197] = 9; }, "preset count"},
    {"preset name past the end", [](Bytes& b) { b[201] = 200; }, "preset"},
    {"last loop byte missing", [](Bytes& b) { b.pop_back(); }, "preset"},
    {"negative emission count", [](Bytes& b) { b[3] = 0x80; }, "emission count"},
    {"huge emission count", [](Bytes& b) { b[2] = 0x10; }, "emission count"},
};

// Single bytes are enough to break the sizes. Setting byte 145 to 0x10 turns the texture length 5
// into 0x1005 = 4101, and 0x80 in byte 3 sets the sign bit of the emission count.
TEST(ParticleFile, BadFilesAreRefusedWithTheReasonAndLeaveTheEffectEmpty) {
    for (const BadCase& c : kBadCases) {
        ParticleDefinition d;
        std::string error;
        EXPECT_FALSE(ReadParticleDefinition(Spoiled(c), d, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        // In the later cases the damage sits behind parts that are well formed. These must not
        // survive either, so a refused file never leaves a half-filled definition.
        EXPECT_EQ(d.emissionCount, 0) << c.name;
        EXPECT_TRUE(d.texture.empty()) << c.name;
        EXPECT_TRUE(d.keys.empty()) << c.name;
        EXPECT_TRUE(d.presets.empty()) << c.name;
    }
}

std::vector<std::string>& LoggedLines() {
    // A function-level static can be reached from a log callback that captures nothing. It keeps
    // its lines between runs, which is why the test clears it first.
    static std::vector<std::string> lines;
    return lines;
}

TEST(ParticleFile, BadResourceIsLoggedByNameAndItsSystemNeverPlays) {
    std::vector<std::string>& lines = LoggedLines();
    lines.clear();
    cLog::SetDebugOutput([](const std::string& line) { LoggedLines().push_back(line); });
    ResourceSource source;
    auto* stream = new cMemoryStream;
    // Index 4 is the case with keys out of order, and the expected message below depends on it.
    // Inserting a case before it means changing this index.
    const Bytes bytes = Spoiled(kBadCases[4]);
    stream->Write(bytes.data(), int(bytes.size()));
    source.SetStream(stream);
    cParticleResource resource("fizz", source);
    // Load succeeds even for a refused file: the error goes to the log and the resource stays
    // usable with an empty definition.
    EXPECT_TRUE(resource.Load());
    // The output is reset before the first ASSERT, which could leave the test early and keep the
    // callback installed for later tests.
    cLog::SetDebugOutput(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("particle[fizz]: colour keys out of time order"), std::string::npos)
        << lines[0];
    cParticleSystem system(resource.GetDefinition());
    // The spoiled bytes do contain a "burst" preset, but the refused definition has none, so Play
    // finds nothing to start.
    system.Play("burst");
    system.Update(1.0f);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_TRUE(system.GetParticles().empty());
}

}  // namespace

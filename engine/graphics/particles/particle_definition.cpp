/*
 * Converts particle definitions between their file bytes and memory. Reading runs one ByteReader
 * over the bytes in file order: fixed block, texture name, colour keys, presets. Each step starts
 * where the one before stopped, so the order of the reads is the format itself, and the writer
 * must put the same fields in the same order. The first failing step sets the error text and ends
 * the read. Bytes left over after the last preset are not checked.
 */
#include "graphics/particles/particle_definition.h"

#include <bit>
#include <cstring>

namespace {

// Bytes of one colour key in the file: a time and four colour channels, 4 bytes each.
constexpr size_t kKeySize = 20;

// The fixed block is copied as it lies in the file.
static_assert(std::endian::native == std::endian::little);

// Takes values from the front of the bytes; every take checks what is left first.
class ByteReader {
public:
    // Only a view is held, so the bytes must outlive the reader.
    explicit ByteReader(std::span<const uint8_t> bytes) : m_rest(bytes) {}

    size_t Left() const { return m_rest.size(); }
    // Takes all or nothing: when too few bytes are left, neither the output nor the position
    // changes.
    bool Take(void* out, size_t size) {
        if (size > m_rest.size()) return false;
        std::memcpy(out, m_rest.data(), size);
        m_rest = m_rest.subspan(size);
        return true;
    }
    bool TakeU32(uint32_t& value) {
        uint8_t b[4];
        if (!Take(b, 4)) return false;
        // Lowest byte first: 10 27 00 00 (hex) gives 0x2710, which is 10000.
        value = uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
        return true;
    }
    bool TakeFloat(float& value) {
        uint32_t bits = 0;
        if (!TakeU32(bits)) return false;
        std::memcpy(&value, &bits, 4);
        return true;
    }
    bool TakeString(std::string& text) {
        uint32_t length = 0;
        // The length is compared with what is left before the text is assigned, so a huge length
        // in a damaged file allocates nothing.
        if (!TakeU32(length) || length > m_rest.size()) return false;
        text.assign(reinterpret_cast<const char*>(m_rest.data()), length);
        m_rest = m_rest.subspan(length);
        return true;
    }

private:
    std::span<const uint8_t> m_rest;
};

bool ReadKeys(ByteReader& in, std::vector<ParticleColorKey>& keys, std::string& error) {
    uint32_t count = 0;
    // Dividing avoids an overflowing product and bounds the resize below: with 45 bytes left, 45 /
    // 20 = 2, so a count of 3 is refused.
    if (!in.TakeU32(count) || count > in.Left() / kKeySize) {
        error = "colour key count past the end";
        return false;
    }
    keys.resize(count);
    // The results of these takes can be ignored because the count check has already proved that
    // the bytes are there.
    for (ParticleColorKey& key : keys) {
        in.TakeFloat(key.time);
        in.TakeFloat(key.color.a);
        in.TakeFloat(key.color.r);
        in.TakeFloat(key.color.g);
        in.TakeFloat(key.color.b);
    }
    // Equal times pass. The particles' colour update walks the keys forward only and relies on
    // this order.
    for (size_t i = 1; i < keys.size(); ++i) {
        // Also refuses a NaN time.
        if (!(keys[i].time >= keys[i - 1].time)) {
            error = "colour keys out of time order";
            return false;
        }
    }
    return true;
}

bool ReadPresets(ByteReader& in, std::vector<ParticlePreset>& presets, std::string& error) {
    uint32_t count = 0;
    // A preset takes at least its name's length, duration and loop byte: 9 bytes.
    if (!in.TakeU32(count) || count > in.Left() / 9) {
        error = "preset count past the end";
        return false;
    }
    presets.resize(count);
    for (ParticlePreset& preset : presets) {
        uint8_t loop = 0;
        // The count check covers only the smallest possible presets; names take more, so each take
        // is still tested.
        if (!in.TakeString(preset.name) || !in.TakeFloat(preset.duration) || !in.Take(&loop, 1)) {
            error = "preset past the end";
            return false;
        }
        preset.loop = loop != 0;
    }
    return true;
}

bool ReadAll(ByteReader& in, ParticleDefinition& out, std::string& error) {
    // Binding to the base part limits the raw copy to the plain numbers and keeps it off the
    // string and vectors of the derived struct.
    ParticleBlock& block = out;
    if (!in.Take(&block, sizeof(ParticleBlock))) {
        error = "shorter than the fixed block";
        return false;
    }
    // The block is copied unchecked, so a negative or oversized count is caught here, before
    // anything can emit by it.
    if (block.emissionCount < 0 || block.emissionCount > kMaxEmissionCount) {
        error = "emission count out of range";
        return false;
    }
    if (!in.TakeString(out.texture)) {
        error = "texture name past the end";
        return false;
    }
    return ReadKeys(in, out.keys, error) && ReadPresets(in, out.presets, error);
}

void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(uint8_t(value >> shift));
}

void PutFloat(std::vector<uint8_t>& out, float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, 4);
    PutU32(out, bits);
}

void PutString(std::vector<uint8_t>& out, const std::string& text) {
    PutU32(out, uint32_t(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

}  // namespace

bool ReadParticleDefinition(std::span<const uint8_t> bytes, ParticleDefinition& out,
                            std::string& error) {
    ByteReader in(bytes);
    if (ReadAll(in, out, error)) return true;
    // A failed read may have filled some fields already; resetting them keeps half a definition
    // from being used.
    out = ParticleDefinition{};
    return false;
}

std::vector<uint8_t> WriteParticleDefinition(const ParticleDefinition& definition) {
    std::vector<uint8_t> out(sizeof(ParticleBlock));
    // The cast selects the base part, whose layout is the file's fixed block.
    std::memcpy(out.data(), static_cast<const ParticleBlock*>(&definition), sizeof(ParticleBlock));
    PutString(out, definition.texture);
    PutU32(out, uint32_t(definition.keys.size()));
    for (const ParticleColorKey& key : definition.keys) {
        // Alpha comes before red, in the order ReadKeys takes the values.
        for (float value : {key.time, key.color.a, key.color.r, key.color.g, key.color.b}) {
            PutFloat(out, value);
        }
    }
    PutU32(out, uint32_t(definition.presets.size()));
    for (const ParticlePreset& preset : definition.presets) {
        PutString(out, preset.name);
        PutFloat(out, preset.duration);
        out.push_back(preset.loop ? 1 : 0);
    }
    return out;
}

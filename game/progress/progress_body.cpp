/*
 * Turns the game progress into a flat run of bytes and back. WriteProgressBody puts the fields out
 * one after another, and ReadProgressBody takes them in through cBodyReader, which holds the
 * stream and checks each stored count that is read through it. Nothing in the stream names a
 * field, so the writer and ReadFields must keep exactly the same order and widths. A failure in
 * the main fields stops the read at once, while a failure in the dialogue redirects at the end
 * costs only the redirects.
 */
#include "game/progress/progress_body.h"

#include <bit>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/files/stream_io.h"
#include "core/log.h"
#include "game/progress/game_progress.h"

namespace {

void WriteInt32(cStream& stream, int32_t value) {
    WriteUint32(stream, uint32_t(value));
}

void WriteBool(cStream& stream, bool value) {
    const uint8_t byte = value ? 1 : 0;
    stream.Write(&byte, 1);
}

// The float goes out as its bit pattern, so cBodyReader::Float gets back exactly the same value
// with no rounding.
void WriteFloat(cStream& stream, float value) {
    WriteUint32(stream, std::bit_cast<uint32_t>(value));
}

// Reads with every stored count checked against the bytes still left, so nothing a file
// claims can make it allocate more than the file holds.
class cBodyReader {
public:
    explicit cBodyReader(cStream& stream) : m_stream(stream) {}

    bool Int32(int32_t& value) {
        uint32_t bits = 0;
        if (!ReadUint32(m_stream, bits)) return false;
        value = int32_t(bits);
        return true;
    }
    bool Bool(bool& value) {
        uint8_t byte = 0;
        if (m_stream.Read(&byte, 1) != 1) return false;
        // Any byte but zero counts as true, though WriteBool stores only 0 or 1.
        value = byte != 0;
        return true;
    }
    bool Float(float& value) {
        uint32_t bits = 0;
        if (!ReadUint32(m_stream, bits)) return false;
        value = std::bit_cast<float>(bits);
        return true;
    }
    // A fraction from 0 to 1. Anything else (a damaged or edited file) would stick: a charge
    // that is not a number never grows, so the hint button would stay off for good. Not a
    // number starts empty; the rest is clamped.
    bool HintCharge(cHintCharge& charge) {
        float value = 0.0f;
        if (!Float(value)) return false;
        charge.Restore(value);
        // The range test is negated as a whole because every comparison with NaN is false: "value
        // < 0 || value > 1" would let a NaN pass without the warning. The read still succeeds, so
        // one bad charge does not cost the player the rest of the progress.
        if (!(value >= 0.0f && value <= 1.0f)) {
            LOG_WARNING("A saved hint charge of %g is no number from 0 to 1; it is taken as %g",
                        double(value), double(charge.Value()));
        }
        return true;
    }
    bool String(std::string& text) { return ReadString(m_stream, text); }
    bool WideString(WString& text) { return ReadWString(m_stream, text); }
    // A count of entries of at least minEntryBytes each.
    bool Count(uint32_t minEntryBytes, uint32_t& count) {
        if (!ReadUint32(m_stream, count)) return false;
        // The bytes left no longer include the count itself. With 40 bytes left and entries of at
        // least 8, a count of 5 passes and 6 fails, as it needs 48. The product is taken in 64
        // bits because 0x20000000 * 8 would wrap to 0 in 32 bits and pass.
        return uint64_t(count) * minEntryBytes <= uint64_t(m_stream.BytesLeft());
    }
    bool Strings(std::vector<std::string>& strings) { return ReadStringVector(m_stream, strings); }
    bool Bytes(cMemoryStream& target) {
        uint32_t size = 0;
        if (!Count(1, size)) return false;
        // Old contents are dropped first, so the size check at the end measures only what this
        // call copied.
        target.SetSize(0);
        if (size > 0) target.CopyFrom(&m_stream, size);
        // The copy leaves the position behind the data; whoever reads the target next starts from
        // its first byte.
        target.Seek(0, kSeekBegin);
        return target.GetSize() == int(size);
    }
    cStream& Stream() { return m_stream; }

private:
    cStream& m_stream;
};

// A map entry of a repeated key keeps its first value.
template <class Value, class ReadValue>
bool ReadMap(cBodyReader& reader, uint32_t minEntryBytes, std::map<std::string, Value>& map,
             ReadValue readValue) {
    uint32_t count = 0;
    // The minimum is the size of an entry whose strings are empty: 4 bytes for the key's length
    // plus the smallest value, so 8 for a number or a text and 5 for a bool.
    if (!reader.Count(minEntryBytes, count)) return false;
    for (uint32_t i = 0; i < count; ++i) {
        std::string key;
        Value value{};
        if (!reader.String(key) || !readValue(value)) return false;
        // Since emplace leaves an existing key alone, entries already in the map would win over
        // the stored ones. That is one reason the data must start at the defaults.
        map.emplace(std::move(key), std::move(value));
    }
    return true;
}

bool ReadInventory(cBodyReader& reader, std::vector<InventoryEntry>& inventory) {
    uint32_t count = 0;
    if (!reader.Count(8, count)) return false;
    // The size is set only after Count has accepted it, so a damaged count is refused before any
    // memory is taken for it.
    inventory.resize(count);
    for (InventoryEntry& entry : inventory) {
        if (!reader.String(entry.name) || !reader.Int32(entry.count)) return false;
    }
    return true;
}

// Key, state name, stream size and the smallest object record.
constexpr uint32_t kMinLocationBytes = 4 + 4 + 4 + 18;

bool ReadLocations(cBodyReader& reader, std::map<std::string, LocationState>& locations) {
    uint32_t count = 0;
    // The smallest location takes 4 + 4 + 4 + 18 = 30 bytes, so with 59 bytes left a count of 2 is
    // refused. Leave the minimum at or below the true smallest size, or good files would fail.
    if (!reader.Count(kMinLocationBytes, count)) return false;
    for (uint32_t i = 0; i < count; ++i) {
        std::string key;
        LocationState state;
        if (!reader.String(key) || !reader.String(state.stateName) ||
            !reader.Bytes(state.commands) || !ReadObjectState(reader.Stream(), state.root)) {
            return false;
        }
        locations.emplace(std::move(key), std::move(state));
    }
    return true;
}

bool ReadInt32Vector(cBodyReader& reader, std::vector<int32_t>& values) {
    uint32_t count = 0;
    if (!reader.Count(4, count)) return false;
    values.resize(count);
    for (int32_t& value : values) {
        if (!reader.Int32(value)) return false;
    }
    return true;
}

bool ReadFields(cBodyReader& reader, GameProgressData& data) {
    // The && chain runs from left to right and stops at the first failure, so it also sets the
    // order of the reads. Swapping two terms shifts every field after them; any change here needs
    // the same one in WriteProgressBody.
    return reader.String(data.savedLocation) && ReadInventory(reader, data.inventory) &&
           ReadLocations(reader, data.locations) &&
           ReadInt32Vector(reader, data.completedLocations) && reader.Bool(data.panelShown) &&
           reader.Int32(data.foundCount) && reader.Int32(data.neededCount) &&
           reader.Bool(data.ispyMode) && reader.Bool(data.searchStarted) &&
           reader.Strings(data.remainingItems) && reader.String(data.ispyListName) &&
           reader.String(data.currentMusic) &&
           ReadMap(reader, 8, data.taskStates,
                   [&](int32_t& state) { return reader.Int32(state); }) &&
           ReadMap(reader, 8, data.taskTexts,
                   [&](WString& text) { return reader.WideString(text); }) &&
           reader.HintCharge(data.hintCharge) &&
           ReadMap(reader, 5, data.helpShown, [&](bool& shown) { return reader.Bool(shown); }) &&
           reader.Strings(data.cursorObjects) && reader.Int32(data.gamesStarted) &&
           reader.Bool(data.restartRequested) && reader.Bool(data.firstIspyHelpShown) &&
           reader.Strings(data.loopingSounds);
}

// Losing them only makes a character say a dialogue again, so the game is kept without them.
void ReadRedirects(cBodyReader& reader, std::map<std::string, std::string>& redirects) {
    // No bytes left means that the body was saved without redirects, which is no damage.
    if (reader.Stream().BytesLeft() == 0) return;
    const bool read = ReadMap(reader, 8, redirects, [&](std::string& to) {
        return reader.String(to);
    });
    if (read) return;
    // ReadMap may have added some entries before it failed; they go too, so the redirects are kept
    // all together or not at all.
    redirects.clear();
    LOG_WARNING("The dialogue changes saved after the game in %s are damaged; they are left out",
                reader.Stream().GetName().c_str());
}

}  // namespace

void WriteProgressBody(cStream& stream, const GameProgressData& data) {
    WriteString(stream, data.savedLocation);
    WriteUint32(stream, uint32_t(data.inventory.size()));
    for (const InventoryEntry& entry : data.inventory) {
        WriteString(stream, entry.name);
        WriteInt32(stream, entry.count);
    }
    WriteUint32(stream, uint32_t(data.locations.size()));
    // The maps are walked in key order, so equal progress gives the same order of entries each
    // time.
    for (const auto& [name, state] : data.locations) {
        WriteString(stream, name);
        WriteString(stream, state.stateName);
        // The size comes before the raw bytes, as cBodyReader::Bytes expects, and is written even
        // when it is 0.
        WriteUint32(stream, uint32_t(state.commands.GetSize()));
        if (state.commands.GetSize() > 0) {
            stream.Write(state.commands.GetData(), state.commands.GetSize());
        }
        WriteObjectState(stream, state.root);
    }
    WriteUint32(stream, uint32_t(data.completedLocations.size()));
    for (int32_t location : data.completedLocations) WriteInt32(stream, location);
    WriteBool(stream, data.panelShown);
    WriteInt32(stream, data.foundCount);
    WriteInt32(stream, data.neededCount);
    WriteBool(stream, data.ispyMode);
    WriteBool(stream, data.searchStarted);
    WriteStringVector(stream, data.remainingItems);
    WriteString(stream, data.ispyListName);
    WriteString(stream, data.currentMusic);
    WriteUint32(stream, uint32_t(data.taskStates.size()));
    for (const auto& [name, state] : data.taskStates) {
        WriteString(stream, name);
        WriteInt32(stream, state);
    }
    // ReadFields reads this back with ReadMap, so it has to remain a count followed by pairs of
    // key and text.
    WriteStringWStringMap(stream, data.taskTexts);
    WriteFloat(stream, data.hintCharge.Value());
    WriteUint32(stream, uint32_t(data.helpShown.size()));
    for (const auto& [name, shown] : data.helpShown) {
        WriteString(stream, name);
        WriteBool(stream, shown);
    }
    WriteStringVector(stream, data.cursorObjects);
    WriteInt32(stream, data.gamesStarted);
    WriteBool(stream, data.restartRequested);
    WriteBool(stream, data.firstIspyHelpShown);
    WriteStringVector(stream, data.loopingSounds);
    // Not even a zero count is written for an empty map, which keeps such a body identical to one
    // that knows no redirects.
    if (data.dialogRedirects.empty()) return;
    WriteUint32(stream, uint32_t(data.dialogRedirects.size()));
    for (const auto& [from, to] : data.dialogRedirects) {
        WriteString(stream, from);
        WriteString(stream, to);
    }
}

bool ReadProgressBody(cStream& stream, GameProgressData& data) {
    cBodyReader reader(stream);
    if (!ReadFields(reader, data)) return false;
    // The result does not depend on the redirects: once the main fields are in, the body counts as
    // read.
    ReadRedirects(reader, data.dialogRedirects);
    return true;
}

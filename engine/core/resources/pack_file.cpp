/*
 * Reads and writes the table of a pack and, when writing, its blobs. Reading runs front to back:
 * magic, header block, entry table, then a check of each entry against the string tables and the
 * file size, so callers can index and seek with what remains. Writing needs the names and types
 * before the header but learns the blob offsets only while packing, so it collects strings first,
 * reserves the entry table, writes the blobs and returns to fill the table in.
 */
#include "core/resources/pack_file.h"

#include <cstring>
#include <map>

#include "core/files/memory_stream.h"
#include "core/files/stream_io.h"
#include "core/log.h"
#include "core/resources/archiver.h"
#include "core/resources/resource.h"

namespace {

bool ReadHeaderBlock(cStream& pack, PackIndex& index, std::string& error) {
    std::string method;
    uint32_t blockSize = 0;
    if (!ReadString(pack, method) || !ReadUint32(pack, blockSize)) {
        error = "header cut short";
        return false;
    }
    // Compared before the buffer is sized, so a damaged length never asks for more memory than the
    // file has bytes left.
    if (blockSize > uint32_t(pack.BytesLeft())) {
        error = "header block of " + std::to_string(blockSize) + " bytes runs past the end";
        return false;
    }
    cMemoryStream packed;
    packed.SetSize(int(blockSize));
    if (pack.Read(packed.GetData(), int(blockSize)) != int(blockSize)) {
        error = "header block cut short";
        return false;
    }
    cMemoryStream block;
    if (!cArchiver::Instance()->Decompress(packed, block, method)) {
        error = "header block does not unpack with method \"" + method + "\"";
        return false;
    }
    block.Seek(0, kSeekBegin);
    if (!ReadStringVector(block, index.methods) || !ReadStringVector(block, index.types) ||
        !ReadStringVector(block, index.names)) {
        error = "string tables cut short";
        return false;
    }
    return true;
}

// Why the entry cannot be used, or an empty text.
std::string CheckEntry(const PackEntry& entry, const PackIndex& index, int64_t fileSize) {
    if (entry.type >= index.types.size()) return "type index out of range";
    if (entry.name >= index.names.size()) return "name index out of range";
    if (entry.method >= index.methods.size()) return "method index out of range";
    // Added in 64 bits: offset 4294967290 with size 10 would wrap to 4 in 32 bits and pass.
    if (int64_t(entry.offset) + int64_t(entry.size) > fileSize) return "blob runs past the end";
    return {};
}

uint32_t IndexIn(std::vector<std::string>& table, std::map<std::string, uint32_t>& positions,
                 const std::string& value) {
    // emplace leaves a known value alone and returns its old position, so "a", "b", "a" gives 0,
    // 1, 0 and a table of two strings.
    const auto [found, added] = positions.emplace(value, uint32_t(table.size()));
    if (added) table.push_back(value);
    return found->second;
}

}  // namespace

PackStatus ReadPackIndex(cStream& pack, PackIndex& index) {
    index = PackIndex();
    pack.Seek(0, kSeekBegin);
    char magic[4] = {};
    if (pack.Read(magic, 4) != 4 || std::memcmp(magic, kPackMagic, 4) != 0) {
        return PackStatus::kNotAPack;
    }
    std::string error;
    std::vector<char> bytes;
    uint32_t count = 0;
    // The entry table follows the header block directly, so it is read only when that block was
    // sound; otherwise the first error stands.
    if (ReadHeaderBlock(pack, index, error) &&
        !ReadRecords(pack, int(sizeof(PackEntry)), bytes, count)) {
        error = "entry table cut short";
    }
    if (!error.empty()) {
        LOG_ERROR("pack %s is damaged: %s", pack.GetName().c_str(), error.c_str());
        // Tables read before the failure are dropped, so the caller gets no half-filled index.
        index = PackIndex();
        return PackStatus::kDamaged;
    }
    const int64_t fileSize = pack.GetSize();
    for (uint32_t i = 0; i < count; ++i) {
        PackEntry entry;
        std::memcpy(&entry, bytes.data() + size_t(i) * sizeof(PackEntry), sizeof(PackEntry));
        const std::string problem = CheckEntry(entry, index, fileSize);
        if (problem.empty()) {
            // After a skipped entry, positions in index.entries no longer match the entry numbers
            // in the file.
            index.entries.push_back(entry);
        } else {
            LOG_WARNING("pack %s: entry %u skipped, %s", pack.GetName().c_str(), i,
                        problem.c_str());
        }
    }
    return PackStatus::kOk;
}

void WritePack(const std::vector<cResource*>& resources, cStream& out, int mode) {
    out.SetSize(0);
    out.Seek(0, kSeekBegin);
    cArchiver& archiver = *cArchiver::Instance();
    PackIndex index;
    archiver.ListMethods(index.methods);
    std::map<std::string, uint32_t> methodAt, typeAt, nameAt;
    for (uint32_t i = 0; i < index.methods.size(); ++i) methodAt.emplace(index.methods[i], i);
    std::vector<std::pair<uint32_t, uint32_t>> typeAndName;
    for (cResource* resource : resources) {
        const uint32_t name = IndexIn(index.names, nameAt, resource->GetName());
        const uint32_t type = IndexIn(index.types, typeAt, resource->GetTypeName());
        typeAndName.emplace_back(type, name);
    }

    out.Write(kPackMagic, 4);
    cMemoryStream first, second;
    WriteStringVector(first, index.methods);
    WriteStringVector(first, index.types);
    WriteStringVector(first, index.names);
    std::string used;
    archiver.Compress(first, second, cArchiver::kDefaultMethod, used);
    WriteString(out, used);
    WriteUint32(out, uint32_t(second.GetSize()));
    out.Write(second.GetData(), second.GetSize());

    // The zeroed entries hold the place: three resources take 4 + 3 * 20 = 64 bytes, and the first
    // blob starts right behind them.
    const int tablePosition = out.GetPosition();
    std::vector<PackEntry> entries(resources.size());
    WriteRecords(out, entries.data(), uint32_t(entries.size()), int(sizeof(PackEntry)));
    for (size_t i = 0; i < resources.size(); ++i) {
        first.SetSize(0);
        second.SetSize(0);
        resources[i]->WriteData(first);
        const int blobMode = resources[i]->IsCompressible() ? mode : cArchiver::kStored;
        archiver.Compress(first, second, blobMode, used);
        // The position is taken before the blob is written, which makes it the blob's start. A
        // stored blob has an empty used name, found at index 0.
        entries[i] = {uint32_t(out.GetPosition()), uint32_t(second.GetSize()), typeAndName[i].first,
                      typeAndName[i].second, methodAt[used]};
        out.Write(second.GetData(), second.GetSize());
    }
    const int end = out.GetPosition();
    // Same count and record size as before, so the rewrite ends exactly where the first blob
    // begins.
    out.Seek(tablePosition, kSeekBegin);
    WriteRecords(out, entries.data(), uint32_t(entries.size()), int(sizeof(PackEntry)));
    out.Seek(end, kSeekBegin);
}

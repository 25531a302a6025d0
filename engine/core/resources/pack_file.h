// The pack file: every resource of a group with its type, name and archiver method, in one file.
// Layout (u32 little-endian; a string is a u32 length and its bytes):
//   "RDFZ" | header method name | u32 H | H bytes: the header block, packed by that method
//   | u32 N | N entries of 20 bytes | the blobs, back to back.
// The unpacked header block holds three string vectors: methods ("" first), types, names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class cStream;
class cResource;

struct PackEntry {
    uint32_t offset = 0;  // absolute file offset of the blob
    uint32_t size = 0;    // stored size of the blob
    uint32_t type = 0;    // index into the type table
    uint32_t name = 0;    // index into the name table
    uint32_t method = 0;  // index into the method table
};
static_assert(sizeof(PackEntry) == 20);

struct PackIndex {
    std::vector<std::string> methods;
    std::vector<std::string> types;
    std::vector<std::string> names;
    // Only entries whose indices and blob lie inside the tables and the file.
    std::vector<PackEntry> entries;
};

enum class PackStatus { kOk, kNotAPack, kDamaged };

inline constexpr char kPackMagic[4] = {'R', 'D', 'F', 'Z'};

// Reads the table of a pack, touching no blob. Another magic is kNotAPack (nothing logged);
// a header that does not read is kDamaged and logged with the pack's name; a bad entry is
// logged and left out.
PackStatus ReadPackIndex(cStream& pack, PackIndex& index);

// Replaces `out`'s content with the resources as a pack. `mode` is the archiver's compression
// mode for the blobs of compressible resources; the others are stored.
void WritePack(const std::vector<cResource*>& resources, cStream& out, int mode);

/*
 * Builds resource packs in two ways, byte by byte and through cResourceGroup::WritePack, and
 * checks what loading them gives. A pack is the magic, the name of the method that packs the
 * header, the header's size and the header itself, then an entry count, the entries and the
 * resource bytes. The header holds tables of method, type and name strings, and entries refer to
 * them by index. U32, Str, Tables and Entry produce these pieces, LoadPack and RoundTrip turn them
 * into a group, and LoadedBytes reads a resource back. The damaged packs are patched copies of a
 * sound one, so their offsets depend on this exact layout.
 */
#include "core/resources/pack_file.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <thread>

#include "core/files/file_stream.h"
#include "core/files/memory_stream.h"
#include "core/files/stream_io.h"
#include "core/resources/archiver.h"
#include "core/resources/data_resource.h"
#include "core/resources/resource_group.h"
#include "core/resources/resource_handle.h"
#include "resource_fixtures.h"
#include "support/temp_dir.h"

namespace {

using resource_test::cCountedResource;
using resource_test::LogCatcher;

// Lowest byte first, whatever the machine's own order: 37 gives the bytes 37, 0, 0, 0. The zero
// bytes are kept, since the string is built from a list and not from a C string.
std::string U32(uint32_t v) {
    return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}
// A length and then the characters, with no terminator: "Zlib" takes 8 bytes and an empty string
// takes 4.
std::string Str(const std::string& s) {
    return U32(uint32_t(s.size())) + s;
}

// The method table is fixed, so in an entry method 0 means stored and 1 means Zlib. For one type
// "data" and one name "a" the block is 4 + 4 + 8 + 4 + 8 + 4 + 5 = 37 bytes.
std::string Tables(const std::vector<std::string>& types, const std::vector<std::string>& names) {
    std::string block = U32(2) + Str("") + Str("Zlib") + U32(uint32_t(types.size()));
    for (const auto& t : types) block += Str(t);
    block += U32(uint32_t(names.size()));
    for (const auto& n : names) block += Str(n);
    return block;
}

// Five numbers, 20 bytes. The offset counts from the start of the pack, and type, name and method
// are indices into the header's tables.
std::string Entry(uint32_t offset, uint32_t size, uint32_t type, uint32_t name, uint32_t method) {
    return U32(offset) + U32(size) + U32(type) + U32(name) + U32(method);
}

// The one-resource pack of known bytes: "a" of type "data" holding "xyz", stored.
const std::string kStoredPack = std::string("RDFZ") + U32(0) + U32(37) + Tables({"data"}, {"a"}) +
                                U32(1) + Entry(73, 3, 0, 0, 0) + "xyz";

class PackFileTest : public testing::Test {
protected:
    void SetUp() override { resource_test::RegisterCountedType(); }

    // The file is called "pack" each time, so a second call in one test would overwrite the file
    // the first group reads from.
    std::unique_ptr<cResourceGroup> LoadPack(const std::string& bytes) {
        return std::make_unique<cResourceGroup>(m_dir.Write("pack", bytes).string());
    }

    // The group as it reads back from a pack written with `mode`.
    std::unique_ptr<cResourceGroup> RoundTrip(cResourceGroup& group, int mode) {
        {
            // The inner block closes the stream before the pack is opened again for reading.
            cFileStream out((m_dir.path() / "out.pack").string(), kCreateAlways,
                            kAccessRead | kAccessWrite, kShareRead);
            group.WritePack(out, mode);
        }
        return std::make_unique<cResourceGroup>((m_dir.path() / "out.pack").string());
    }

    testing_support::TempDir m_dir;
};

// Reads through the resource's source, without a handle, and gives the unpacked bytes whichever
// method the pack used.
std::string LoadedBytes(cResource* resource) {
    cMemoryStream bytes;
    resource->GetSource().ReadAll(bytes);
    return resource_test::Bytes(bytes);
}

TEST_F(PackFileTest, ReadsAHandMadeStoredPack) {
    // Guards the offsets written as plain numbers: the header is at 12, the entry count at 12 + 37
    // = 49, the entry at 53 and the bytes at 73, which with 3 bytes of data makes 76.
    ASSERT_EQ(kStoredPack.size(), 76u);
    auto group = LoadPack(kStoredPack);
    ASSERT_EQ(group->GetResources().size(), 1u);
    cResource* a = group->GetResources()[0];
    EXPECT_EQ(a->GetName(), "a");
    EXPECT_STREQ(a->GetTypeName(), "data");
    EXPECT_EQ(LoadedBytes(a), "xyz");
}

TEST_F(PackFileTest, LoadingASecondPackKeepsTheFirstOneReadable) {
    auto group = LoadPack(kStoredPack);
    // Written under another name so that the first pack stays on disk. Both hold an "a" of type
    // "data", and the group keeps the two side by side.
    group->Load(m_dir.Write("second", kStoredPack).string());
    ASSERT_EQ(group->GetResources().size(), 2u);
    EXPECT_EQ(LoadedBytes(group->GetResources()[0]), "xyz");
    EXPECT_EQ(LoadedBytes(group->GetResources()[1]), "xyz");
}

TEST_F(PackFileTest, ReadsAHandMadeZlibBlobAndZlibHeader) {
    // The first four bytes are the unpacked size, 3, and the zlib stream follows. The length 15 is
    // spelled out because the zero bytes would otherwise end the string early.
    const std::string blob("\x03\x00\x00\x00\x78\x9c\xab\xa8\xac\x02\x00\x02\xd7\x01\x6c", 15);
    const std::string raw = Tables({"counted"}, {"b"});
    std::string packed(compressBound(uLong(raw.size())), '\0');
    // Goes in as the room available and comes back as the bytes used; the rest of the buffer is
    // cut off below.
    uLongf packedSize = uLongf(packed.size());
    ASSERT_EQ(compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                       reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size())),
              Z_OK);
    // A packed header has the same form as a packed resource, its unpacked size first. The header
    // size field in the pack counts these four bytes too.
    const std::string header = U32(uint32_t(raw.size())) + packed.substr(0, packedSize);
    // In order: magic, "Zlib" with its length, header size, header, entry count and the one entry.
    // The header's length depends on zlib, so the offset has to be computed.
    const uint32_t blobOffset = uint32_t(4 + 8 + 4 + header.size() + 4 + 20);
    auto group = LoadPack("RDFZ" + Str("Zlib") + U32(uint32_t(header.size())) + header + U32(1) +
                          Entry(blobOffset, 15, 0, 0, 1) + blob);
    ASSERT_EQ(group->GetResources().size(), 1u);
    // The handle finds the resource by its name alone, so the group must stay alive while it is
    // used.
    ResourceHandle<cCountedResource> b("b");
    ASSERT_TRUE(b);
    EXPECT_EQ(resource_test::Bytes(b->bytes), "xyz");
}

TEST_F(PackFileTest, WrittenPackReadsBackWithNamesTypesBytesAndMethods) {
    m_dir.Write("g/text.cnt", std::string(5000, 'q'));
    m_dir.Write("g/song.raw", std::string(5000, 'r'));
    m_dir.Write("g/note.txt", "hello");
    // An empty resource has to survive the trip as well, with no bytes of its own to find in the
    // pack.
    m_dir.Write("g/empty.cnt", "");
    cResourceGroup group((m_dir.path() / "g").string());
    auto back = RoundTrip(group, cArchiver::kDefaultMethod);
    ASSERT_EQ(back->GetResources().size(), group.GetResources().size());
    for (size_t i = 0; i < group.GetResources().size(); ++i) {
        cResource* before = group.GetResources()[i];
        // Pairs the resources by position, so the pack must keep the group's order.
        cResource* after = back->GetResources()[i];
        EXPECT_EQ(after->GetName(), before->GetName());
        EXPECT_STREQ(after->GetTypeName(), before->GetTypeName());
        EXPECT_EQ(LoadedBytes(after), LoadedBytes(before)) << before->GetName();
        // The default mode goes by the kind of resource and not by the gain, so a compressible one
        // is packed even when that makes it no smaller.
        EXPECT_EQ(after->GetSource().method, before->IsCompressible() ? "Zlib" : "")
            << before->GetName();
    }
}

TEST_F(PackFileTest, TwoThreadsReadOnePackAtOnce) {
    for (int i = 0; i < 8; ++i) {
        // Each resource is filled with its own letter, so bytes read from a neighbour's range
        // would show at once.
        m_dir.Write("g/r" + std::to_string(i) + ".txt", std::string(20000, char('a' + i)));
    }
    cResourceGroup group((m_dir.path() / "g").string());
    auto back = RoundTrip(group, cArchiver::kStored);
    const auto& resources = back->GetResources();
    ASSERT_EQ(resources.size(), 8u);
    // Reads outside the manager's lock, as streamed sounds do: each must see its own window.
    auto readAll = [&](size_t first) {
        for (int round = 0; round < 50; ++round) {
            // Steps by two: one thread takes the even resources and the other the odd ones, so the
            // two keep moving around in the same pack at different places.
            for (size_t i = first; i < resources.size(); i += 2) {
                EXPECT_EQ(LoadedBytes(resources[i]), std::string(20000, char('a' + i)));
            }
        }
    };
    std::thread other(readAll, 1);
    readAll(0);
    // The thread uses the locals by reference, so it must end before they do.
    other.join();
}

TEST_F(PackFileTest, SmallestModeStoresWhatDoesNotShrink) {
    std::string noise(4000, '\0');
    uint32_t x = 7;
    // A fixed start value gives the same bytes on each run. The top byte is taken because the low
    // bits of such a generator repeat quickly; the first step from 7 gives 3429651764, whose top
    // byte is 204.
    for (char& c : noise) c = char((x = x * 1103515245u + 12345u) >> 24);
    m_dir.Write("g/noise.cnt", noise);
    m_dir.Write("g/calm.cnt", std::string(4000, 'c'));
    cResourceGroup group((m_dir.path() / "g").string());
    auto back = RoundTrip(group, cArchiver::kSmallest);
    ASSERT_EQ(back->GetResources().size(), 2u);
    // "calm" comes first although it was written second, so the checks by position rely on the
    // group's order and not on the order of creation.
    EXPECT_EQ(back->GetResources()[0]->GetName(), "calm");
    EXPECT_EQ(back->GetResources()[0]->GetSource().method, "Zlib");
    EXPECT_EQ(back->GetResources()[1]->GetSource().method, "");
    EXPECT_EQ(LoadedBytes(back->GetResources()[1]), noise);
}

TEST_F(PackFileTest, EmptyGroupWritesMagicHeaderAndZeroCountOnly) {
    // The folder does not exist, which gives a group without resources.
    cResourceGroup group((m_dir.path() / "nothing").string());
    cMemoryStream out;
    group.WritePack(out, cArchiver::kDefaultMethod);
    out.Seek(0, kSeekBegin);
    char magic[4];
    ASSERT_EQ(out.Read(magic, 4), 4);
    EXPECT_EQ(std::string(magic, 4), "RDFZ");
    std::string method;
    // The count starts at 99 so that the 0 below can only have come from the stream.
    uint32_t headerSize = 0, count = 99;
    ASSERT_TRUE(ReadString(out, method));
    ASSERT_TRUE(ReadUint32(out, headerSize));
    // Skips the header by its stated size, so a wrong size would put the count in the wrong place.
    out.Seek(int(headerSize), kSeekCurrent);
    ASSERT_TRUE(ReadUint32(out, count));
    EXPECT_EQ(count, 0u);
    EXPECT_TRUE(out.IsEof());
}

TEST_F(PackFileTest, SameNameOfTwoTypesSharesOneNameEntry) {
    // Folder and extension are not part of a name, so both files become "thing" and differ by type
    // alone.
    m_dir.Write("g/sub/thing.txt", "data bytes");
    m_dir.Write("g/thing.cnt", "counted bytes");
    cResourceGroup group((m_dir.path() / "g").string());
    cMemoryStream out;
    group.WritePack(out, cArchiver::kStored);
    PackIndex index;
    ASSERT_EQ(ReadPackIndex(out, index), PackStatus::kOk);
    EXPECT_EQ(index.names, std::vector<std::string>{"thing"});
    EXPECT_EQ(index.types, (std::vector<std::string>{"data", "counted"}));
    ASSERT_EQ(index.entries.size(), 2u);
    EXPECT_EQ(index.entries[0].name, index.entries[1].name);
    // Both methods are listed even though this pack stores everything.
    EXPECT_EQ(index.methods, (std::vector<std::string>{"", "Zlib"}));
}

struct BadPack {
    const char* name;
    std::string bytes;
    size_t resources;    // how many entries survive
    const char* logged;  // a text the log must show, or null for silence
    // Shows a case by its name; otherwise the framework would print its contents, with all the
    // bytes of the pack.
    friend void PrintTo(const BadPack& c, std::ostream* os) { *os << c.name; }
};

// Overwrites without changing the length, so whatever follows keeps its offset. It works on a
// copy, and the shared packs stay intact.
std::string Patched(std::string bytes, size_t at, const std::string& with) {
    return bytes.replace(at, with.size(), with);
}

class PackFileBadInput : public PackFileTest, public testing::WithParamInterface<BadPack> {};

TEST_P(PackFileBadInput, SkipsOrRefusesWithoutCrashing) {
    // Must exist before LoadPack, since the messages come while the pack is loading.
    LogCatcher log;
    auto group = LoadPack(GetParam().bytes);
    EXPECT_EQ(group->GetResources().size(), GetParam().resources);
    if (GetParam().logged) {
        EXPECT_TRUE(log.Contains(GetParam().logged)) << testing::PrintToString(log.Lines());
        EXPECT_TRUE(log.Contains("pack")) << "the pack is named";
    } else {
        // A file without the right magic is not taken for a damaged pack: it is passed over
        // without a message.
        EXPECT_TRUE(LogCatcher::Lines().empty());
    }
}

// Both entries point at the same bytes. The count is at 49, the entries at 53 and 73 and the bytes
// at 93, 96 in all. With one entry damaged, the other shows whether just that entry is skipped or
// the whole pack refused.
const std::string kTwoEntryPack = std::string("RDFZ") + U32(0) + U32(37) + Tables({"data"}, {"a"}) +
                                  U32(2) + Entry(93, 3, 0, 0, 0) + Entry(93, 3, 0, 0, 0) + "xyz";

// Damage to the header or a count loses the whole pack; damage inside an entry loses that entry.
// Offsets into an entry are 0 for its offset, 4 size, 8 type, 12 name and 16 method. Offset 94
// with size 3 ends at 97, one past the 96 bytes. The size 0xFFFFFFFF added to 93 would wrap to 92
// in 32 bits and seem to fit, so the range check must not wrap.
INSTANTIATE_TEST_SUITE_P(
    Table, PackFileBadInput,
    testing::Values(
        BadPack{"other_magic", "RDFY" + kStoredPack.substr(4), 0, nullptr},
        BadPack{"too_short_for_magic", "RD", 0, nullptr},
        BadPack{"header_size_past_end", Patched(kStoredPack, 8, U32(1000)), 0, "runs past"},
        BadPack{"header_method_unknown", "RDFZ" + Str("Lzma") + kStoredPack.substr(8), 0,
                "archiver method not found"},
        BadPack{"method_name_length_huge", Patched(kStoredPack, 4, U32(0xFFFFFFF0)), 0, "damaged"},
        BadPack{"string_count_huge", Patched(kStoredPack, 12, U32(0x7FFFFFFF)), 0, "damaged"},
        BadPack{"entry_count_huge", Patched(kStoredPack, 49, U32(0x10000000)), 0, "damaged"},
        BadPack{"type_index_out_of_range", Patched(kTwoEntryPack, 53 + 8, U32(5)), 1, "type index"},
        BadPack{"name_index_out_of_range", Patched(kTwoEntryPack, 73 + 12, U32(1)), 1,
                "name index"},
        BadPack{"method_index_out_of_range", Patched(kTwoEntryPack, 53 + 16, U32(2)), 1,
                "method index"},
        BadPack{"offset_past_end", Patched(kTwoEntryPack, 53, U32(94)), 1, "past the end"},
        BadPack{"size_past_end", Patched(kTwoEntryPack, 73 + 4, U32(0xFFFFFFFF)), 1,
                "past the end"},
        BadPack{"header_block_cut", kStoredPack.substr(0, 30), 0, "damaged"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PackFileTest, BlobThatDoesNotUnpackLoadsEmptyAndIsLogged) {
    // The size field says 9 bytes, but the stream holds "xyz".
    const std::string blob("\x09\x00\x00\x00\x78\x9c\xab\xa8\xac\x02\x00\x02\xd7\x01\x6c", 15);
    const std::string tables = Tables({"counted"}, {"bad"});
    // The 12 bytes are the magic, the empty method name and the header size; 4 for the count and
    // 20 for the entry follow the tables.
    const uint32_t blobOffset = uint32_t(12 + tables.size() + 4 + 20);
    auto group = LoadPack(std::string("RDFZ") + U32(0) + U32(uint32_t(tables.size())) + tables +
                          U32(1) + Entry(blobOffset, 15, 0, 0, 1) + blob);
    ASSERT_EQ(group->GetResources().size(), 1u);
    // Set up after loading, because the index is sound and the trouble begins when the handle asks
    // for the bytes.
    LogCatcher log;
    ResourceHandle<cCountedResource> bad("bad");
    // The handle is still valid: a failed unpacking leaves an empty resource, not a missing one.
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->bytes.GetSize(), 0);
    EXPECT_TRUE(log.Contains("zlib uncompression failed"));
    // Which resource of which pack.
    EXPECT_TRUE(log.Contains((m_dir.path() / "pack").string() + ": counted \"bad\")"));
}

}  // namespace

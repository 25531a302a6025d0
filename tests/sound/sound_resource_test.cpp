/*
 * Checks how a sound resource turns its source into a decoder. The source is either a file path or
 * a stream, and a stream may be packed, in which case the method names how to unpack it. Load
 * picks the decoder by looking at the data and reports failure with a false result and a log line,
 * and Unload releases both decoder and stream. Log output is redirected into a global list for the
 * length of each test.
 */
#include "sound/sound_resource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/files/memory_stream.h"
#include "core/log.h"
#include "core/resources/archiver.h"
#include "core/resources/resource_manager.h"
#include "support/temp_dir.h"
#include "tools/sound_assets.h"

namespace {

// Global so that Capture, a plain function without any state of its own, can reach it. SetUp
// clears it, so lines from an earlier test do not count.
std::vector<std::string> g_lines;
void Capture(const std::string& line) {
    g_lines.push_back(line);
}

class SoundResourceTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterSoundResourceType();
        cLog::SetDebugOutput(Capture);
        g_lines.clear();
    }
    // Takes Capture out again, so later tests in the same program do not log into this list.
    void TearDown() override { cLog::SetDebugOutput(nullptr); }

    ResourceSource FileSource(const std::string& name, const std::string& bytes) {
        ResourceSource source;
        source.path = dir.Write(name, bytes).string();
        return source;
    }

    testing_support::TempDir dir;
};

// Returns a new stream that the caller has to own, either through a unique_ptr or by handing it to
// the source's stream. Writing leaves the position at the end, so it is moved back to the start
// for the reader.
cMemoryStream* Memory(const std::string& bytes) {
    auto* memory = new cMemoryStream;
    memory->Write(bytes.data(), static_cast<int>(bytes.size()));
    memory->Seek(0, kSeekBegin);
    return memory;
}

TEST_F(SoundResourceTest, FilesLoadADecoderOrNoneWithALogLine) {
    const std::string wav = sound_assets::EncodeWav({0, 0, 500, -500}, 1, 22050);
    const std::string ogg = sound_assets::EncodeOgg(std::vector<int16_t>(8820, 100), 2, 44100);
    const struct {
        const char* file;
        std::string bytes;
        bool loads;
    } cases[] = {
        {"click.wav", wav, true},
        {"track.ogg", ogg, true},
        {"ogg_named.wav", ogg, true},  // the data decides, not the name
        {"empty.wav", "", false},
        {"cut.wav", wav.substr(0, 30), false},
        {"cut.ogg", ogg.substr(0, 60), false},
        {"noise.ogg", std::string(3000, '\x5a'), false},
    };
    for (const auto& c : cases) {
        // Cleared for each case, since the check below ties an empty log to a successful load and
        // a line to a failed one.
        g_lines.clear();
        cSoundResource resource("sound", FileSource(c.file, c.bytes));
        EXPECT_EQ(resource.Load(), c.loads) << c.file;
        EXPECT_EQ(resource.decoder != nullptr, c.loads) << c.file;
        EXPECT_EQ(g_lines.empty(), c.loads) << c.file;
        // Unload also succeeds after a failed Load and leaves neither decoder nor stream behind.
        EXPECT_TRUE(resource.Unload());
        EXPECT_EQ(resource.decoder, nullptr);
        EXPECT_FALSE(resource.GetSource().stream) << "the file is closed with its decoder";
    }
}

TEST_F(SoundResourceTest, PackedEntriesAreUnpackedIntoMemory) {
    const std::string wav = sound_assets::EncodeWav(std::vector<int16_t>(2000, 7), 1, 22050);
    std::unique_ptr<cMemoryStream> plain(Memory(wav));
    cMemoryStream packed;
    std::string method;
    // Compress fills in the method it used. The source needs that same name, since the packed
    // bytes are passed on without it.
    ASSERT_TRUE(cArchiver::Instance()->Compress(*plain, packed, cArchiver::kSmallest, method));
    ASSERT_FALSE(method.empty());

    ResourceSource source;
    source.stream.Reset(Memory(std::string(packed.GetData(), packed.GetSize())));
    source.method = method;
    cSoundResource resource("packed", source);
    ASSERT_TRUE(resource.Load());
    // 2000 mono samples of 2 bytes give 4000, so the size is that of the unpacked sound data,
    // without the WAV header.
    EXPECT_EQ(resource.decoder->GetDataSize(), 4000u);

    ResourceSource broken;
    broken.stream.Reset(Memory("not packed at all"));
    // The method is a valid one, so the failure has to come from the data.
    broken.method = method;
    cSoundResource bad("broken", broken);
    EXPECT_FALSE(bad.Load());

    // With neither path nor stream there is nothing to read, and Load returns false.
    cSoundResource nothing("declared_only", ResourceSource{});
    EXPECT_FALSE(nothing.Load());
}

TEST_F(SoundResourceTest, OnlySoundsBelowHalfAMegabyteAreCompressible) {
    // The limit itself is excluded: 499999 bytes are compressible, 500000 are not. The zero bytes
    // are no playable sound and nothing is loaded, so the answer rests on the stream's size.
    for (const auto& [size, compressible] : std::vector<std::pair<int, bool>>{
             {0, true}, {499999, true}, {500000, false}, {900000, false}}) {
        ResourceSource source;
        source.stream.Reset(Memory(std::string(size, '\0')));
        cSoundResource resource("s", source);
        EXPECT_EQ(resource.IsCompressible(), compressible) << size;
        EXPECT_STREQ(resource.GetTypeName(), "sound");
    }
}

TEST_F(SoundResourceTest, WavAndOggFilesBecomeSoundResources) {
    for (const char* extension : {"wav", "ogg"}) {
        // The extension is passed without its dot. It can be resolved because SetUp registered the
        // sound type, and the caller owns the new resource.
        std::unique_ptr<cResource> resource(cResourceManager::Instance()->CreateResourceByExtension(
            extension, "name", ResourceSource{}));
        ASSERT_NE(resource, nullptr);
        EXPECT_STREQ(resource->GetTypeName(), "sound") << extension;
        // The type name is just text, so the cast checks that the object really is of the sound
        // class.
        EXPECT_NE(dynamic_cast<cSoundResource*>(resource.get()), nullptr);
    }
}

}  // namespace

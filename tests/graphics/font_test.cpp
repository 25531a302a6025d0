// Fonts: the declaration in a resource list, the packed form read back to the same font, the
// texture taken up by a load, and damaged input (glyph counts past the end, codes no text can
// hold, rectangles outside the texture).
#include <gtest/gtest.h>

#include "core/files/memory_stream.h"
#include "core/files/stream_io.h"
#include "core/xml/xml_document.h"
#include "font_fixtures.h"
#include "graphics/text/font_parser.h"
#include "graphics/text/font_resource.h"
#include "support/graphics_fixture.h"

namespace {

using font_fixtures::LogLines;

// Runs XML text through the same document loader and InitFromXml that a resource list would use.
// The description is returned by value because the font resource is gone when the function ends.
FontDescription FromXml(const std::string& xml) {
    cMemoryStream stream;
    stream.Write(xml.data(), static_cast<int>(xml.size()));
    // Writing leaves the position at the end, so without this the document would load from there
    // and find nothing.
    stream.Seek(0, kSeekBegin);
    cXmlDocument document;
    EXPECT_TRUE(document.Load(stream));
    cFontResource font("f_main", {});
    font.InitFromXml(&document.GetRoot());
    return font.GetDescription();
}

// Makes one symbol for each code from first to last, both included. Heights run from 10 to 16 with
// the code, so a glyph stored under a wrong index can show up as a wrong height.
std::string Symbols(int first, int last) {
    std::string xml;
    for (int code = first; code <= last; ++code) {
        xml += "<symbol char=\"" + std::to_string(code) + "\" rect=\"0 0 10 " +
               std::to_string(code % 7 + 10) + "\"/>";
    }
    return xml;
}

TEST(FontXml, AttributesTableAndLineHeight) {
    const FontDescription font = FromXml(
        "<resource name=\"f_main\" type=\"font\" space=\"5\" scale=\"1.5\" upper=\"true\">"
        "<texture name=\"f_main_tex\"/><other/>"
        "<symbol char=\"65\" rect=\"1 2 11 18\" left=\"0.5\" right=\"1\"/>"
        "<symbol char=\"66\" rect=\"0x10 010 20 30\"/>"
        "<symbol char=\"65\" rect=\"3 4 13 20\" left=\"2\"/>"
        "</resource>");
    EXPECT_EQ(font.textureName, "f_main_tex");
    EXPECT_EQ(font.spaceWidth, 5);
    EXPECT_FLOAT_EQ(font.scale, 1.5f);
    EXPECT_TRUE(font.upper);
    ASSERT_EQ(font.glyphs.size(), 256u);
    // The later symbol replaces the whole glyph: its missing right attribute gives 0, not the 1 of
    // the earlier declaration.
    EXPECT_EQ(font.glyphs['A'], (Glyph{3, 4, 13, 20, 2.0f, 0.0f}));  // the later symbol wins
    EXPECT_EQ(font.glyphs['B'], (Glyph{16, 8, 20, 30, 0.0f, 0.0f}));  // strtol base 0 numbers
    // The line height is the tallest rectangle, not the lowest edge: 'B' spans 8 to 30, which is
    // 22, while both 'A' rectangles are 16 high.
    EXPECT_EQ(font.lineHeight, 22);
    EXPECT_EQ(font.glyphs['C'], Glyph{});
}

TEST(FontXml, DefaultsAndTheUpperFlagsExactWords) {
    const FontDescription plain = FromXml("<resource/>");
    EXPECT_EQ(plain.spaceWidth, 3);
    EXPECT_FLOAT_EQ(plain.scale, 1.0f);
    EXPECT_FALSE(plain.upper);
    EXPECT_EQ(plain.lineHeight, 0);
    EXPECT_EQ(plain.glyphs.size(), 256u);
    // Matching is case sensitive and takes no other words for true, so each of these leaves the
    // flag off without failing the load.
    for (const char* word : {"TRUE", "yes", "True", "0", ""}) {
        EXPECT_FALSE(FromXml(std::string("<resource upper=\"") + word + "\"/>").upper) << word;
    }
    EXPECT_TRUE(FromXml("<resource upper=\"1\"/>").upper);
}

TEST(FontXml, TableGrowsToTheLargestCode) {
    EXPECT_EQ(FromXml("<resource>" + Symbols(32, 126) + "</resource>").glyphs.size(), 256u);
    const FontDescription grown = FromXml("<resource>" + Symbols(32, 126) + Symbols(1025, 1025) +
                                          "</resource>");
    // The size is the largest code plus one, 1025 + 1, while codes up to 126 leave the table at
    // its minimum of 256.
    ASSERT_EQ(grown.glyphs.size(), 1026u);
    EXPECT_EQ(grown.glyphs[1025].y2, 1025 % 7 + 10);
}

TEST(FontXml, BadSymbolsAreLoggedAndSkipped) {
    struct Case {
        const char* symbol;
        const char* logged;
    };
    // The range cases sit just outside both ends and at extremes: 99999999999 does not fit 32 bits
    // and must still be reported as out of range instead of wrapping to a valid code. A rectangle
    // with three numbers is treated like a missing one.
    const Case cases[] = {
        {"<symbol char=\"-1\" rect=\"0 0 4 4\"/>", "outside 0..65535"},
        {"<symbol char=\"-2147483648\" rect=\"0 0 4 4\"/>", "outside 0..65535"},
        {"<symbol char=\"65536\" rect=\"0 0 4 4\"/>", "outside 0..65535"},
        {"<symbol char=\"99999999999\" rect=\"0 0 4 4\"/>", "outside 0..65535"},
        {"<symbol rect=\"0 0 4 4\"/>", "without a char code"},
        {"<symbol char=\"65\"/>", "without a char code"},
        {"<symbol char=\"65\" rect=\"0 0 4\"/>", "without a char code"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps the count of exactly one from including messages of
        // the case before.
        LogLines log;
        const FontDescription font = FromXml(std::string("<resource>") + c.symbol + "</resource>");
        EXPECT_EQ(font.glyphs.size(), 256u) << c.symbol;
        EXPECT_EQ(font.glyphs['A'], Glyph{}) << c.symbol;
        EXPECT_EQ(font.lineHeight, 0) << c.symbol;
        EXPECT_EQ(LogLines::Count(c.logged), 1u) << c.symbol;
    }
}

// Spells out the layout without using the writer, so a matching mistake in writer and reader
// cannot hide: name, line height, glyph count, glyphs, space width, scale and one byte for the
// upper flag.
TEST(FontPacked, HandWrittenBytesRead) {
    cMemoryStream bytes;
    WriteString(bytes, "tex");
    WriteUint32(bytes, 16);
    WriteUint32(bytes, 2);
    // Each glyph is 24 bytes, four integers and then two floats. The last two values are the bit
    // patterns of 1.0f and 2.0f, which lets one integer array hold both kinds.
    const int32_t glyphs[12] = {0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 0x3f800000, 0x40000000};
    bytes.Write(glyphs, sizeof glyphs);
    WriteUint32(bytes, 7);
    const float scale = 2.0f;
    bytes.Write(&scale, 4);
    bytes.Write("\x01", 1);
    bytes.Seek(0, kSeekBegin);
    FontDescription font;
    ASSERT_TRUE(ReadFontDescription(bytes, "f", font));
    EXPECT_EQ(font.textureName, "tex");
    EXPECT_EQ(font.lineHeight, 16);
    ASSERT_EQ(font.glyphs.size(), 2u);
    EXPECT_EQ(font.glyphs[1], (Glyph{1, 2, 3, 4, 1.0f, 2.0f}));
    EXPECT_EQ(font.spaceWidth, 7);
    EXPECT_FLOAT_EQ(font.scale, 2.0f);
    EXPECT_TRUE(font.upper);
}

// Cuts or alters valid bytes at chosen places. The reader keeps the whole glyphs that fit and
// leaves later fields at their defaults; the space width tells the two apart, as the packed font
// has 5 and the default is 3.
TEST(FontPacked, DamagedBytesKeepWhatFitsAndTheDefaults) {
    const FontDescription whole = font_fixtures::Letters();
    const std::string packed = font_fixtures::Pack(whole);
    struct Case {
        std::string bytes;
        size_t glyphs;
        bool read;
        const char* logged;
    };
    std::string hugeCount = packed;
    const uint32_t huge = 0xffffffffu;
    // The count follows the 4 byte name length, the name and the 4 byte line height, so for the 13
    // characters of letters_atlas it starts at byte 21.
    hugeCount.replace(4 + whole.textureName.size() + 4, 4, reinterpret_cast<const char*>(&huge), 4);
    // The fields after the glyphs take 4 + 4 + 1 = 9 bytes. Cutting another 24 * 10 + 5 removes
    // ten glyphs and part of an eleventh, leaving 245 whole ones. Only the cut inside the name
    // makes the read fail; a cut inside the line height still succeeds with an empty table.
    const Case cases[] = {
        {packed.substr(0, packed.size() - 9), 256, true, "ends after its glyphs"},
        {packed.substr(0, packed.size() - 9 - 24 * 10 - 5), 245, true, "only 245 fit"},
        {hugeCount, 256, true, "glyphs stored but only 256 fit"},
        {packed.substr(0, 6), 0, false, "damaged"},
        {packed.substr(0, 4 + whole.textureName.size() + 2), 0, true, "ends before its glyphs"},
    };
    for (const Case& c : cases) {
        LogLines log;
        cMemoryStream bytes;
        bytes.Write(c.bytes.data(), static_cast<int>(c.bytes.size()));
        bytes.Seek(0, kSeekBegin);
        FontDescription font;
        EXPECT_EQ(ReadFontDescription(bytes, "f", font), c.read) << c.logged;
        EXPECT_EQ(font.glyphs.size(), c.glyphs) << c.logged;
        EXPECT_EQ(font.spaceWidth, 3) << c.logged;
        EXPECT_FLOAT_EQ(font.scale, 1.0f) << c.logged;
        EXPECT_EQ(LogLines::Count(c.logged), 1u) << c.logged;
    }
}

class FontResourceTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(graphics.Create(800, 600)); }

    // Declared before the registry so that it is destroyed after it: the resources are
    // unregistered and deleted while the graphics fixture still exists.
    testing_support::GraphicsFixture graphics;
    font_fixtures::Registry registry;
};

TEST_F(FontResourceTest, PackedFormReadsToTheSameFontAsTheDeclaration) {
    registry.AddTexture("letters_atlas", 256, 256);
    FontDescription declared = font_fixtures::Letters();
    // Going past 256 entries checks that the stored count and a code above one byte survive the
    // round trip. The float values used are exact in binary, so the descriptions can be compared
    // with ==.
    declared.glyphs.resize(1026);
    declared.glyphs[1025] = Glyph{200, 100, 210, 120, -1.5f, 0.25f};
    declared.scale = 1.25f;
    declared.upper = true;
    cFontResource* xml = registry.AddFont("letters", declared);
    cMemoryStream written;
    xml->WriteData(written);
    cFontResource* packed = registry.AddPackedFont(
        "letters_packed", std::string(written.GetData(), static_cast<size_t>(written.GetSize())));
    EXPECT_EQ(packed->AddRef(), 1);
    EXPECT_EQ(packed->GetDescription(), declared);
    ASSERT_NE(packed->GetTexture(), nullptr);
    EXPECT_EQ(packed->GetTexture()->GetName(), "letters_atlas");
    // The font holds the single reference to its texture and gives it up when its own last
    // reference is released.
    EXPECT_EQ(packed->GetTexture()->GetRefCount(), 1);
    packed->Release();
    EXPECT_EQ(packed->GetTexture(), nullptr);
    EXPECT_EQ(packed->GetDescription(), declared);  // unloading keeps the glyphs
}

TEST_F(FontResourceTest, LoadNeedsATextureNameAndReportsAnUnknownTexture) {
    LogLines log;
    cFontResource* unnamed = registry.AddFont("unnamed", font_fixtures::Letters(""));
    EXPECT_FALSE(unnamed->Load());
    cFontResource* lost = registry.AddFont("lost", font_fixtures::Letters("no_such_atlas"));
    // A missing texture is not a load failure: the font loads with a null texture and one log
    // line, so code that draws with it has to expect null. Only an empty texture name makes Load
    // return false.
    EXPECT_TRUE(lost->Load());
    EXPECT_EQ(lost->GetTexture(), nullptr);
    EXPECT_EQ(LogLines::Count("[no_such_atlas] not found"), 1u);
    EXPECT_EQ(GetFont("lost"), lost);
    lost->Release();
    EXPECT_EQ(GetFont("nothing"), nullptr);
    EXPECT_EQ(LogLines::Count("font[nothing] not found"), 1u);
}

// The atlas's size changes nothing: every symbol and the line height over all of them stay,
// whatever they point at.
TEST_F(FontResourceTest, GlyphsOutsideTheTextureAndTheLineHeightAreKept) {
    registry.AddTexture("small_atlas", 64, 32);
    FontDescription font = font_fixtures::Letters("small_atlas");
    font.glyphs['a'] = Glyph{0, 0, 64, 32, 0, 0};    // the whole texture
    font.glyphs['b'] = Glyph{60, 0, 65, 16, 0, 0};   // past the right edge
    font.glyphs['c'] = Glyph{0, -1, 8, 16, 0, 0};    // above the top
    font.glyphs['d'] = Glyph{8, 0, 4, 16, 0, 0};     // right before left
    font.glyphs['e'] = Glyph{0, 0, 8, 40, 0, 0};     // past the bottom, and the tallest
    // Set by hand to match 'e', because a description built in code does not get its line height
    // from the glyphs.
    font.lineHeight = 40;
    LogLines log;
    cFontResource* resource = registry.AddFont("small", font);
    ASSERT_TRUE(resource->Load());
    EXPECT_EQ(resource->GetDescription(), font);
    cMemoryStream written;
    resource->WriteData(written);
    // Comparing with the packed form of the untouched description shows that loading against the
    // small texture altered nothing that gets written.
    EXPECT_EQ(std::string(written.GetData(), size_t(written.GetSize())), font_fixtures::Pack(font));
    EXPECT_EQ(LogLines::Count("font small"), 0u);
    resource->Unload();
}

}  // namespace

/*
 * Checks how texts get from XML or a compiled table to a lookup by chapter, section and phrase.
 * XML documents are fed to the one text manager and looked up by backslash-separated ids. The
 * table tests fix the compiled bytes and cut them at every length, and the last test takes a text
 * resource from XML through a pack and back. No test destroys the manager, so its texts stay for
 * later tests and new tests need names of their own.
 */
#include "core/text/text_manager.h"

#include <gtest/gtest.h>

#include "core/files/memory_stream.h"
#include "core/files/stream_io.h"
#include "core/resources/archiver.h"
#include "core/resources/resource_group.h"
#include "core/text/text_resource.h"
#include "core/xml/xml_document.h"
#include "resource_fixtures.h"
#include "support/temp_dir.h"

namespace {

// A failed parse ends only this helper, because ASSERT_TRUE returns from the function it stands
// in; the calling test goes on without the texts.
void LoadXmlText(cTextManager& texts, const std::string& xml) {
    cMemoryStream stream;
    stream.Write(xml.data(), int(xml.size()));
    cXmlDocument document;
    ASSERT_TRUE(document.LoadFile(stream));
    texts.LoadTexts(document);
}

// Chapters must lie two groups deep, inside the group named texts, with their sections and phrases
// below them.
std::string Wrap(const std::string& chapters) {
    return "<strings><group><group name=\"texts\">" + chapters + "</group></group></strings>";
}

struct IdCase {
    std::string id;
    TextId parts;
};

TEST(TextId, SplitsFromTheRight) {
    // The last backslash splits off the phrase and the one before it the section; all that remains
    // is the chapter, further backslashes included. Missing parts become default, but a part that
    // is present and empty stays empty, as the section of \p does.
    for (const IdCase& c :
         {IdCase{"p", {"default", "default", "p"}}, IdCase{"s\\p", {"default", "s", "p"}},
          IdCase{"c\\s\\p", {"c", "s", "p"}}, IdCase{"a\\b\\c\\d", {"a\\b", "c", "d"}},
          IdCase{"\\p", {"default", "", "p"}}, IdCase{"", {"default", "default", ""}}}) {
        const TextId parts = SplitTextId(c.id);
        EXPECT_EQ(parts.chapter, c.parts.chapter) << c.id;
        EXPECT_EQ(parts.section, c.parts.section) << c.id;
        EXPECT_EQ(parts.phrase, c.parts.phrase) << c.id;
    }
}

TEST(TextManager, ReadsTheTextDocumentForm) {
    cTextManager& texts = *cTextManager::Instance();
    // The doubled backslash puts the two characters \n into the XML, and the loader turns them
    // into a line break.
    LoadXmlText(texts, Wrap("<group name=\"default\"><group name=\"default\">"
                            "<phrase name=\"title\" text=\"Two\\nlines\"/>"
                            "<phrase/>"
                            "<group><phrase name=\"nested\" text=\"deep\"/></group>"
                            "<other name=\"skipped\" text=\"x\"/>"
                            "</group><group name=\"menu\">"
                            "<phrase name=\"ru\" text=\"\xD0\x94\xD0\xB0\"/>"
                            "</group></group>"
                            "<group name=\"a\\b\"><group name=\"c\">"
                            "<phrase name=\"d\" text=\"four parts\"/></group></group>"));
    EXPECT_EQ(texts.GetText("title"), u"Two\nlines");
    // A phrase without attributes gets def both as its name and as its text.
    EXPECT_EQ(texts.GetText("def"), u"def");
    // The nameless inner group adds no level to the id: its phrase lands in the surrounding
    // section.
    EXPECT_EQ(texts.GetText("nested"), u"deep");
    EXPECT_EQ(texts.GetText("skipped"), u"");
    EXPECT_EQ(texts.GetText("menu\\ru"), u"\u0414\u0430");
    EXPECT_EQ(texts.GetText("a\\b\\c\\d"), u"four parts");
    EXPECT_EQ(texts.GetText("no\\such\\thing"), u"");
    // Comparing addresses shows that failed lookups share one empty text and do not each make
    // their own.
    EXPECT_EQ(&texts.GetText("missing"), &texts.GetText("also\\missing"));
}

TEST(TextManager, LaterDocumentsWinPhraseByPhrase) {
    cTextManager& texts = *cTextManager::Instance();
    const std::string section = "<group name=\"later\"><group name=\"s\">";
    LoadXmlText(texts, Wrap(section + "<phrase name=\"x\" text=\"old\"/>"
                                      "<phrase name=\"y\" text=\"kept\"/></group></group>"));
    // The second document names the same section but only x, so y must survive: sections are
    // merged, not replaced.
    LoadXmlText(texts, Wrap(section + "<phrase name=\"x\" text=\"new\"/></group></group>"));
    EXPECT_EQ(texts.GetText("later\\s\\x"), u"new");
    EXPECT_EQ(texts.GetText("later\\s\\y"), u"kept");
}

TEST(TextManager, DocumentWithoutGroupsAndEmptyHandleChangeNothing) {
    cTextManager& texts = *cTextManager::Instance();
    // This phrase lies outside the group structure, so it belongs to no chapter and is passed
    // over.
    LoadXmlText(texts, "<strings><phrase name=\"loose\" text=\"x\"/></strings>");
    texts.LoadTexts(ResourceHandle<cXmlResource>());
    EXPECT_EQ(texts.GetText("loose"), u"");
}

TEST(TextTable, CompiledFormHasKnownBytes) {
    TextTable table;
    table["c"]["s"]["p"] = u"hi";
    cMemoryStream out;
    WriteTextTable(out, table);
    // Each level starts with its entry count, followed by key and content. The total is 3 x (4 +
    // 5) for the counts and one-letter keys, plus 4 for the text length and 4 for two 16-bit
    // units, thus 35 bytes. The length is given because the zeros would end the string early.
    const std::string expected("\1\0\0\0\1\0\0\0c\1\0\0\0\1\0\0\0s\1\0\0\0\1\0\0\0p\2\0\0\0h\0i\0",
                               35);
    EXPECT_EQ(resource_test::Bytes(out), expected);
}

TEST(TextTable, CompiledFormRoundTripsInAscendingOrder) {
    TextTable table;
    table["z"]["b"]["y"] = u"last";
    table["a"]["b"]["x"] = u"\u0414 first";
    table["a"]["a"]["w"] = u"";
    cMemoryStream stream;
    WriteTextTable(stream, table);
    stream.Seek(0, kSeekBegin);
    // The stale chapter must be gone after the read, or the comparison with the source table
    // fails.
    TextTable back{{"stale", {}}};
    ASSERT_TRUE(ReadTextTable(stream, back));
    EXPECT_EQ(back, table);
    std::string firstChapter;
    // Skipping the four bytes of the chapter count leads to the first key, which is a although z
    // was inserted first.
    stream.Seek(4, kSeekBegin);
    ASSERT_TRUE(ReadString(stream, firstChapter));
    EXPECT_EQ(firstChapter, "a");
}

TEST(TextTable, CutOrOversizedInputFails) {
    TextTable table;
    table["c"]["s"]["p"] = u"hello";
    cMemoryStream stream;
    WriteTextTable(stream, table);
    const std::string bytes = resource_test::Bytes(stream);
    // Every shorter prefix must fail, from no bytes at all to one byte less than the whole, so
    // each count, length and text is cut at some point.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        cMemoryStream part;
        part.Write(bytes.data(), int(cut));
        part.Seek(0, kSeekBegin);
        TextTable back;
        EXPECT_FALSE(ReadTextTable(part, back)) << cut;
    }
    cMemoryStream huge;
    // The count promises over four billion chapters with nothing behind it, so the reader has to
    // fail on the missing data.
    WriteUint32(huge, 0xFFFFFFFF);
    huge.Seek(0, kSeekBegin);
    TextTable back;
    EXPECT_FALSE(ReadTextTable(huge, back));
}

TEST(TextResource, ReadsItsElementAndRoundTripsThroughAPack) {
    // The type has to be registered before a group meets it in a resource description.
    RegisterTextResourceType();
    testing_support::TempDir dir;
    dir.Write("g/texts.resource",
              "<resources><resource name=\"menu_texts\" type=\"text_resource\">"
              "<chapter name=\"menu\"><section name=\"main\">"
              "<phrase name=\"start\" text=\"Start\\nGame\"/><phrase/>"
              "</section></chapter></resource></resources>");
    cResourceGroup group((dir.path() / "g").string());
    ASSERT_EQ(group.GetResources().size(), 1u);
    auto* texts = dynamic_cast<cTextResource*>(group.GetResources()[0]);
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->GetTable().at("menu").at("main").at("start"), u"Start\nGame");
    EXPECT_EQ(texts->GetTable().at("menu").at("main").at("def"), u"def");
    cMemoryStream pack;
    group.WritePack(pack, cArchiver::kDefaultMethod);
    // The same constructor takes a directory above and a pack file here; Write returns the path of
    // the file it made.
    cResourceGroup back(dir.Write("pack", resource_test::Bytes(pack)).string());
    ASSERT_EQ(back.GetResources().size(), 1u);
    auto* loaded = dynamic_cast<cTextResource*>(back.GetResources()[0]);
    ASSERT_NE(loaded, nullptr);
    // A resource from a pack starts with an empty table and fills it in Load, while the one
    // described in XML had its texts without that call.
    EXPECT_TRUE(loaded->GetTable().empty());
    EXPECT_TRUE(loaded->Load());
    EXPECT_EQ(loaded->GetTable(), texts->GetTable());
}

}  // namespace

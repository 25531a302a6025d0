#include "core/xml/xml_document.h"

#include <gtest/gtest.h>

#include "core/files/file_stream.h"
#include "core/log.h"
#include "core/files/memory_stream.h"
#include "core/xml/xml_handler_map.h"
#include "platform/native_path.h"
#include "support/temp_dir.h"

namespace {

std::vector<std::string> g_logLines;

class XmlDocumentTest : public testing::Test {
protected:
    void SetUp() override {
        g_logLines.clear();
        cLog::SetDebugOutput([](const std::string& line) { g_logLines.push_back(line); });
    }
    void TearDown() override { cLog::SetDebugOutput(nullptr); }

    static bool Load(cXmlDocument& document, const std::string& text) {
        cMemoryStream stream;
        stream.Write(text.data(), int(text.size()));
        return document.LoadFile(stream);
    }
};

const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Documents in the writer's own layout read back and write out byte for byte.
TEST_F(XmlDocumentTest, WritersLayoutRoundTrips) {
    const std::string bodies[] = {
        "<config>\n\t<config>\n\t\t<item id=\"video.x\" value=\"0\"/>\n\t</config>\n</config>",
        "<text>Hello world</text>",
        "<a x=\"1\" y=\"two\">\n\t<b/>\n\t<c>inner</c>\n\t<d>\n\t\t<e z=\"\"/>\n\t</d>\n</a>",
        "<a x=\"a&amp;b&quot;c\" nl=\"1&#xD;&#xA;2\"/>",
        "<empty/>",
    };
    for (const std::string& body : bodies) {
        cXmlDocument document;
        ASSERT_TRUE(Load(document, "\xEF\xBB\xBF" + std::string(kDeclaration) + body)) << body;
        EXPECT_EQ(document.ToText(), kDeclaration + body);
    }
    EXPECT_TRUE(g_logLines.empty());
}

TEST_F(XmlDocumentTest, TheTopElementBecomesTheRoot) {
    cXmlDocument document;
    ASSERT_TRUE(
        Load(document, "<scene version=\"2\"><node name=\"a\"/><node name=\"b\"/></scene>"));
    const cXmlNode& root = document.GetRoot();
    EXPECT_EQ(root.name, "scene");
    EXPECT_EQ(GetAttribute(root, "version", ""), "2");
    EXPECT_EQ(GetAttribute(root, "missing", "fallback"), "fallback");
    ASSERT_NE(root.FindChild("node"), nullptr);
    EXPECT_EQ(GetAttribute(*root.FindChild("node"), "name", ""), "a");
    EXPECT_EQ(root.FindChild("node")->GetParent(), &root);
}

TEST_F(XmlDocumentTest, EntitiesAsOurFilesUseThem) {
    struct Case {
        const char* attribute;  // as written in the file
        const char* read;       // the value read
    };
    const Case attributes[] = {
        {"a&amp;b&quot;c", "a&b\"c"},
        {"1&#xD;&#xA;2", "1\n2"},
        {"&lt;b&gt; &apos; &#65;", "&lt;b&gt; &apos; &#65;"},
        {"&amp;amp;", "&"},
        {"&amp;quot;", "\""},
        {"raw\nline", "raw\nline"},
        {"x<y", "x<y"},
    };
    for (const Case& c : attributes) {
        cXmlDocument document;
        ASSERT_TRUE(Load(document, std::string("<a v=\"") + c.attribute + "\"/>")) << c.attribute;
        EXPECT_EQ(GetAttribute(document.GetRoot(), "v", "?"), c.read) << c.attribute;
    }
    const Case texts[] = {
        {"  a &amp; &quot;b&quot;  ", "a & \"b\""},
        {"1&#xD;&#xA;2", "1&#xD;&#xA;2"},
        {"&lt;tag&gt;", "&lt;tag&gt;"},
        {"<![CDATA[&amp; <kept>]]>", "&amp; <kept>"},
    };
    for (const Case& c : texts) {
        cXmlDocument document;
        ASSERT_TRUE(Load(document, std::string("<a>") + c.attribute + "</a>")) << c.attribute;
        EXPECT_EQ(document.GetRoot().value, c.read) << c.attribute;
    }
}

TEST_F(XmlDocumentTest, WriterEscapesAmpersandsQuotesAndLineEnds) {
    cXmlDocument document("a");
    document.GetRoot().AddAttribute("v")->value = "x&y\"z\r\n<>";
    document.GetRoot().AddChild("b")->value = "t&\"";
    EXPECT_EQ(document.ToText(),
              std::string(kDeclaration) +
                  "<a v=\"x&amp;y&quot;z&#xD;&#xA;<>\">\n\t<b>t&amp;&quot;</b>\n</a>");
    cXmlDocument back;
    ASSERT_TRUE(Load(back, document.ToText()));
    EXPECT_EQ(GetAttribute(back.GetRoot(), "v", ""), "x&y\"z\n<>");
}

TEST_F(XmlDocumentTest, NamesCommentsAndQuotesParseAsXml) {
    cXmlDocument document;
    ASSERT_TRUE(Load(document,
                     "<list>\n<item\n id='1'\n/><!--x--><item id=\"2\"/><!-- <item id=\"3\"/> -->"
                     "<!---->\n<item id=\"4\">text<!-- c --></item></list>"));
    std::vector<std::string> ids;
    for (const cXmlNode* item = document.GetRoot().GetFirstChild(); item; item = item->GetNext()) {
        EXPECT_EQ(item->name, "item");
        ids.push_back(GetAttribute(*item, "id", ""));
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "2", "4"}));
    EXPECT_EQ(document.GetRoot().FindChild("item")->GetNext()->GetNext()->value, "text");
}

TEST_F(XmlDocumentTest, ACutFileLoadsAsFarAsItGoes) {
    const std::string cut[] = {
        "<a><b x=\"1\"/>",
        "<a><b x=\"1\"/><c",
        "<a><b x=\"1\"/><c y=\"2",
        "<a><b x=\"1\"/></a",
    };
    for (const std::string& text : cut) {
        cXmlDocument document;
        EXPECT_TRUE(Load(document, text)) << text;
        EXPECT_EQ(document.GetRoot().name, "a") << text;
        ASSERT_NE(document.GetRoot().FindChild("b"), nullptr) << text;
        EXPECT_EQ(GetAttribute(*document.GetRoot().FindChild("b"), "x", ""), "1") << text;
    }
    cXmlDocument empty("kept");
    EXPECT_TRUE(Load(empty, "  \n"));
    EXPECT_EQ(empty.GetRoot().GetFirstChild(), nullptr);
    EXPECT_TRUE(g_logLines.empty());
}

TEST_F(XmlDocumentTest, BrokenFilesGiveAnEmptyRootAndOneWarning) {
    struct Case {
        const char* text;
        const char* place;
    };
    const Case cases[] = {
        {"<a>\n  <b></c>\n</a>", "line 2, column 8"},
        {"<a/></b>", "line 1, column 7"},
        {"<a><b/></a></a>", "line 1, column 14"},
        {"junk", "line 1"},
        {"<a x=1/>", "line 1"},
        {"<a>\n<b>text</a>", "line 2, column 10"},
    };
    for (const Case& c : cases) {
        g_logLines.clear();
        cXmlDocument document("previous");
        document.GetRoot().AddAttribute("stale");
        document.GetRoot().AddChild("stale");
        EXPECT_FALSE(Load(document, c.text)) << c.text;
        EXPECT_EQ(document.GetRoot().name, "previous");
        EXPECT_EQ(document.GetRoot().GetFirstChild(), nullptr) << c.text;
        EXPECT_EQ(document.GetRoot().GetFirstAttribute(), nullptr) << c.text;
        ASSERT_EQ(g_logLines.size(), 1u) << c.text;
        EXPECT_EQ(g_logLines[0].rfind("Warning: XML file (memory) does not parse", 0), 0u);
        EXPECT_NE(g_logLines[0].find(c.place), std::string::npos) << g_logLines[0];
    }
}

TEST_F(XmlDocumentTest, TheWarningNamesTheFile) {
    testing_support::TempDir dir;
    dir.Write("broken.xml", "<a></b>");
    const std::string path = platform::ToProgramPath((dir.path() / "broken.xml").string());
    cFileStream file(path, kOpenExisting, kAccessRead, kShareRead);
    cXmlDocument document(file);
    ASSERT_EQ(g_logLines.size(), 1u);
    // As the system spells the path, so the player can find the file.
    EXPECT_NE(g_logLines[0].find("XML file " + (dir.path() / "broken.xml").string() +
                                 " does not parse"),
              std::string::npos)
        << g_logLines[0];
}

TEST_F(XmlDocumentTest, ADocumentNestedTooDeeplyIsRefused) {
    std::string text;
    for (int i = 0; i < 5000; ++i) text += "<n>";
    cXmlDocument document;
    EXPECT_FALSE(Load(document, text));
    EXPECT_EQ(document.GetRoot().GetFirstChild(), nullptr);
    ASSERT_EQ(g_logLines.size(), 1u);
    EXPECT_NE(g_logLines[0].find("nested too deeply"), std::string::npos);
}

TEST_F(XmlDocumentTest, ASecondTopElementRenamesTheTop) {
    cXmlDocument document;
    ASSERT_TRUE(Load(document, "<a x=\"1\"/><b y=\"2\"><c/></b>"));
    EXPECT_EQ(document.GetRoot().name, "b");
    EXPECT_EQ(GetAttribute(document.GetRoot(), "x", ""), "1");
    EXPECT_EQ(GetAttribute(document.GetRoot(), "y", ""), "2");
    EXPECT_NE(document.GetRoot().FindChild("c"), nullptr);
}

TEST_F(XmlDocumentTest, LoadStartsAtThePositionAndLoadFileAtTheStart) {
    const std::string text = "<a/><b/>";
    cMemoryStream stream;
    stream.Write(text.data(), int(text.size()));
    stream.Seek(4, kSeekBegin);
    cXmlDocument document;
    ASSERT_TRUE(document.Load(stream));
    EXPECT_EQ(document.GetRoot().name, "b");
    stream.Seek(4, kSeekBegin);
    ASSERT_TRUE(document.LoadFile(stream));
    EXPECT_EQ(document.GetRoot().name, "b");  // "a" then "b": the second top element renames
}

TEST_F(XmlDocumentTest, SaveCutsTheOutputFirst) {
    cMemoryStream stream;
    stream.Write(std::string(500, 'x').data(), 500);
    cXmlDocument document("r");
    EXPECT_TRUE(document.Save(stream));
    EXPECT_EQ(std::string(stream.GetData(), size_t(stream.GetSize())),
              std::string(kDeclaration) + "<r/>");
}

std::vector<std::string> g_handled;

void RememberItem(cXmlNode* node) {
    g_handled.push_back("item:" + GetAttribute(*node, "id", ""));
}
void RememberFont(cXmlNode* node) {
    g_handled.push_back("font");
}

TEST_F(XmlDocumentTest, HandlersByElementName) {
    cXmlDocument document;
    ASSERT_TRUE(Load(document, "<r><item id=\"1\"/><skip/><font/><item id=\"2\"/></r>"));
    XmlHandlerMap handlers;
    handlers.SetHandler("item", MakeDelegate(&RememberFont));
    handlers.SetHandler("item", MakeDelegate(&RememberItem));
    handlers.SetHandler("font", MakeDelegate(&RememberFont));
    g_handled.clear();
    handlers.DispatchChildren(document);
    EXPECT_EQ(g_handled, (std::vector<std::string>{"item:1", "font", "item:2"}));
    g_handled.clear();
    handlers.DispatchSiblings(document.GetRoot().FindChild("font"));
    EXPECT_EQ(g_handled, (std::vector<std::string>{"font", "item:2"}));
}

}  // namespace

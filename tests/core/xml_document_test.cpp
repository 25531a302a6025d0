/*
 * Loads XML texts into cXmlDocument, mostly from memory, and checks the resulting tree, the text
 * written back and the log. Three outcomes are kept apart: a whole text loads, a text that simply
 * stops loads as far as it goes and is marked as cut short, and a broken one is refused with an
 * empty root and one warning. The fixture gathers log lines in a global list, which lets the tests
 * count warnings. The last test sends elements to handlers by name, and the handlers note their
 * calls in a second global list.
 */
#include "core/xml/xml_document.h"

#include <gtest/gtest.h>

#include "core/files/file_stream.h"
#include "core/files/memory_stream.h"
#include "core/log.h"
#include "core/xml/xml_handler_map.h"
#include "platform/native_path.h"
#include "support/temp_dir.h"
#include "xml_describe.h"

namespace {

// Filled by the log callback that SetUp installs. The tables that count warnings clear it before
// every row, so a count belongs to one document.
std::vector<std::string> g_logLines;

class XmlDocumentTest : public testing::Test {
protected:
    void SetUp() override {
        g_logLines.clear();
        cLog::SetDebugOutput([](const std::string& line) { g_logLines.push_back(line); });
    }
    // The callback is set on cLog itself, not on this fixture, so it has to be taken off before
    // other tests log.
    void TearDown() override { cLog::SetDebugOutput(nullptr); }

    // No seek is needed after the write, as LoadFile starts at the beginning whatever the
    // position. The stream is gone when this returns, so the document must not depend on it
    // afterwards.
    static bool Load(cXmlDocument& document, const std::string& text) {
        cMemoryStream stream;
        stream.Write(text.data(), int(text.size()));
        return document.LoadFile(stream);
    }
};

// The writer puts this line before the root, with its line feed, and adds no line feed after the
// root.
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
        // The byte-order mark is accepted on reading but not written, so the expected text below
        // starts at the declaration.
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
    // Children point to the document's own root node, so the address is compared and not just the
    // name.
    EXPECT_EQ(root.FindChild("node")->GetParent(), &root);
}

TEST_F(XmlDocumentTest, WriterEscapesAmpersandsQuotesAndLineEnds) {
    cXmlDocument document("a");
    // A carriage return is written raw, while a line feed becomes "&#xD;&#xA;". Reading turns
    // "&#xD;" into a line feed and drops "&#xA;", so "\r\n" comes back unchanged.
    document.GetRoot().AddAttribute("v")->value = "x&y\"z\r\n<>";
    // In text "<" is written as "&lt;", though an attribute keeps it as it is; ">" stays plain in
    // both.
    document.GetRoot().AddChild("b")->value = "t&\"<>\n";
    EXPECT_EQ(document.ToText(), std::string(kDeclaration) +
                                     "<a v=\"x&amp;y&quot;z\r&#xD;&#xA;<>\">\n"
                                     "\t<b>t&amp;&quot;&lt;>&#xD;&#xA;</b>\n</a>");
    cXmlDocument back;
    ASSERT_TRUE(Load(back, document.ToText()));
    EXPECT_EQ(GetAttribute(back.GetRoot(), "v", ""), "x&y\"z\r\n<>");
    // The final line feed survives because text is trimmed before its entities are decoded, and at
    // that moment it is still "&#xD;&#xA;".
    EXPECT_EQ(back.GetRoot().FindChild("b")->value, "t&\"<>\n");
}

// Documents and the tree each gives (see xml_describe.h), or FAIL for an empty root and a
// warning.
TEST_F(XmlDocumentTest, DocumentsAndTheirTrees) {
    struct Case {
        // A std::string and not a plain pointer, because the UTF-16 row holds zero bytes and
        // passes its length of 10.
        std::string text;
        std::string tree;
    };
    const std::string kFail = "FAIL";
    // The value search runs to the next double quote, wherever that is. In <a v='1' w="2"/> it
    // passes over '1' and w=, so v gets 2 and w is lost. In <r><a x=1/><b y="2"/></r> it runs
    // through the start of b, so x gets 2 and no b appears.
    const Case cases[] = {
        // The declaration, the byte-order mark, comments.
        {"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r a=\"1\"/>", "r(a=1)"},
        {"<?xml version=\"1.0\"?>", "previous"},
        {"<a/>\xEF\xBB\xBF<b/>", "b"},
        {"<r><!--x--><b/><!-- y --><c/></r>", "r[b c]"},
        {"<r><!-- a -- b > c --><c/><!----></r>", "r[c]"},
        {"<r><!-- <b/> -->\n<c/></r>", "r[c]"},
        {"<r><!-- cut <b/>", "r"},
        // Names: a line feed stays in the name; a digit or '-' may start one.
        {"<item\n id=\"1\"/>", "item\n(id=1)"},
        {"<a\nb=\"1\"/>", kFail},
        {"<1a -b=\"2\"/>", "1a(-b=2)"},
        {"<r><x.y:z/></r>", "r[x.y:z]"},
        // Attributes: no blank needed between them, a blank before "/>", duplicates kept,
        // only double quotes delimit and whatever comes before the first is skipped.
        {"<a x=\"1\"y=\"2\"/>", "a(x=1 y=2)"},
        {"<config><config><item id=\"log\" value=\"true\" / ></config></config>",
         "config[config[item(id=log value=true)]]"},
        {"<a x=\"1\" x=\"2\"/>", "a(x=1 x=2)"},
        {"<a v='1' w=\"2\"/>", "a(v=2)"},
        {"<r><a x=1/><b y=\"2\"/></r>", "r[a(x=2)]"},
        {"<a x = \"1\" />", "a(x=1)"},
        {"<a y>", kFail},
        {"<a =\"1\"/>", kFail},
        {"<a x=\"1\"/ x>", kFail},
        // Attribute values keep their bytes, with our entities decoded once.
        {"<a v=\"a&amp;b&quot;c\"/>", "a(v=a&b\"c)"},
        {"<a v=\"1&#xD;&#xA;2\"/>", "a(v=1\n2)"},
        {"<a v=\"&lt;b&gt; &apos; &#65; x<y\"/>", "a(v=&lt;b&gt; &apos; &#65; x<y)"},
        {"<a v=\"&amp;amp;\"/>", "a(v=&amp;)"},
        {"<a v=\" raw\nline\t\"/>", "a(v= raw\nline\t)"},
        // Text: before the first child only, trimmed, then decoded.
        {"<a>  x &amp; &quot;y&quot; &lt;z  </a>", "a'x & \"y\" <z'"},
        {"<a>1 > 0\n</a>", "a'1 > 0'"},
        {"<a>1&#xD;&#xA;2</a>", "a'1\n2'"},
        {"<a>&#32;x&#13;</a>", "a' x\r'"},
        {"<a>text<b/></a>", "a'text'[b]"},
        {"<a><b/>text</a>", kFail},
        {"<a><b/>x<c/></a>", kFail},
        {"<a><![CDATA[x]]></a>", kFail},
        // Outside the top element.
        {"<a/>junk", kFail},
        {"junk<a/>", kFail},
        {"<!DOCTYPE a><a/>", kFail},
        {"<?xml-stylesheet href=\"s\"?><a/>", kFail},
        {"<a><?pi x?></a>", kFail},
        {std::string("\xFF\xFE<\0a\0/\0>\0", 10), kFail},
        // Closing tags.
        {"<a></b>", kFail},
        {"<a></a >", "a"},
        {"<a><b></b junk></a>", "a[b]"},
        {"</x>", kFail},
        {"<a/></a>", kFail},
        {"<a><b/></a></a>", kFail},
        // A second top element renames the top and adds to it.
        {"<a x=\"1\"/><b y=\"2\"><c/></b>", "b(x=1 y=2)[c]"},
        {"<a>x</a><b>y</b>", "b'y'"},
        // A cut file reads as far as it goes.
        {"<r><a w=\"ab", "r[a(w=ab)]"},
        {"<r><a w=\"a", "r[a(w=a)]"},
        {"<a y", "a(y=)"},
        {"<a y=", "a(y=)"},
        {"<a><b x=\"1\"/><c", "a[b(x=1) c]"},
        {"<a><b x=\"1\"/></a", "a[b(x=1)]"},
        {"<a>te", "a'te'"},
        {"<a/", "a"},
        // No element at all: the root keeps its name.
        {"<", "previous"},
        {"", "previous"},
        {" \n\t", "previous"},
    };
    for (const Case& c : cases) {
        g_logLines.clear();
        // The starting name shows up in the result where the text has no element, which tells
        // "root left alone" from "root renamed".
        cXmlDocument document("previous");
        const bool loaded = Load(document, c.text);
        EXPECT_EQ(loaded ? testing_support::DescribeXml(document.GetRoot()) : kFail, c.tree)
            << c.text;
        // A cut text counts as loaded here, so it must not warn; a refused one must warn exactly
        // once.
        EXPECT_EQ(g_logLines.size(), loaded ? 0u : 1u) << c.text;
    }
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
        // Loading succeeds for cut texts, so IsCutShort is how a caller can tell them from whole
        // ones.
        EXPECT_TRUE(document.IsCutShort()) << text;
        EXPECT_EQ(document.GetRoot().name, "a") << text;
        ASSERT_NE(document.GetRoot().FindChild("b"), nullptr) << text;
        EXPECT_EQ(GetAttribute(*document.GetRoot().FindChild("b"), "x", ""), "1") << text;
    }
    cXmlDocument empty("kept");
    // Blank text leaves no element open and therefore does not count as cut.
    EXPECT_TRUE(Load(empty, "  \n"));
    EXPECT_EQ(empty.GetRoot().GetFirstChild(), nullptr);
    EXPECT_FALSE(empty.IsCutShort());
    EXPECT_TRUE(g_logLines.empty());
    // A whole file loaded after a cut one is whole again.
    cXmlDocument reused;
    EXPECT_TRUE(Load(reused, cut[0]));
    // The same document is used again on purpose: the mark left by the first load must be reset by
    // the second.
    EXPECT_TRUE(Load(reused, cut[0] + "</a>"));
    EXPECT_FALSE(reused.IsCutShort());
}

// Wherever a good file is cut (inside a value, a name, a closing tag, a comment), what comes
// before the cut loads: the elements read so far are there, and the document tells that it
// was cut.
TEST_F(XmlDocumentTest, EveryCutOfAGoodFileLoads) {
    const std::string text =
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<scene name=\"location\">\n"
        "\t<!-- the first group -->\n\t<node name=\"group_1\" tip=\"A &quot;rusty&quot; key\">\n"
        "\t\t<text>Hidden &amp; found</text>\n\t\t<leaf a=\"1\"b=\"2\" / >\n\t</node>\n</scene>";
    // The size is the number of bytes kept. It starts at 3 so that the byte-order mark is whole in
    // every cut.
    for (size_t size = 3; size <= text.size(); ++size) {
        cXmlDocument document;
        ASSERT_TRUE(Load(document, text.substr(0, size))) << text.substr(0, size);
        // Whole only where nothing is begun and left open: just after the declaration.
        const bool inDeclaration = size > 3 && size < text.find("?>") + 2;
        // True from the moment the "<" of the scene tag is in the text until its last byte is. In
        // between, an element is open at every cut, even where the cut falls between two complete
        // tags.
        const bool inScene = size > text.find("<scene") && size < text.size();
        EXPECT_EQ(document.IsCutShort(), inDeclaration || inScene) << text.substr(0, size);
        const cXmlNode* node = document.GetRoot().FindChild("node");
        // One byte of "<text>" being present means that the start tag of node is complete, so the
        // node must exist. The lookups further down rely on this check having passed.
        if (size > text.find("<text>")) {
            ASSERT_NE(node, nullptr) << text.substr(0, size);
        }
        // By now the tip attribute and the "&amp;" of the text are complete, so both can be
        // compared decoded. The first 8 characters are "Hidden &"; what follows depends on the
        // cut.
        if (size > text.find("found")) {
            EXPECT_EQ(GetAttribute(*node, "tip", ""), "A \"rusty\" key");
            EXPECT_EQ(node->FindChild("text")->value.substr(0, 8), "Hidden &");
        }
    }
    EXPECT_TRUE(g_logLines.empty());
}

TEST_F(XmlDocumentTest, BrokenFilesGiveAnEmptyRootAndOneWarning) {
    struct Case {
        const char* text;
        const char* place;
    };
    // Lines and columns count from 1. For a wrong closing tag the place is the first letter of its
    // name: in "  <b></c>" the "c" is the eighth character. In <a x/> it is the "/" found where
    // the value was expected.
    const Case cases[] = {
        {"<a>\n  <b></c>\n</a>", "line 2, column 8"},
        {"<a/></b>", "line 1, column 7"},
        {"<a><b/></a></a>", "line 1, column 14"},
        {"junk", "line 1"},
        {"<a x/>", "line 1, column 5"},
        {"<a>\n<b>text</a>", "line 2, column 10"},
    };
    for (const Case& c : cases) {
        g_logLines.clear();
        cXmlDocument document("previous");
        // Content from before the load, to show that a failure empties the root of attributes and
        // children while its name stays.
        document.GetRoot().AddAttribute("stale");
        document.GetRoot().AddChild("stale");
        EXPECT_FALSE(Load(document, c.text)) << c.text;
        EXPECT_EQ(document.GetRoot().name, "previous");
        EXPECT_EQ(document.GetRoot().GetFirstChild(), nullptr) << c.text;
        EXPECT_EQ(document.GetRoot().GetFirstAttribute(), nullptr) << c.text;
        ASSERT_EQ(g_logLines.size(), 1u) << c.text;
        // Searching backwards from position 0 can match only there, so this checks how the line
        // begins. A stream without a file is named "(memory)".
        EXPECT_EQ(g_logLines[0].rfind("Warning: XML file (memory) does not parse", 0), 0u);
        EXPECT_NE(g_logLines[0].find(c.place), std::string::npos) << g_logLines[0];
    }
}

// The root's name from the first load pointed into that load's text, which the second frees.
TEST_F(XmlDocumentTest, AFailedLoadKeepsTheNameReadBefore) {
    cXmlDocument document;
    ASSERT_TRUE(Load(document, "<first a=\"1\"><b/></first>"));
    EXPECT_FALSE(Load(document, "<a></b>"));
    EXPECT_EQ(document.GetRoot().name, "first");
    EXPECT_EQ(document.GetRoot().GetFirstChild(), nullptr);
    // A refused load does not spoil the document: the next good one fills it and renames the root
    // as usual.
    ASSERT_TRUE(Load(document, "<second/>"));
    EXPECT_EQ(document.GetRoot().name, "second");
}

// Nothing names the root: it keeps the name it had, so what Save writes loads again.
TEST_F(XmlDocumentTest, TextWithoutAnElementKeepsTheRootsName) {
    const char* const texts[] = {"", "<!-- only a comment -->", "<?xml version=\"1.0\"?>",
                                 "\xEF\xBB\xBF  \n"};
    for (const char* text : texts) {
        cXmlDocument document;
        ASSERT_TRUE(Load(document, "<first a=\"1\">value<b/></first>"));
        ASSERT_TRUE(Load(document, text)) << text;
        EXPECT_EQ(document.GetRoot().name, "first") << text;
        EXPECT_EQ(document.GetRoot().GetFirstChild(), nullptr) << text;
        EXPECT_EQ(document.GetRoot().GetFirstAttribute(), nullptr) << text;
        // The attribute, the text and the child of the first load are all gone, which leaves a
        // bare element under the old name.
        EXPECT_EQ(document.ToText(), std::string(kDeclaration) + "<first/>") << text;
        // Starts under another name, so that "first" can come only from the text just written.
        cXmlDocument again("other");
        EXPECT_TRUE(Load(again, document.ToText()));
        EXPECT_EQ(again.GetRoot().name, "first");
    }
    EXPECT_TRUE(g_logLines.empty());
}

TEST_F(XmlDocumentTest, TheWarningNamesTheFile) {
    testing_support::TempDir dir;
    dir.Write("broken.xml", "<a></b>");
    // The stream is opened with the program's form of the path, while the warning is expected to
    // hold the system's form, hence the two spellings in this test.
    const std::string path = platform::ToProgramPath((dir.path() / "broken.xml").string());
    cFileStream file(path, kOpenExisting, kAccessRead, kShareRead);
    // This constructor loads at once, so the warning is already logged on the next line.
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
    // None of the elements is closed, which alone would make this a cut text that loads. The
    // refusal therefore comes from the depth, and the part already read is dropped as for other
    // broken texts.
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
    // The attributes of both top elements end up on the one root: x from "a" and y from "b".
    EXPECT_EQ(GetAttribute(document.GetRoot(), "x", ""), "1");
    EXPECT_EQ(GetAttribute(document.GetRoot(), "y", ""), "2");
    EXPECT_NE(document.GetRoot().FindChild("c"), nullptr);
}

TEST_F(XmlDocumentTest, LoadStartsAtThePositionAndLoadFileAtTheStart) {
    const std::string text = "<a/><b/>";
    cMemoryStream stream;
    stream.Write(text.data(), int(text.size()));
    // "<a/>" is 4 bytes long, so Load sees just "<b/>", while LoadFile below goes back and reads
    // both elements.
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
    // Longer than the document about to be saved, so without the cut the rest of these bytes would
    // follow "<r/>".
    stream.Write(std::string(500, 'x').data(), 500);
    cXmlDocument document("r");
    EXPECT_TRUE(document.Save(stream));
    // Built from the pointer and the size, as the stream's data need not end in a zero byte.
    EXPECT_EQ(std::string(stream.GetData(), size_t(stream.GetSize())),
              std::string(kDeclaration) + "<r/>");
}

// Global because the handlers are free functions and have no object to keep their calls in. It is
// cleared before each dispatch.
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
    // The second handler for "item" replaces the first. If the first had stayed, the items would
    // be noted as "font".
    handlers.SetHandler("item", MakeDelegate(&RememberItem));
    handlers.SetHandler("font", MakeDelegate(&RememberFont));
    g_handled.clear();
    // Visits the children of the root in document order; "skip" has no handler and is passed over.
    handlers.DispatchChildren(document);
    EXPECT_EQ(g_handled, (std::vector<std::string>{"item:1", "font", "item:2"}));
    g_handled.clear();
    // Starts with the given node itself and goes on to the siblings after it, so the item before
    // "font" is not handled again.
    handlers.DispatchSiblings(document.GetRoot().FindChild("font"));
    EXPECT_EQ(g_handled, (std::vector<std::string>{"font", "item:2"}));
}

}  // namespace

// What the writer writes, the reader reads back equal; and on the XML both a standard reader
// and ours accept alike, ours builds the same tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "core/files/memory_stream.h"
#include "core/random.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_entities.h"
#include "xml_describe.h"

namespace {

// Random text over the bytes that escaping, decoding and trimming care about, where decoded
// bytes could build new entities.
std::string RandomText(int length) {
    static const std::string pieces[] = {
        "&", "amp;", "quot;", "lt;", "#xA;", "#xD;", "#13;",    "\"",       "<", ">",
        "'", "\n",   "\r",    "\t",  " ",    "x",    {"\0", 1}, "\xC3\xA9", ";", "-->"};
    std::string text;
    for (int i = 0; i < length; ++i) text += pieces[Rand() % int(std::size(pieces))];
    return text;
}

// Names may hold any byte but blanks and the bytes that end a name, and line feeds and
// carriage returns inside; "!" and "?" would start a comment or a declaration.
std::string RandomName() {
    static const char first[] = "abcXYZ019_-.:\xC3\xA9";
    static const char later[] = "abcXYZ019_-.:\xC3\xA9\n\r!?;&'";
    std::string name(1, first[Rand() % (sizeof first - 1)]);
    for (int i = Rand() % 6; i > 0; --i) name += later[Rand() % (sizeof later - 1)];
    return name;
}

void AddRandomContent(cXmlNode& element, int depth) {
    for (int i = Rand() % 4; i > 0; --i)
        element.AddAttribute(RandomName())->value = RandomText(Rand() % 8);
    if (Rand() % 2) element.value = RandomText(Rand() % 8);
    if (depth >= 4) return;
    for (int i = Rand() % 4; i > 0; --i) {
        cXmlNode* child = new cXmlNode(RandomName());
        element.AddChildNode(child);
        AddRandomContent(*child, depth + 1);
    }
}

bool Load(cXmlDocument& document, const std::string& text) {
    cMemoryStream stream;
    stream.Write(text.data(), int(text.size()));
    return document.LoadFile(stream);
}

TEST(XmlRoundTripTest, AnEscapedAttributeValueDecodesBackEqual) {
    SeedRandom(7);
    for (int round = 0; round < 20000; ++round) {
        const std::string value = RandomText(Rand() % 16);
        std::string written;
        xml_entities::AppendAttribute(value, written);
        ASSERT_EQ(written.find('"'), std::string::npos) << written;
        written.resize(xml_entities::DecodeAttribute(written.data(), written.size()));
        ASSERT_EQ(written, value);
    }
}

TEST(XmlRoundTripTest, ASavedTreeLoadsBackEqual) {
    SeedRandom(11);
    for (int round = 0; round < 2000; ++round) {
        cXmlDocument document(RandomName());
        AddRandomContent(document.GetRoot(), 0);
        const std::string text = document.ToText();
        cXmlDocument back;
        ASSERT_TRUE(Load(back, text)) << text;
        ASSERT_EQ(testing_support::DescribeXml(back.GetRoot()),
                  testing_support::DescribeXml(document.GetRoot()))
            << text;
        ASSERT_EQ(back.ToText(), text);
    }
}

// XML that a standard reader takes the same way: names of letters, digits and '_',
// attribute values and texts of letters, blanks and the two entities both decode, text only
// before the first child.
std::string RandomPlainText() {
    static const char* const pieces[] = {"a", "b",     "Z",      "0", " ",
                                         "_", "&amp;", "&quot;", ".", "\xC3\xA9"};
    std::string text;
    for (int i = Rand() % 6; i > 0; --i) text += pieces[Rand() % int(std::size(pieces))];
    return text;
}

std::string RandomPlainName() {
    static const char letters[] = "abcxyz_";
    std::string name;
    for (int i = 1 + Rand() % 4; i > 0; --i) name += letters[Rand() % (sizeof letters - 1)];
    return name;
}

std::string Blanks() {
    static const char* const blanks[] = {"", " ", "\n", "\t\t", "\r\n  "};
    return blanks[Rand() % int(std::size(blanks))];
}

// Only these may follow a name: a line feed or a carriage return would join it.
std::string Spaces() {
    static const char* const spaces[] = {"", " ", "\t", "  \t"};
    return spaces[Rand() % int(std::size(spaces))];
}

void WritePlainElement(int depth, std::string& out) {
    const std::string name = RandomPlainName();
    out += "<" + name;
    for (int i = Rand() % 3; i > 0; --i) {
        out += " " + Blanks() + RandomPlainName() + Spaces() + "=" + Blanks() + "\"" +
               RandomPlainText() + "\"";
    }
    out += Rand() % 2 ? Spaces() : " " + Blanks();
    const int children = depth < 4 ? Rand() % 3 : 0;
    if (children == 0 && Rand() % 2) {
        out += "/>";
        return;
    }
    out += ">" + Blanks() + RandomPlainText() + Blanks();
    for (int i = 0; i < children; ++i) {
        if (Rand() % 4 == 0) out += "<!-- " + RandomPlainText() + " -->" + Blanks();
        WritePlainElement(depth + 1, out);
        out += Blanks();
    }
    out += "</" + name + Spaces() + ">";
}

// Our description of the tree a standard reader builds: texts trimmed as ours trims them.
std::string DescribeReference(const pugi::xml_node& element) {
    cXmlNode copy(element.name());
    for (const pugi::xml_attribute& attribute : element.attributes())
        copy.AddAttribute(attribute.name())->value = attribute.value();
    std::string children;
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() == pugi::node_pcdata) copy.value = child.value();
        if (child.type() != pugi::node_element) continue;
        children += (children.empty() ? "" : " ") + DescribeReference(child);
    }
    const std::string self = testing_support::DescribeXml(copy);
    return children.empty() ? self : self + "[" + children + "]";
}

TEST(XmlRoundTripTest, PlainXmlReadsAsAStandardReaderReadsIt) {
    SeedRandom(13);
    for (int round = 0; round < 3000; ++round) {
        std::string text =
            Rand() % 2 ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + Blanks() : "";
        WritePlainElement(0, text);
        pugi::xml_document reference;
        ASSERT_TRUE(
            reference.load_string(text.c_str(), pugi::parse_default | pugi::parse_trim_pcdata))
            << text;
        cXmlDocument document;
        ASSERT_TRUE(Load(document, text)) << text;
        ASSERT_EQ(testing_support::DescribeXml(document.GetRoot()),
                  DescribeReference(reference.document_element()))
            << text;
    }
}

// The files the game reads keep to the XML both readers take alike.
TEST(XmlRoundTripTest, TheSampleGamesFilesReadAsAStandardReaderReadsThem) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             std::filesystem::path(GAME_SOURCE_DIR) / "demo")) {
        if (entry.path().extension() != ".xml") continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        const std::string text = bytes.str();
        pugi::xml_document reference;
        ASSERT_TRUE(
            reference.load_string(text.c_str(), pugi::parse_default | pugi::parse_trim_pcdata))
            << entry.path();
        cXmlDocument document;
        ASSERT_TRUE(Load(document, text)) << entry.path();
        EXPECT_FALSE(document.IsCutShort()) << entry.path();
        EXPECT_EQ(testing_support::DescribeXml(document.GetRoot()),
                  DescribeReference(reference.document_element()))
            << entry.path();
        ++files;
    }
    EXPECT_GT(files, 10);
}

}  // namespace

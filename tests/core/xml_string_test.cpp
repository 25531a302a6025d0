/*
 * Checks the string type that holds node names and values. It has to stand in for std::string in
 * comparisons, joins, map keys and streams, and it may point into the text of a loaded document.
 * The later tests therefore copy, move or swap strings and whole nodes out of a document, destroy
 * that document, and only then read what was taken.
 */
#include "core/xml/xml_string.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>

#include "core/files/memory_stream.h"
#include "core/xml/xml_document.h"

namespace {

// The parameter type makes a node's value convert to std::string implicitly at the call.
std::string TakesString(const std::string& text) {
    return text;
}

// Names and values read as the std::string fields they used to be.
TEST(XmlStringTest, ReadsLikeAString) {
    cXmlNode node("item");
    node.value = std::string("some value");
    EXPECT_TRUE(node.name == "item");
    EXPECT_TRUE("item" == node.name);
    EXPECT_TRUE(node.name != std::string("other"));
    EXPECT_TRUE(node.name < "j");
    EXPECT_EQ(TakesString(node.value), "some value");
    const std::string copy = node.value;
    EXPECT_EQ(copy + "!", "some value!");
    EXPECT_EQ(node.value + "!", "some value!");
    EXPECT_EQ("<" + node.name + ">", "<item>");
    std::string joined = "a ";
    joined += node.name;
    EXPECT_EQ(joined, "a item");
    std::map<std::string, int> table;
    table[node.name] = 1;
    EXPECT_EQ(table.count("item"), 1u);
    EXPECT_STREQ(node.value.c_str(), "some value");
    EXPECT_EQ(node.value.size(), 10u);
    EXPECT_EQ(node.value.find("value"), 5u);
    EXPECT_EQ(node.value.substr(5), "value");
    std::ostringstream out;
    out << node.name;
    EXPECT_EQ(out.str(), "item");
    EXPECT_TRUE(cXmlNode("").name.empty());
    EXPECT_STREQ(cXmlNode("").name.c_str(), "");
}

TEST(XmlStringTest, AssignmentCopiesAndMayTakeFromItself) {
    cXmlString text("abcdef");
    // The view points into the string being assigned, so the assignment must not lose those bytes
    // before it has copied them.
    text = text.view().substr(2);
    EXPECT_EQ(text, "cdef");
    cXmlString other = text;
    // Changing the source afterwards shows that the copy doesn't share its contents.
    text = "x";
    EXPECT_EQ(other, "cdef");
    cXmlString moved = std::move(other);
    EXPECT_EQ(moved, "cdef");
    // A moved-from string is left empty, which this type promises beyond what std::string does.
    EXPECT_TRUE(other.empty());
}

// A loaded name points into its document's text; a copy of it outlives the document.
TEST(XmlStringTest, ACopyOutlivesItsDocument) {
    std::string kept;
    cXmlString copied;
    {
        auto document = std::make_unique<cXmlDocument>();
        cMemoryStream stream;
        const std::string text = "<a name=\"loaded value\"/>";
        stream.Write(text.data(), int(text.size()));
        ASSERT_TRUE(document->LoadFile(stream));
        kept = document->GetRoot().FindAttribute("name")->value;
        // Unlike the std::string above, this copy has the same type as its source, so it must take
        // its own bytes rather than the pointer.
        copied = document->GetRoot().FindAttribute("name")->value;
        // A space followed the one-letter name in the loaded text, yet the name reads as
        // terminated there.
        EXPECT_EQ(document->GetRoot().name.c_str()[1], '\0');
    }
    EXPECT_EQ(kept, "loaded value");
    EXPECT_EQ(copied, "loaded value");
}

// The stream ends with this function, so the returned document can't depend on it.
std::unique_ptr<cXmlDocument> Loaded(const std::string& text) {
    auto document = std::make_unique<cXmlDocument>();
    cMemoryStream stream;
    stream.Write(text.data(), int(text.size()));
    EXPECT_TRUE(document->LoadFile(stream));
    return document;
}

// Whatever moves loaded strings out of a document leaves nothing pointing into its text:
// the address sanitizer reports any read of the freed text.
TEST(XmlStringTest, MovedAndSwappedStringsOutliveTheirDocument) {
    auto document = Loaded("<top key=\"attribute value\"><child>child text</child></top>");
    cXmlNode& top = document->GetRoot();
    cXmlString moved = std::move(top.name);
    cXmlString assigned("x");
    // Covers move assignment over a string that already has contents, where the line before covers
    // move construction.
    assigned = std::move(top.FindAttribute("key")->value);
    cXmlString swapped("own");
    swap(swapped, top.FindChild("child")->value);
    cXmlString& swappedIn = top.FindChild("child")->value;
    EXPECT_EQ(swappedIn, "own");
    // The name is taken last, because the lookups above still need it to find the attribute.
    cXmlString emptied = std::move(top.FindAttribute("key")->name);
    // The document goes before any check, so each string below must hold its bytes by itself.
    document.reset();
    EXPECT_EQ(moved, "top");
    EXPECT_EQ(assigned, "attribute value");
    EXPECT_EQ(swapped, "child text");
    EXPECT_STREQ(swapped.c_str(), "child text");
    EXPECT_EQ(emptied, "key");
}

// Trees swapped between documents, at the root or below it, outlive the document they were
// read from, on both sides of the swap.
TEST(XmlStringTest, NodesSwappedBetweenDocumentsOutliveTheirDocument) {
    // Describes a node, its attributes and one level of children, so the root case reads "one= a:1
    // {inner=}" and leaves out "deep".
    const auto describe = [](const cXmlNode& node) {
        std::string text = node.name + "=" + node.value;
        for (const cXmlNode* a = node.GetFirstAttribute(); a; a = a->GetNext())
            text += " " + a->name + ":" + a->value;
        for (const cXmlNode* c = node.GetFirstChild(); c; c = c->GetNext())
            text += " {" + c->name + "=" + c->value + "}";
        return text;
    };
    for (bool belowTheRoot : {false, true}) {
        auto first = Loaded("<one a=\"1\"><inner b=\"2\"><deep>d</deep></inner></one>");
        auto second = Loaded("<two c=\"3\">text<leaf/></two>");
        cXmlNode& mine = belowTheRoot ? *first->GetRoot().FindChild("inner") : first->GetRoot();
        // The second document's root now holds the tree read by the first, either whole or from
        // "inner" down.
        mine.Swap(second->GetRoot());
        first.reset();
        const std::string expected = belowTheRoot ? "inner= b:2 {deep=d}" : "one= a:1 {inner=}";
        EXPECT_EQ(describe(second->GetRoot()), expected);
        // Looks one level further than the description reaches; the path is longer when the whole
        // root was swapped.
        const cXmlNode* deep = second->GetRoot().FindChild(belowTheRoot ? "deep" : "inner\\deep");
        ASSERT_NE(deep, nullptr);
        EXPECT_EQ(deep->value, "d");

        auto third = Loaded("<three/>");
        // Passes the same tree on once more, so it must also outlive a document that only received
        // it.
        second->GetRoot().Swap(third->GetRoot());
        second.reset();
        EXPECT_EQ(describe(third->GetRoot()), expected);
    }
}

}  // namespace

/*
 * Checks the tree node through its public calls: adding and finding children by path, attribute
 * lists, swapping two nodes and taking over a node made elsewhere. Children and attributes both
 * hang in doubly linked lists with a parent link, so the tests walk them in both directions after
 * each kind of change.
 */
#include "core/xml/xml_node.h"

#include <gtest/gtest.h>

namespace {

TEST(XmlNodeTest, FindChildFollowsTheFirstOfEachName) {
    cXmlNode root("root");
    root.AddChild("a")->value = "first a";
    // "b" sits under the second "a" only, so a search that tried every "a" would find it.
    root.AddChild("a")->AddChild("b")->value = "under second a";
    root.AddChild("c");
    // An empty path gives the first child whatever its name, or null on a leaf.
    EXPECT_EQ(root.FindChild("")->value, "first a");
    EXPECT_EQ(root.FindChild("a")->value, "first a");
    EXPECT_EQ(root.FindChild("a\\b"), nullptr);  // only the first "a" is searched
    EXPECT_EQ(root.FindChild("missing"), nullptr);
    EXPECT_EQ(root.FindChild("A"), nullptr);
    EXPECT_EQ(cXmlNode("leaf").FindChild(""), nullptr);
}

TEST(XmlNodeTest, AddChildReusesAllButTheLastComponent) {
    cXmlNode root("root");
    // The first round creates "config" and the next two find it, while each round appends a new
    // "item", which leaves the values "0", "1" and "2" in order.
    for (int i = 0; i < 3; ++i) root.AddChild("config\\item")->value = std::to_string(i);
    cXmlNode* config = root.FindChild("config");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->GetNext(), nullptr);
    std::string values;
    for (cXmlNode* item = config->GetFirstChild(); item; item = item->GetNext()) {
        EXPECT_EQ(item->GetParent(), config);
        values += item->value;
    }
    EXPECT_EQ(values, "012");
    EXPECT_EQ(config->GetFirstChild()->GetNext()->GetPrevious(), config->GetFirstChild());
}

TEST(XmlNodeTest, AttributesKeepOrderAndTheFirstOfANameWins) {
    cXmlNode node("n");
    node.AddAttribute("id")->value = "1";
    // A repeated name adds another attribute rather than returning the first, whose value would
    // otherwise read "2".
    node.AddAttribute("id")->value = "2";
    node.AddAttribute("Id")->value = "3";
    EXPECT_EQ(node.FindAttribute("id")->value, "1");
    EXPECT_EQ(node.FindAttribute("Id")->value, "3");
    EXPECT_EQ(node.FindAttribute("ID"), nullptr);
    EXPECT_EQ(node.FindAttribute("id")->GetParent(), &node);
}

TEST(XmlNodeTest, SwapReparentsAndDeleteChildrenEmpties) {
    cXmlNode left("left");
    cXmlNode right("right");
    left.value = "l";
    left.AddChild("lc");
    left.AddAttribute("la");
    right.AddChild("rc");
    // The nodes keep their addresses and trade their contents, so the parent links of all children
    // and attributes that move have to be rewritten.
    left.Swap(right);
    EXPECT_EQ(left.name, "right");
    EXPECT_EQ(right.value, "l");
    EXPECT_EQ(left.FindChild("rc")->GetParent(), &left);
    EXPECT_EQ(right.FindChild("lc")->GetParent(), &right);
    EXPECT_EQ(right.FindAttribute("la")->GetParent(), &right);
    EXPECT_EQ(left.GetFirstAttribute(), nullptr);
    right.DeleteChildren();
    EXPECT_EQ(right.GetFirstChild(), nullptr);
    // DeleteChildren clears the attributes as well as the children.
    EXPECT_EQ(right.GetFirstAttribute(), nullptr);
    right.AddChild("again");  // the list ends were reset too
    EXPECT_EQ(right.FindChild("")->name, "again");
}

TEST(XmlNodeTest, PreviousLinksRunBackToTheFirstOfEachList) {
    cXmlNode left("left");
    cXmlNode right("right");
    for (const char* name : {"a", "b", "c"}) {
        left.AddChild(name);
        left.AddAttribute(name);
    }
    right.AddChild("only");
    left.Swap(right);
    // Goes forward to the last node, then collects names along the previous links, so a, b, c
    // reads "cba".
    const auto backwards = [](const cXmlNode* first) {
        const cXmlNode* last = first;
        while (last->GetNext()) last = last->GetNext();
        std::string names;
        for (const cXmlNode* node = last; node; node = node->GetPrevious()) names += node->name;
        return names;
    };
    EXPECT_EQ(backwards(right.GetFirstChild()), "cba");
    EXPECT_EQ(backwards(right.GetFirstAttribute()), "cba");
    EXPECT_EQ(backwards(left.GetFirstChild()), "only");
    // Appending after the swap shows that the end of each list moved with it: "d" has to land
    // behind "c".
    right.AddChild("d");
    right.AddAttribute("d");
    EXPECT_EQ(backwards(right.GetFirstChild()), "dcba");
    EXPECT_EQ(backwards(right.GetFirstAttribute()), "dcba");
    EXPECT_EQ(right.GetPrevious(), nullptr);
}

TEST(XmlNodeTest, AddChildNodeTakesOnlyANodeWithoutParent) {
    cXmlNode root("root");
    cXmlNode other("other");
    cXmlNode* owned = other.AddChild("owned");
    // This node already has a parent, so the call must leave root without children.
    root.AddChildNode(owned);
    EXPECT_EQ(root.GetFirstChild(), nullptr);
    // Root takes over the new node, so nothing here deletes it.
    root.AddChildNode(new cXmlNode("free"));
    EXPECT_EQ(root.FindChild("free")->GetParent(), &root);
}

}  // namespace

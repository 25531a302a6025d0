/*
 * Checks the text list of a page: objects with the same text share a line and its count, finding
 * one lowers the count, and the last one makes the line fade out and leave, after which the lines
 * below slide up. The fixture lays the list over four hand-placed lines and steps page and list
 * together. A fade and a slide take half a second apiece, and the step lengths in the tests are
 * chosen around that.
 */
#include "game/panel/item_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/singleton.h"
#include "game/support/frame_driver.h"
#include "scene/scene_object.h"
#include "scene/visuals/still_visual.h"

namespace {

// A visual whose animation "complete" plays for a fixed time once started.
class ClipVisual : public cStillVisual {
public:
    ClipVisual(cSceneObject* owner, float length) : cStillVisual(owner), m_length(length) {}
    void Play(const std::string& name) override {
        if (name == "complete") m_left = m_length;
    }
    bool IsPlaying() const override { return m_left > 0.0f; }
    bool IsPlaying(const std::string& name) const override {
        return name == "complete" && m_left > 0.0f;
    }
    // m_left may run below zero; a clip that has run out stays ended until Play("complete") sets
    // the full length again.
    void Update(float dt) override { m_left -= dt; }
    void Draw() override {}
    void SetModel(const std::string&) override {}

private:
    float m_length;
    float m_left = 0.0f;
};

constexpr float kFrame = cFrameDriver::kFrame;

// A page with four lines 30 apart from y 700 down.
class ItemListTest : public ::testing::Test {
protected:
    ItemListTest() {
        for (int i = 0; i < 4; ++i) {
            auto* line = new cSceneObject("text_items_" + std::to_string(i), &m_page);
            Matrix local;
            MakeTranslationMatrix(local, {850.0f, 700.0f - 30.0f * float(i), 0.0f});
            line->GetTransform().SetLocal(local);
        }
        // Without the "text_items_" prefix this is no line of the list but a picture on the page,
        // the object MarkFound("vase") gives back.
        new cSceneObject("vase", &m_page);
        m_page.UpdateWorldTree();
        m_list.Layout(&m_page, "text_items_");
    }
    ~ItemListTest() override { SingletoneBase::DestroyAll(); }

    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (cSceneObject* line : m_list.GetUsedLines()) texts.push_back(line->GetProperty("text"));
        return texts;
    }
    // The index counts the used lines, not the number in a line's name, so it shifts when a line
    // is removed.
    float Y(size_t used) { return m_list.GetUsedLines()[used]->GetTransform().GetWorld()._42; }
    void Step(float seconds) { m_frames.RunWholeFrames(seconds); }

    cSceneObject m_page{"lines_parent", nullptr};
    cItemList m_list;
    // The page stands below no scene: a frame updates it and its list alone.
    cFrameDriver m_frames{[this](float dt) {
        // World matrices are rebuilt last, after the list has moved its lines, because Y() reads
        // the world position.
        m_page.Update(dt);
        m_list.Update(dt);
        m_page.UpdateWorldTree();
    }};
};

TEST(ItemListText, CountsFollowTheText) {
    EXPECT_EQ(cItemList::LineText("Apple", 1), "Apple");
    EXPECT_EQ(cItemList::LineText("Apple", 3), "Apple x3");
    EXPECT_EQ(cItemList::LineText("", 1), "1");
    EXPECT_EQ(cItemList::LineText("", 4), "4");
}

// It doesn't matter which of the three apples is found: the shared line goes from x3 to x2 to the
// plain text. The last one starts the fade, halfway at 0.25 s and over by 0.55 s.
TEST_F(ItemListTest, OneTextCountsDownAndTheLastFoundFadesOutAndLeaves) {
    m_list.AddItem("apple1", "Apple");
    m_list.AddItem("apple2", "Apple");
    m_list.AddItem("apple3", "Apple");
    m_list.AddItem("cup", "");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Apple x3", "1"}));
    EXPECT_EQ(m_list.MarkFound("apple2"), nullptr);
    EXPECT_EQ(Texts()[0], "Apple x2");
    m_list.MarkFound("apple1");
    EXPECT_EQ(Texts()[0], "Apple");
    m_list.MarkFound("apple3");
    EXPECT_FALSE(m_list.IsIdle());
    Step(0.25f);
    EXPECT_NEAR(m_list.GetUsedLines()[0]->GetTransform().GetColor().a, 0.5f, 0.05f);
    Step(0.3f);
    EXPECT_EQ(Texts(), std::vector<std::string>{"1"});
    Step(0.6f);
    EXPECT_TRUE(m_list.IsIdle());
    EXPECT_NEAR(Y(0), 700.0f, 0.01f);  // the cup's line moved up into the free place
}

// The third mark comes when the apple's line is gone and "Cup" has moved up into its place; it
// must not be taken for a mark on that line.
TEST_F(ItemListTest, FindingTheSameObjectAgainCountsNothingAndRemovesNoOtherLine) {
    m_list.AddItem("apple", "Apple");
    m_list.AddItem("cup", "Cup");
    m_list.AddItem("book", "Book");
    m_list.MarkFound("apple");
    m_list.MarkFound("apple");
    Step(1.2f);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Cup", "Book"}));
    m_list.MarkFound("apple");
    Step(1.2f);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Cup", "Book"}));
}

TEST_F(ItemListTest, NamesWithoutALineGiveThePagePictureOrNothing) {
    m_list.AddItem("apple", "Apple");
    EXPECT_EQ(m_list.MarkFound("vase"), m_page.FindChild("vase"));
    EXPECT_EQ(m_list.MarkFound("clock"), nullptr);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Apple"});
}

// b leaves at 0.5 s, and c starts from 640 towards 670. After 0.2 s of its 0.5 s slide it has gone
// 30 * 0.4 = 12, hence 652. At 0.75 s a leaves too, which moves the ends one line higher: 700 for
// c and 670 for d.
TEST_F(ItemListTest, LinesBelowARemovedOneSlideUpAndASecondRemovalExtendsTheSlide) {
    for (const char* name : {"a", "b", "c", "d"}) m_list.AddItem(name, name);
    m_list.AddItem("e", "e");  // no line left for it
    EXPECT_EQ(Texts(), (std::vector<std::string>{"a", "b", "c", "d"}));
    m_list.MarkFound("b");
    Step(0.25f);
    m_list.MarkFound("a");
    Step(0.25f);  // b faded out and removed
    EXPECT_EQ(Texts(), (std::vector<std::string>{"a", "c", "d"}));
    Step(0.2f);  // c on its way up, a about to leave
    EXPECT_NEAR(Y(1), 652.0f, 1.0f);
    Step(0.05f);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"c", "d"}));
    Step(1.0f);
    EXPECT_TRUE(m_list.IsIdle());
    EXPECT_NEAR(Y(0), 700.0f, 0.01f);
    EXPECT_NEAR(Y(1), 670.0f, 0.01f);
}

TEST_F(ItemListTest, ALineWaitsForItsCrossOutBeforeItFades) {
    m_list.AddItem("apple", "Apple");
    cSceneObject* line = m_list.GetUsedLines()[0];
    auto* strike = new cSceneObject("strike", line);
    strike->SetVisual(std::make_unique<ClipVisual>(strike, 0.4f));
    m_list.MarkFound("apple");
    Step(0.35f);
    EXPECT_EQ(line->GetTransform().GetColor().a, 1.0f);
    Step(0.3f);
    EXPECT_LT(line->GetTransform().GetColor().a, 1.0f);
    Step(0.5f);
    EXPECT_TRUE(m_list.GetUsedLines().empty());
}

TEST_F(ItemListTest, ClearEmptiesTheLinesAndPutsThemHome) {
    m_list.AddItem("apple", "Apple");
    m_list.AddItem("cup", "Cup");
    std::vector<cSceneObject*> used = m_list.GetUsedLines();
    m_list.Clear();
    EXPECT_EQ(m_list.GetParent(), nullptr);
    for (cSceneObject* line : used) EXPECT_EQ(line->GetProperty("text"), "");
    // The home of the fourth line is 700 - 3 * 30 = 610.
    EXPECT_EQ(m_page.FindChild("text_items_3")->GetTransform().GetLocal()._42, 610.0f);
    m_list.AddItem("apple", "Apple");  // not laid out: nothing shows
    EXPECT_TRUE(m_list.GetEntries().empty());
}

TEST(FindStringIndex, FirstExactMatch) {
    EXPECT_EQ(FindStringIndex({"a", "b", "b"}, "b"), 1);
    EXPECT_EQ(FindStringIndex({"a"}, "A"), -1);
}

}  // namespace

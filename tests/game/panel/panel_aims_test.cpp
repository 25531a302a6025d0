/*
 * Plays the objectives of the panel against a hand-made window and reads the outcome from the
 * progress, the text of the line and the properties of the flashes. Adding and solving write to
 * the progress and settle which open objective the line names. The button lists the open ones in
 * one of the layouts and makes the window modal, and a click closes it again. Opening and closing
 * last as long as a clip, so that test steps time with Frames().
 */
#include "game/panel/panel_aims.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/singleton.h"
#include "core/strings.h"
#include "game/panel/clip_recorder.h"
#include "game/progress/game_progress.h"
#include "scene/scene_manager.h"

namespace {

using panel_testing::ClipRecorder;

// A hand-made panel: the window, the objectives panel whose clips play half a second with its
// five layouts of five lines each, the objective line and the two flashes; a current progress.
class PanelAimsTest : public ::testing::Test {
protected:
    PanelAimsTest() {
        ClipRecorder::On(m_window);
        auto* objectives = new cSceneObject("objectives", &m_window);
        ClipRecorder::On(*objectives, 0.5f);
        objectives->SetVisible(false);
        for (int layout = 0; layout < 5; ++layout) {
            auto* page = new cSceneObject("objectives_0" + std::to_string(layout), objectives);
            for (int line = 0; line < 5; ++line) {
                new cSceneObject("text_aim_" + std::to_string(line), page);
            }
        }
        m_line = new cSceneObject("text_aim", &m_window);
        m_addFlash = new cSceneObject("marvela_get_aim", &m_window);
        m_solveFlash = new cSceneObject("marvela_solve_aim", &m_window);
        m_progress.Activate();
        m_aims = std::make_unique<cPanelAims>(
            m_window, cPanelAims::Objects{objectives, m_line, m_addFlash, m_solveFlash});
    }
    ~PanelAimsTest() override {
        // The window gives up being modal before it goes, so the scene manager isn't left pointing
        // at a member about to be destroyed. The aims follow while the singletons still exist.
        if (IsModal()) m_window.SetModal(false);
        m_aims.reset();
        SingletoneBase::DestroyAll();
    }

    std::string Line() const { return m_line->GetProperty("text"); }
    bool IsModal() const { return cSceneManager::Instance()->GetModalObject() == &m_window; }
    cSceneObject* Layout(const std::string& name) {
        return m_window.FindChildByPath("objectives/" + name);
    }
    void Frames(float seconds) {
        // The small margin absorbs rounding in t, so 0.6 s gives twelve steps of 0.05 and not a
        // thirteenth.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) {
            m_aims->Update(0.05f);
            m_window.Update(0.05f);
        }
    }

    cSceneObject m_window{"game_panel", nullptr};
    cSceneObject* m_line = nullptr;
    cSceneObject* m_addFlash = nullptr;
    cSceneObject* m_solveFlash = nullptr;
    cGameProgress m_progress;
    std::unique_ptr<cPanelAims> m_aims;
};

// The 2 is stored in front of the text as "2#" and left off the line, while 0 adds nothing. With
// c_lamp solved, a_key and b_gate are open; b_gate is last by name, so the line returns to the
// gate although the key was added later.
TEST_F(PanelAimsTest, TheLineNamesTheNewestOpenObjectiveAndNeverASolvedOne) {
    m_aims->Add("b_gate", u"Open the gate", 2);
    EXPECT_EQ(Line(), "Open the gate");
    EXPECT_EQ(m_progress.taskTexts["b_gate"], u"2#Open the gate");
    EXPECT_EQ(m_addFlash->GetProperty("show_model"), "true");
    m_aims->Add("a_key", u"Find the key", 0);
    m_aims->Add("c_lamp", u"Light the lamp", 0);
    m_aims->Add("a_key", u"Another text", 0);  // open already: nothing changes
    EXPECT_EQ(Line(), "Light the lamp");
    EXPECT_EQ(m_progress.taskTexts["a_key"], u"Find the key");

    // Solving what the line names moves it to the last open one in name order.
    m_aims->Solve("c_lamp");
    EXPECT_EQ(m_progress.taskStates["c_lamp"], kTaskSolved);
    EXPECT_EQ(m_solveFlash->GetProperty("show_model"), "true");
    EXPECT_EQ(Line(), "Open the gate");
    m_aims->Solve("a_key");  // not on the line: it stays
    EXPECT_EQ(Line(), "Open the gate");
    m_aims->Solve("b_gate");
    EXPECT_EQ(Line(), "");
    m_aims->Add("c_lamp", u"Light the lamp", 0);  // solved stays solved
    EXPECT_EQ(m_progress.taskStates["c_lamp"], kTaskSolved);
    EXPECT_EQ(Line(), "");
}

// Both changes reach the progress, but neither sets show_model: one objective has no text and the
// other was never open.
TEST_F(PanelAimsTest, AnObjectiveWithoutTextOpensUnseenAndOneNeverAddedIsSolvedWithoutAFlash) {
    m_aims->Add("silent", u"", 0);
    EXPECT_EQ(m_progress.taskStates["silent"], kTaskActive);
    EXPECT_EQ(m_addFlash->GetProperty("show_model"), "");
    EXPECT_EQ(Line(), "");
    m_aims->Solve("never_added");
    EXPECT_EQ(m_progress.taskStates["never_added"], kTaskSolved);
    EXPECT_EQ(m_solveFlash->GetProperty("show_model"), "");
}

// Texts are sorted by character, not by number: "10#Ten" comes before "2#Two" because '1' is below
// '2', and digits come before capital letters. The number is dropped for display, and "Rope", the
// sixth text, gets no line.
TEST_F(PanelAimsTest, TheButtonListsTheOpenObjectivesSortedAndAnyClickClosesThemOnceStill) {
    const char* names[] = {"a", "b", "c", "d", "e", "f"};
    const char16_t* texts[] = {u"2#Two", u"10#Ten", u"Gate", u"Key", u"Lamp", u"Rope"};
    for (int i = 0; i < 6; ++i) m_aims->Add(names[i], texts[i], 0);
    m_aims->OnButton();
    ASSERT_TRUE(m_aims->IsShown());
    EXPECT_TRUE(IsModal());
    // Six open objectives take the fifth layout, and the first five texts in code unit order.
    cSceneObject* layout = Layout("objectives_04");
    ASSERT_TRUE(layout->IsVisible());
    EXPECT_FALSE(Layout("objectives_02")->IsVisible());
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        shown.push_back(layout->FindChild("text_aim_" + std::to_string(i))->GetProperty("text"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Ten", "Two", "Gate", "Key", "Lamp"}));

    // A click counts only once the opening clip of 0.5 s is over, which the 0.6 s of frames below
    // make sure of.
    m_aims->OnClick();  // still opening
    EXPECT_TRUE(IsModal());
    Frames(0.6f);
    m_aims->OnClick();
    EXPECT_FALSE(IsModal());
    EXPECT_FLOAT_EQ(m_aims->GetGuard(), cPanelAims::kGuard);
    // Closing ends the modal state at once but starts the guard, which keeps the button from
    // opening the panel again while its closing clip plays. After 0.6 s both are over.
    m_aims->OnButton();  // within the guard: ignored
    EXPECT_FALSE(IsModal());
    Frames(0.6f);  // the closing clip ends: the panel goes
    EXPECT_FALSE(m_aims->IsShown());
    m_aims->OnButton();
    EXPECT_TRUE(IsModal());
}

// A solved objective is not an open one, so the window isn't made modal over an empty list.
TEST_F(PanelAimsTest, WithoutAnOpenObjectiveTheButtonShowsNothing) {
    m_aims->Add("done", u"Done", 0);
    m_aims->Solve("done");
    m_aims->OnButton();
    EXPECT_FALSE(m_aims->IsShown());
    EXPECT_FALSE(IsModal());
}

// States and texts go straight into the progress, without Add(), and BeforeShow() followed by
// AfterShow() sets the line from them. Of the open a and c, c is last by name; its "1#" stays in
// the progress but not on the line. After UpdatePlate() the line hidden at the start is visible
// again.
TEST_F(PanelAimsTest, ShownAgainTheOpenObjectivesComeBackAndTheLineEndsOnTheLastInNameOrder) {
    m_progress.taskStates = {{"a", kTaskActive}, {"b", kTaskSolved}, {"c", kTaskActive}};
    m_progress.taskTexts = {{"a", u"First"}, {"b", u"Second"}, {"c", u"1#Third"}};
    m_aims->SetLineShown(false);
    EXPECT_FALSE(m_line->IsVisible());
    m_aims->BeforeShow();
    m_aims->AfterShow();
    EXPECT_EQ(Line(), "Third");
    EXPECT_EQ(m_progress.taskStates["a"], kTaskActive);
    EXPECT_EQ(m_progress.taskStates["b"], kTaskSolved);
    EXPECT_EQ(m_progress.taskTexts["c"], u"1#Third");
    EXPECT_EQ(m_line->GetLayer(), 10);
    m_aims->UpdatePlate();
    EXPECT_TRUE(m_line->IsVisible());
}

}  // namespace

/*
 * Drives a live panel in a test scene by calling its public methods and running frames, then
 * checks what reached the child objects, the shown texts and the player's progress. The aims tests
 * follow a text from AddAim into the progress record and out to the objective line and the list.
 * The hint test lets game time pass and reads the charge beside the button's state. The other
 * tests check what each call does to the modal object, the hooks, the tooltip and the carried
 * item. The tooltip placement test at the end needs no scene, since it calls static functions with
 * plain numbers.
 */
#include "game/panel/game_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/strings.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "game/support/panel_scene_fixture.h"
#include "game/support/recording_panel.h"
#include "scene/scene_manager.h"
#include "scene/visuals/text_visual.h"
#include "shell/options_menu.h"

namespace {

// A null object, an object without a visual and a visual that holds no text all give "<no text>".
// A wrong path then fails as a readable mismatch instead of a crash, and it can't be confused with
// a line that is really empty, which gives "".
std::string Shown(cSceneObject* object) {
    const auto* visual = object ? dynamic_cast<const cTextVisual*>(object->GetVisual()) : nullptr;
    return visual ? WideToUtf8(visual->GetText()) : std::string("<no text>");
}

class GamePanelTest : public panel_fixtures::PanelSceneTest {
protected:
    GamePanelTest() : PanelSceneTest(false) {}

    cSceneObject* Child(const std::string& path) { return m_panel->FindChildByPath(path); }
};

TEST_F(GamePanelTest, FindsItsPiecesAndPublishesItself) {
    EXPECT_EQ(cGamePanel::GetInstance(), m_panel);
    EXPECT_EQ(Game().panel, m_panel);
    ASSERT_NE(m_panel->GetHintButton(), nullptr);
    EXPECT_FALSE(Child("hint_fx")->IsEnabled());
    EXPECT_EQ(m_panel->GetItemList().GetParent(), Child("diary/lines_parent"));
    ASSERT_NE(m_panel->GetOptionsMenu(), nullptr);
    EXPECT_EQ(m_panel->GetOptionsMenu()->GetLayer(), 90);
}

// The panel is found only through the pointer the game publishes: nothing while a stand-in or
// no panel is published, the panel again once it is published back.
TEST_F(GamePanelTest, IsFoundOnlyThroughThePublishedPanel) {
    {
        game_testing::RecordingPanel standIn;
        EXPECT_EQ(cGamePanel::GetInstance(), nullptr);
    }
    EXPECT_EQ(Game().panel, nullptr);
    EXPECT_EQ(cGamePanel::GetInstance(), nullptr);
    Game().panel = m_panel;
    EXPECT_EQ(cGamePanel::GetInstance(), m_panel);
}

// The charge grows by 1/50 a second. After 25 s it is 0.5; after 49.9 s it is 0.998, still short
// of full, so the button stays off; after 50.1 s it would be 1.002 but is held at exactly 1, which
// is why the full charge is compared with EXPECT_EQ.
TEST_F(GamePanelTest, TheHintChargesInFiftySecondsAndOnlyThenEnablesTheButton) {
    m_panel->SetHintEnabled(true);
    cSceneObject* button = m_panel->GetHintButton();
    Frames(25.0f);
    EXPECT_NEAR(m_progress.hintCharge.Value(), 0.5f, 0.01f);
    EXPECT_FALSE(button->IsEnabled());
    Frames(24.9f);
    EXPECT_LT(m_progress.hintCharge.Value(), 1.0f);
    EXPECT_FALSE(button->IsEnabled());
    Frames(0.2f);
    EXPECT_EQ(m_progress.hintCharge.Value(), 1.0f);
    EXPECT_TRUE(button->IsEnabled());
    // A minigame switches the hint off while it runs, whatever the charge.
    m_panel->SetHintEnabled(false);
    // The button takes its state from the switch and the charge in the panel's update, so a frame
    // has to run between the switch and the check. The charge itself survives being switched off,
    // so switching on again needs no new wait.
    Frames(kFrame);
    EXPECT_FALSE(button->IsEnabled());
    m_panel->SetHintEnabled(true);
    Frames(kFrame);
    EXPECT_TRUE(button->IsEnabled());
    // A hint given empties the charge, and it starts again.
    m_progress.hintCharge.Spend();
    Frames(1.0f);
    EXPECT_NEAR(m_progress.hintCharge.Value(), 0.02f, 0.001f);
    EXPECT_FALSE(button->IsEnabled());
}

// The last argument of AddAim is a sorting number. With 2 the text is stored as "2#Open the gate",
// with 0 it is stored bare, and the prefix is stripped wherever the text is shown.
TEST_F(GamePanelTest, AimsAreAddedOnceSolvedAndLaidOutSorted) {
    m_panel->AddAim("find_key", u"Find the key", 0);
    EXPECT_EQ(Shown(Child("text_aim")), "Find the key");
    m_panel->AddAim("find_key", u"Other text", 0);  // already active: nothing changes
    EXPECT_EQ(m_progress.taskTexts["find_key"], u"Find the key");
    m_panel->AddAim("open_gate", u"Open the gate", 2);
    EXPECT_EQ(m_progress.taskTexts["open_gate"], u"2#Open the gate");
    EXPECT_EQ(Shown(Child("text_aim")), "Open the gate");
    m_panel->AddAim("no_text", u"", 0);
    EXPECT_EQ(m_progress.taskStates["no_text"], kTaskActive);
    // Solving an aim that was never added still records it as solved. Since AddAim leaves a solved
    // aim alone, as the "no_text" lines show, events may arrive out of order without reopening a
    // finished aim.
    m_panel->SolveAim("never_added");
    EXPECT_EQ(m_progress.taskStates["never_added"], kTaskSolved);
    m_panel->SolveAim("no_text");
    m_panel->AddAim("no_text", u"Again", 0);  // solved: stays solved
    EXPECT_EQ(m_progress.taskStates["no_text"], kTaskSolved);

    // Six aims are open after this loop: find_key, open_gate and c to f. "Find the key" sorts
    // after "Aim f" and so comes sixth; the loop below compares the first five texts.
    for (const char* name : {"c", "d", "e", "f"}) {
        m_panel->AddAim(name, Utf8ToWide(std::string("Aim ") + name), 0);
    }
    m_panel->OnAimsButton(nullptr);
    ASSERT_TRUE(m_panel->IsObjectivesShown());
    // While the list is open the panel is the scene's modal object; closing the list has to
    // release that again.
    EXPECT_EQ(cSceneManager::Instance()->GetModalObject(), m_panel);
    EXPECT_TRUE(Child("objectives/objectives_04")->IsVisible());
    EXPECT_FALSE(Child("objectives/objectives_02")->IsVisible());
    // "2#Open the gate" sorts by its prefix, before every letter.
    const std::vector<std::string> expected = {"Open the gate", "Aim c", "Aim d", "Aim e", "Aim f"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Shown(Child("objectives/objectives_04/text_aim_" + std::to_string(i))),
                  expected[size_t(i)]);
    }
}

// The objective line never names what is done: solving the objective it shows moves it on to
// the last one still open (in name order, as a new showing of the panel would), or empties it;
// solving another one leaves it.
TEST_F(GamePanelTest, SolvingTheShownAimMovesTheLineToAnOpenOne) {
    m_panel->AddAim("find_way", u"2#Find the way", 0);
    m_panel->AddAim("talk_keeper", u"Talk to the keeper", 1);
    ASSERT_EQ(Shown(Child("text_aim")), "Talk to the keeper");
    // Only find_way is left open, so the line falls back to it, and its "2#" prefix is not shown.
    m_panel->SolveAim("talk_keeper");
    EXPECT_EQ(Shown(Child("text_aim")), "Find the way");
    m_panel->AddAim("use_grapple", u"Fish in the well", 0);
    // The line stands on use_grapple, the newest aim, so solving find_way behind it changes
    // nothing. Once use_grapple is solved too, no aim is open and the line becomes empty.
    m_panel->SolveAim("find_way");
    EXPECT_EQ(Shown(Child("text_aim")), "Fish in the well");
    m_panel->SolveAim("use_grapple");
    EXPECT_EQ(Shown(Child("text_aim")), "");
}

// The layout follows the number of open aims: one aim fills objectives_02, while the six of the
// sorting test fill objectives_04. With no aim the button opens nothing.
TEST_F(GamePanelTest, OneAimUsesTheFirstLayoutAndNoneShowsNothing) {
    m_panel->OnAimsButton(nullptr);
    EXPECT_FALSE(m_panel->IsObjectivesShown());
    m_panel->AddAim("find_key", u"Find the key", 0);
    m_panel->OnAimsButton(nullptr);
    EXPECT_TRUE(Child("objectives/objectives_02")->IsVisible());
    EXPECT_EQ(Shown(Child("objectives/objectives_02/text_aim_0")), "Find the key");
}

TEST_F(GamePanelTest, ClosingTheObjectivesGuardsTheAimsButtonForAMoment) {
    m_panel->AddAim("find_key", u"Find the key", 0);
    m_panel->OnAimsButton(nullptr);
    m_panel->OnAimsButton(nullptr);  // closes
    // The modal hold is dropped at once on closing, but whether the list is still shown is checked
    // after a frame has run.
    EXPECT_NE(cSceneManager::Instance()->GetModalObject(), m_panel);
    EXPECT_FLOAT_EQ(m_panel->GetAimsGuard(), cGamePanel::kAimsGuard);
    Frames(kFrame);
    EXPECT_FALSE(m_panel->IsObjectivesShown());
    // One frame has passed, so most of the guard is left and this press is ignored. The 0.3 s that
    // follow outlast it, and the same press then opens the list. A longer kAimsGuard would need a
    // longer wait here.
    m_panel->OnAimsButton(nullptr);
    EXPECT_FALSE(m_panel->IsObjectivesShown());
    Frames(0.3f);
    m_panel->OnAimsButton(nullptr);
    EXPECT_TRUE(m_panel->IsObjectivesShown());
}

TEST_F(GamePanelTest, ShowingAgainRestoresTheOpenAimsAndTheWorkingStateEnablesThePanel) {
    // Of the two open aims b_second comes last in name order, so its text is the one shown; c_done
    // comes later still but is solved and is skipped. Restoring must also leave "1#First" as it
    // is, without adding a second prefix.
    m_progress.taskStates = {
        {"a_first", kTaskActive}, {"b_second", kTaskActive}, {"c_done", kTaskSolved}};
    m_progress.taskTexts = {{"a_first", u"1#First"}, {"b_second", u"Second"}};
    m_panel->Show();
    EXPECT_EQ(Shown(Child("text_aim")), "Second");
    EXPECT_EQ(m_progress.taskTexts["a_first"], u"1#First");
    EXPECT_EQ(m_progress.taskStates["c_done"], kTaskSolved);
    // Merely appearing is not enough: the panel stays disabled until its window reaches the
    // working state.
    m_panel->StoreState(cWindow::kAppear);
    EXPECT_FALSE(m_panel->IsEnabled());
    m_panel->StoreState(cWindow::kWorking);
    EXPECT_TRUE(m_panel->IsEnabled());
}

TEST_F(GamePanelTest, ClothesShowPerLocationAndShowHidesThemAll) {
    m_panel->ShowClothes("location2");
    EXPECT_TRUE(Child("clothes/lantern_icon")->IsVisible());
    EXPECT_FALSE(Child("clothes/badge_courtyard")->IsVisible());
    // Show clears what ShowClothes set, so a caller that wants clothes visible has to call
    // ShowClothes after Show.
    m_panel->Show();
    EXPECT_FALSE(Child("clothes/lantern_icon")->IsVisible());
}

TEST_F(GamePanelTest, TheMenuButtonOpensTheOptionsAndHidingThePanelClosesThem) {
    m_panel->OnMenuButton(nullptr);
    EXPECT_TRUE(m_panel->GetOptionsMenu()->IsVisible());
    EXPECT_TRUE(m_panel->IsMenuOrMapOpen());
    EXPECT_TRUE(m_panel->IsCoveringLocation());
    EXPECT_TRUE(m_panel->WasClickHandled());
    m_panel->Hide();
    // The menu may still be visible while it plays its way out, so the check fails only if it is
    // visible in a state other than kDisappear.
    EXPECT_FALSE(m_panel->GetOptionsMenu()->IsVisible() &&
                 m_panel->GetOptionsMenu()->GetState() != cWindow::kDisappear);
}

TEST_F(GamePanelTest, HooksReachTheGameAndADialogueHoldsTheButtonsAndTooltip) {
    bool busy = false;
    int hints = 0, maps = 0, menus = 0;
    // The hooks are matched by position: the busy query, the hint, the map, a query that answers
    // false here, and the return to the main menu.
    m_panel->SetHooks({[&] { return busy; }, [&] { ++hints; }, [&] { ++maps; },
                       [] { return false; }, [&] { ++menus; }});
    m_panel->OnHintButton(nullptr);
    m_panel->OnRoomButton(nullptr);
    m_panel->OnBackToMainMenu(nullptr);
    EXPECT_EQ(hints, 1);
    EXPECT_EQ(maps, 1);
    EXPECT_EQ(menus, 1);
    m_panel->SetTooltip(u"Old well");
    EXPECT_EQ(m_panel->GetTooltip(), u"Old well");
    busy = true;
    m_panel->OnHintButton(nullptr);
    EXPECT_EQ(hints, 1);
    // While busy, SetTooltip does more than ignore the new text: "Gate" is refused and "Old well"
    // is cleared as well.
    m_panel->SetTooltip(u"Gate");
    EXPECT_EQ(m_panel->GetTooltip(), u"");
}

// The first drop comes before ProcessInput has run and is ignored. ProcessInput ends that
// protection, so the second drop empties the cursor.
TEST_F(GamePanelTest, TheCarriedItemStaysForTheFrameItWasTaken) {
    m_panel->SetCarriedItem("rope", nullptr);
    m_panel->DropCarriedItem();
    EXPECT_EQ(m_panel->GetCursorItemName(), "rope");
    m_panel->ProcessInput();
    m_panel->DropCarriedItem();
    EXPECT_EQ(m_panel->GetCursorItemName(), "");
}

TEST(GamePanelTooltip, ItsPlateStaysOnScreenAndOffTheCursor) {
    // The sizes run from a short line to one 990 wide, which leaves just 34 of the 1024 pixels for
    // margins. The cursors take in the four corners and points near the edges, where the plate
    // can't keep its usual place.
    const Vec3 sizes[] = {{120, 17, 0}, {400, 34, 0}, {990, 17, 0}};
    const Vec3 cursors[] = {{100, 300, 0}, {0, 0, 0},     {1024, 0, 0}, {0, 768, 0},
                            {1024, 768, 0}, {512, 740, 0}, {990, 760, 0}, {1010, 300, 0}};
    for (const Vec3& size : sizes) {
        for (const Vec3& cursor : cursors) {
            SCOPED_TRACE(testing::Message() << "text " << size.x << " x " << size.y
                                            << ", cursor at " << cursor.x << "," << cursor.y);
            const cGamePanel::TooltipPlace place = cGamePanel::PlaceTooltip(cursor, size);
            const BoundingBox& plate = place.plate;
            EXPECT_GE(plate.min.x, 0.0f);
            EXPECT_GE(plate.min.y, 0.0f);
            EXPECT_LE(plate.max.x, 1024.0f);
            EXPECT_LE(plate.max.y, 768.0f);
            const BoundingBox cursorBox = cGamePanel::CursorClearance(cursor);
            // Being clear on one side is enough for the two boxes to be apart, and edges that
            // merely touch count as apart.
            const bool apart = plate.max.x <= cursorBox.min.x || plate.min.x >= cursorBox.max.x ||
                               plate.max.y <= cursorBox.min.y || plate.min.y >= cursorBox.max.y;
            EXPECT_TRUE(apart) << "the plate covers the cursor";
            // The text lies on its plate.
            EXPECT_GE(place.text.x, plate.min.x);
            EXPECT_GE(place.text.y, plate.min.y);
            EXPECT_LE(place.text.x + size.x, plate.max.x);
            EXPECT_LE(place.text.y + size.y, plate.max.y);
        }
    }
    // Away from the edges it stands just above the cursor, starting where the cursor points.
    const cGamePanel::TooltipPlace free = cGamePanel::PlaceTooltip({300, 300, 0}, {100, 17, 0});
    EXPECT_EQ(free.plate.min.x, 300.0f);
    // The y axis grows upward here, so standing above the cursor means that the plate's lower edge
    // lies within 4 pixels of the top of the clearance box.
    EXPECT_NEAR(free.plate.min.y, cGamePanel::CursorClearance({300, 300, 0}).max.y, 4.0f);
}

}  // namespace

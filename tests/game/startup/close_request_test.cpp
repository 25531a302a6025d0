// The window's close request while the game shows something: the "Leave the game?" box comes
// in front of whatever is open, in the picture and for the input; "no" leaves the game as it
// was, "yes" ends it.
#include <gtest/gtest.h>

#include <string>

#include "core/app/win32_application.h"
#include "game/location/location_form.h"
#include "game/panel/game_panel.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "game/startup/loading_form.h"
#include "game/windows/dialog_manager.h"
#include "game/windows/diary_map_form.h"
#include "graphics/camera.h"
#include "played_start.h"
#include "scene/draw_list.h"
#include "scene/popup_window.h"
#include "scene/scene_manager.h"
#include "shell/main_menu.h"
#include "shell/message_box_yes_no.h"
#include "shell/message_boxes.h"

namespace startup_test {
namespace {

enum class Shown { kDialogue, kPuzzle, kZoom, kComic, kMap, kLoadingMap };

struct Case {
    const char* name;
    Shown shown;
};

class CloseRequest : public PlayedStart, public testing::WithParamInterface<Case> {
protected:
    ~CloseRequest() override { Game().loading = false; }

    // Brings the game to the case's window; false (the test fails) when it never opens.
    bool Show(Shown shown) {
        if (shown == Shown::kLoadingMap) return ShowTheLoadingMap();
        cGameProgress* progress = cGameProgress::GetCurrent();
        progress->helpShown["tut_hint"] = true;
        if (shown == Shown::kComic) progress->savedLocation = "location2";
        StartPlaying();
        cLocationForm* location = cLocationForm::Current();
        if (!location) return false;
        switch (shown) {
            case Shown::kDialogue:
                m_stillOpen = [] { return g_dialogManager->IsBusy(); };
                return RunUntil(m_stillOpen, 2.0f);
            case Shown::kComic: {
                auto* comic = dynamic_cast<cPopupWindow*>(location->FindChild("comic_workshop"));
                m_stillOpen = [comic] { return comic && comic->IsOpened(); };
                return RunUntil(m_stillOpen, 2.0f);
            }
            case Shown::kMap:
                cGamePanel::GetInstance()->OnRoomButton(nullptr);
                m_stillOpen = [] { return Working(g_diaryMap); };
                return RunUntil(m_stillOpen, 3.0f);
            default:
                break;
        }
        // Past the keeper's greeting, in the courtyard's main state.
        for (int click = 0; click < 20 && location->GetStateName() != "main"; ++click) {
            ClickAt(512, 40);
            RunFor(0.3f);
        }
        // The new objectives are shown over the courtyard first.
        if (!RunUntil([] { return !cGamePanel::GetInstance()->IsCoveringLocation(); }, 5.0f)) {
            return false;
        }
        if (shown == Shown::kZoom) location->FindChild("rope_on_well")->SetVisible(true);
        auto* window = dynamic_cast<cWindow*>(
            location->FindChild(shown == Shown::kZoom ? "location1_well" : "statue"));
        ClickOnScene(location->FindChild(shown == Shown::kZoom ? "old_well" : "garden_statue"));
        m_stillOpen = [window] { return Working(window); };
        return RunUntil(m_stillOpen, 3.0f);
    }

    bool ShowTheLoadingMap() {
        Game().loading = true;
        g_diaryMap->Show();
        m_stillOpen = [] { return Working(g_diaryMap) && g_diaryMap->IsLoadingMode(); };
        return RunUntil(m_stillOpen, 3.0f);
    }

    // A click where the object is on the screen (scene units run up, the screen's down).
    void ClickOnScene(const cSceneObject* object) {
        ASSERT_NE(object, nullptr);
        const Vec3 at = object->GetTransform().GetWorld().Translation();
        ClickAt(int(at.x), 768 - int(at.y));
    }

    bool AskedAndWorking() {
        RequestClose();
        return RunUntil([] { return g_messageBoxYesNo->GetState() == cWindow::kWorking; }, 2.0f);
    }

    // Nothing of another window is drawn after the box's first part, and the box is drawn
    // without the depth test, so nothing drawn before can hide a part of it.
    static void ExpectDrawnInFront() {
        cDrawList list;
        list.Reserve(4096);
        const cCamera* camera = nullptr;
        cSceneManager::Instance()->GetRoot()->CollectDrawables(list, camera);
        list.Sort();
        bool inBox = false;
        for (const DrawEntry& entry : list.GetEntriesInDrawOrder()) {
            const bool part = entry.object->IsBelow(g_messageBoxYesNo);
            if (part) inBox = true;
            if (inBox) {
                EXPECT_TRUE(part) << entry.object->GetName() << " is drawn over the box";
            }
            if (part) {
                EXPECT_TRUE(entry.camera && !entry.camera->IsDepthOn()) << entry.object->GetName();
            }
        }
        EXPECT_TRUE(inBox) << "the box is drawn";
    }

    // The box in front, in the picture and for the input: "no" takes it away, the game goes on.
    bool InFrontThenDeclined() {
        EXPECT_EQ(cSceneManager::Instance()->GetModalObject(), g_messageBoxYesNo);
        ExpectDrawnInFront();
        Answer("no");
        return RunUntil([] { return !g_messageBoxYesNo->IsVisible(); }, 2.0f) &&
               !cWin32Application::Instance()->IsQuitRequested();
    }

    void Answer(const char* button) {
        ClickOnScene(
            g_messageBoxYesNo->FindChildByPath(std::string("window_profile_small/") + button));
    }

    std::function<bool()> m_stillOpen;
};

TEST_P(CloseRequest, TheBoxComesInFrontOfTheGameAndTakesItsInput) {
    ReachTheMainMenu();
    ASSERT_TRUE(Show(GetParam().shown)) << "the window never opened";
    ASSERT_TRUE(AskedAndWorking());
    // Whatever the game does meanwhile, the box stays in front.
    RunFor(1.0f);
    ASSERT_TRUE(InFrontThenDeclined()) << "the box took no click, or \"no\" ended the game";
    EXPECT_TRUE(m_stillOpen()) << "the click on the box reached the game behind it";

    ASSERT_TRUE(AskedAndWorking());
    Answer("yes");
    EXPECT_TRUE(cWin32Application::Instance()->IsQuitRequested());
}

INSTANTIATE_TEST_SUITE_P(Shown, CloseRequest,
                         testing::Values(Case{"Dialogue", Shown::kDialogue},
                                         Case{"Puzzle", Shown::kPuzzle}, Case{"Zoom", Shown::kZoom},
                                         Case{"Comic", Shown::kComic}, Case{"Map", Shown::kMap},
                                         Case{"LoadingMap", Shown::kLoadingMap}),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

using CloseRequestWhileLoading = CloseRequest;

// The location that loads behind the map attaches while the box is up: the box stays, in front
// and with the input, until the player answers it.
TEST_F(CloseRequestWhileLoading, TheBoxOutlastsTheLoadingOfALocation) {
    ReachTheMainMenu();
    g_mainMenu->OnStartClicked(g_mainMenu);
    ASSERT_TRUE(RunUntil([] { return Game().loading; }, 2.0f));
    ASSERT_TRUE(AskedAndWorking());
    WaitForTheLoader();
    ASSERT_TRUE(RunUntil([] { return !Game().loading; }, 5.0f)) << "the location never attached";
    RunFor(1.0f);
    ASSERT_TRUE(Working(g_messageBoxYesNo)) << "the location's arrival took the box away";
    ASSERT_TRUE(InFrontThenDeclined()) << "the box took no click, or \"no\" ended the game";
    CloseTheMap();
    EXPECT_TRUE(RunUntil([] { return Working(cLocationForm::Current()); }, 5.0f));
}

}  // namespace
}  // namespace startup_test

// The loading window over the sample game's scenes: the logo chain in front of it, the builder
// thread's order, progress and hand-over, the bar that never runs ahead of the build, the close
// request during and after loading, and the main menu it leaves behind.
#include <condition_variable>
#include <mutex>
#include <vector>

#include "core/app/win32_application.h"
#include "game/location/location_loader.h"
#include "game/minigames/minigame_effect.h"
#include "game/panel/game_panel.h"
#include "game/panel/help_manager.h"
#include "game/startup/loading_form.h"
#include "game/windows/dialog_manager.h"
#include "game/windows/diary_map_form.h"
#include "scene/scene_manager.h"
#include "shell/edit_box_window.h"
#include "shell/logo_screen.h"
#include "shell/main_menu.h"
#include "shell/message_box_ok.h"
#include "shell/message_box_yes_no.h"
#include "shell/message_boxes.h"
#include "shell/options_menu.h"
#include "shell/profile_menu.h"
#include "startup_harness.h"
#include "support/wait_for.h"

namespace startup_test {
namespace {

// Records what existed at each progress report, and can hold the thread after one of them
// until the test lets it go on.
class RecordingLoadingForm : public cLoadingForm {
public:
    struct Report {
        float progress;
        bool boxes;
        bool panel;
        bool dialogs;
        bool map;
        bool help;
        bool effect;
        bool menu;
    };

    // The thread stops before this class's part goes: its body calls ReportProgress.
    ~RecordingLoadingForm() override {
        Release();
        Stop();
    }

    void HoldAfter(float fraction) { m_holdAt = fraction; }
    void Release() {
        std::lock_guard lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }
    bool IsHeld() {
        std::lock_guard lock(m_mutex);
        return m_held;
    }
    std::vector<Report> Reports() {
        std::lock_guard lock(m_mutex);
        return m_reports;
    }

protected:
    void ReportProgress(float fraction) override {
        cLoadingForm::ReportProgress(fraction);
        std::unique_lock lock(m_mutex);
        m_reports.push_back({fraction, g_messageBoxOk && g_messageBoxYesNo && g_editBox,
                             cGamePanel::GetInstance() != nullptr, g_dialogManager != nullptr,
                             g_diaryMap != nullptr, g_helpManager != nullptr,
                             GetMinigameEffect() != nullptr, GetBuiltMainMenu() != nullptr});
        if (fraction != m_holdAt) return;
        m_held = true;
        m_changed.wait(lock, [this] { return m_released; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Report> m_reports;
    float m_holdAt = -1.0f;
    bool m_held = false;
    bool m_released = false;
};

class LoadingForm : public StartupHarness {
protected:
    explicit LoadingForm(bool withSplash = false) : StartupHarness(withSplash) {}

    void Start() { loading = new RecordingLoadingForm(); }
    // Frames until the chain has shown the loading window, which starts the thread.
    void PassTheLogos() {
        ASSERT_TRUE(RunUntil([this] { return loading->IsVisible(); }, 10.0f));
    }
    void WaitForTheThread() {
        ASSERT_TRUE(testing_support::WaitFor([this] { return loading->IsFinished(); }));
    }
    bool LoadingGone() const { return cLoadingForm::Current() == nullptr; }
    float BarTime() const { return loading->GetMotionController().GetMotionTimeOf("loading"); }

    RecordingLoadingForm* loading = nullptr;
};

class LoadingFormWithSplash : public LoadingForm {
protected:
    LoadingFormWithSplash() : LoadingForm(true) {}
};

TEST_F(LoadingForm, WithoutTheSplashTheChainIsPublisherThenDeveloperThenLoading) {
    Start();
    EXPECT_EQ(loading->GetFirstLogo()->GetName(), "ovimex_logo");
    EXPECT_TRUE(loading->GetFirstLogo()->IsVisible());
    EXPECT_FALSE(loading->GetDeveloperLogo()->IsVisible());
    EXPECT_FALSE(loading->IsStarted());
    ASSERT_TRUE(RunUntil([this] { return loading->GetDeveloperLogo()->IsVisible(); }));
    EXPECT_FALSE(loading->IsVisible());
    PassTheLogos();
    EXPECT_TRUE(loading->IsStarted());
}

TEST_F(LoadingFormWithSplash, TheSplashTexturePutsThePortalLogoFirst) {
    Start();
    EXPECT_EQ(loading->GetFirstLogo()->GetName(), "portal_logo");
    EXPECT_TRUE(loading->GetFirstLogo()->IsVisible());
    EXPECT_NE(Root()->FindChild("ovimex_logo_splash"), nullptr);
    EXPECT_EQ(Root()->FindChild("ovimex_logo"), nullptr);
}

TEST_F(LoadingForm, TheThreadBuildsInOrderAndHandsEverythingOverInOneUpdate) {
    Start();
    PassTheLogos();
    WaitForTheThread();
    const std::vector<RecordingLoadingForm::Report> reports = loading->Reports();
    // What exists after each step, in the order of the build: boxes, page window, panel,
    // dialogues, map, help, victory effect, the panel's connections, the main menu.
    struct Expected {
        float progress;
        int built;  // how many of the windows below exist
    };
    const Expected expected[] = {{0.1f, 1}, {0.2f, 1}, {0.3f, 2}, {0.4f, 3}, {0.5f, 4},
                                 {0.6f, 5}, {0.7f, 6}, {0.8f, 6}, {1.0f, 7}};
    ASSERT_EQ(reports.size(), std::size(expected));
    for (size_t i = 0; i < reports.size(); ++i) {
        SCOPED_TRACE(i);
        const RecordingLoadingForm::Report& r = reports[i];
        EXPECT_FLOAT_EQ(r.progress, expected[i].progress);
        const bool built[] = {r.boxes, r.panel, r.dialogs, r.map, r.help, r.effect, r.menu};
        for (int k = 0; k < 7; ++k) EXPECT_EQ(built[k], k < expected[i].built) << k;
    }
    EXPECT_FLOAT_EQ(loading->GetProgress(), 1.0f);
    // Nothing of it is in the scene before the main thread's next update.
    EXPECT_EQ(g_mainMenu, nullptr);
    EXPECT_EQ(cLocationLoader::GetPageWindow(), nullptr);
    EXPECT_EQ(g_editBox->GetParent(), nullptr);
    cSceneObject* top = cGamePanel::GetInstance();
    while (top->GetParent()) top = top->GetParent();
    EXPECT_EQ(top->GetName(), "effect");
    EXPECT_FALSE(loading->IsDone());

    Frame();
    EXPECT_TRUE(loading->IsDone());
    ASSERT_NE(g_mainMenu, nullptr);
    EXPECT_EQ(g_mainMenu->GetBackground()->GetParent(), Root());
    EXPECT_NE(g_mainMenu->FindChild("appear"), nullptr);
    for (cSceneObject* box : {static_cast<cSceneObject*>(g_messageBoxOk),
                              static_cast<cSceneObject*>(g_messageBoxYesNo),
                              static_cast<cSceneObject*>(g_editBox)}) {
        EXPECT_EQ(box->GetParent(), Root()) << box->GetName();
    }
    EXPECT_EQ(g_mainMenu->GetOptionsMenu()->GetParent(), Root());
    EXPECT_EQ(g_mainMenu->GetProfileMenu()->GetParent(), Root());
    EXPECT_FALSE(g_mainMenu->IsVisible());
    // The page window holds the panel and the dialogues below its render target, the help
    // manager directly; the map has a page window of its own over the locations' one.
    ASSERT_NE(cLocationLoader::GetPageWindow(), nullptr);
    EXPECT_EQ(cLocationLoader::GetPageWindow()->GetName(), "effect");
    EXPECT_EQ(cLocationLoader::GetPageWindow()->GetParent(), Root());
    cSceneObject* target = cLocationLoader::GetPageWindow()->FindChildByPath("rt/target");
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(cGamePanel::GetInstance()->GetParent(), target);
    EXPECT_EQ(g_dialogManager->GetParent(), target);
    EXPECT_EQ(g_helpManager->GetParent(), cLocationLoader::GetPageWindow());
    cSceneObject* mapPage = Root()->FindChild("map_effect");
    ASSERT_NE(mapPage, nullptr);
    EXPECT_EQ(g_diaryMap->GetParent(), mapPage->FindChildByPath("rt/target"));
    EXPECT_EQ(mapPage->GetLayer(), 50);
    EXPECT_EQ(GetMinigameEffect()->GetParent(), Root());
    EXPECT_FALSE(cLocationLoader::GetPageWindow()->IsVisible());
    EXPECT_FALSE(g_diaryMap->IsVisible());
    // The render targets sit at the pages' centres; what is inside them lands on the screen
    // where the scenes put it.
    const Vec3 hint =
        cGamePanel::GetInstance()->GetHintButton()->GetTransform().GetWorld().Translation();
    EXPECT_FLOAT_EQ(hint.x, 960.0f);
    EXPECT_FLOAT_EQ(hint.y, 55.0f);
    const Vec3 close = g_diaryMap->FindChild("close")->GetTransform().GetWorld().Translation();
    EXPECT_FLOAT_EQ(close.x, 890.0f);
    EXPECT_FLOAT_EQ(close.y, 680.0f);
}

TEST_F(LoadingForm, TheBarNeverRunsAheadOfTheBuild) {
    Start();
    loading->HoldAfter(0.1f);
    PassTheLogos();
    ASSERT_TRUE(testing_support::WaitFor([this] { return loading->IsHeld(); }));
    const float length = loading->GetMotionController().GetMotionLengthOf("loading");
    ASSERT_GT(length, 0.0f);
    for (int i = 0; i < 10; ++i) Frame(0.5f);
    EXPECT_NEAR(BarTime(), 0.1f * length, 0.001f);
    EXPECT_EQ(loading->GetState(), cWindow::kWorking);
    loading->Release();
    WaitForTheThread();
    Frame();
    ASSERT_TRUE(loading->IsDone());
    // A build that is done at once still takes the bar's whole length in real time.
    const float left = length - BarTime();
    RunFor(left - 0.1f);
    EXPECT_EQ(loading->GetState(), cWindow::kWorking);
    ASSERT_TRUE(RunUntil([this] { return loading->GetState() == cWindow::kDisappear; }, 0.5f));
}

TEST_F(LoadingForm, TheWindowWaitsForTheHandOverEvenWithTheBarAtItsEnd) {
    Start();
    loading->HoldAfter(1.0f);
    PassTheLogos();
    ASSERT_TRUE(testing_support::WaitFor([this] { return loading->IsHeld(); }));
    const float length = loading->GetMotionController().GetMotionLengthOf("loading");
    RunFor(length + 2.0f);
    EXPECT_NEAR(BarTime(), length, 0.001f);
    EXPECT_FALSE(loading->IsDone());
    EXPECT_EQ(loading->GetState(), cWindow::kWorking);
    loading->Release();
    WaitForTheThread();
    ASSERT_TRUE(RunUntil([this] { return LoadingGone(); }, 2.0f));
}

TEST_F(LoadingForm, TheMainMenuComesOnceAndTheWindowGoesWithTheLogos) {
    Start();
    PassTheLogos();
    WaitForTheThread();
    ASSERT_TRUE(RunUntil([this] { return loading->GetState() == cWindow::kDisappear; }));
    ASSERT_NE(g_mainMenu, nullptr);
    EXPECT_TRUE(g_mainMenu->IsVisible());
    EXPECT_EQ(g_mainMenu->GetState(), cWindow::kAppear);
    ASSERT_TRUE(RunUntil([this] { return LoadingGone(); }, 2.0f));
    for (const char* logo : {"loading", "ovimex_logo", "quenbys_logo"}) {
        EXPECT_EQ(Root()->FindChild(logo), nullptr) << logo;
    }
    ASSERT_TRUE(RunUntil([] { return g_mainMenu->GetState() == cWindow::kWorking; }, 2.0f));
    RunFor(1.0f);
    EXPECT_EQ(g_mainMenu->GetState(), cWindow::kWorking);
    // The title banner that came with the menu has slid into the screen.
    cSceneObject* banner = g_mainMenu->FindChildByPath("appear/title_banner");
    ASSERT_NE(banner, nullptr);
    const Matrix& place = banner->GetTransform().GetWorld();
    EXPECT_GT(place._41, 0.0f);
    EXPECT_LT(place._41, 1024.0f);
    EXPECT_GT(place._42, 384.0f);
    EXPECT_LT(place._42, 768.0f);
    // No player yet: the menu asks for a name.
    EXPECT_TRUE(g_editBox->IsVisible());
}

TEST_F(LoadingForm, TheNamePromptWaitsUntilNoLogoIsInFront) {
    Start();
    PassTheLogos();
    WaitForTheThread();
    ASSERT_TRUE(RunUntil([this] { return !loading->GetDeveloperLogo()->IsVisible(); }));
    // As a logo that has not closed yet says it.
    loading->SetProperty("logo_end", "false");
    ASSERT_TRUE(RunUntil([this] { return loading->GetState() == cWindow::kDisappear; }));
    EXPECT_TRUE(g_mainMenu->IsVisible());
    EXPECT_FALSE(g_editBox->IsVisible());
    // The logo's close is passed on to the menu.
    loading->SetProperty("logo_end", "true");
    Frame();
    EXPECT_TRUE(g_editBox->IsVisible());
}

TEST_F(LoadingForm, TheLogosGoingWithTheWindowReleaseTheNamePrompt) {
    Start();
    PassTheLogos();
    WaitForTheThread();
    ASSERT_TRUE(RunUntil([this] { return !loading->GetDeveloperLogo()->IsVisible(); }));
    loading->SetProperty("logo_end", "false");
    ASSERT_TRUE(RunUntil([this] { return LoadingGone(); }));
    ASSERT_TRUE(RunUntil([] { return g_editBox->IsVisible(); }, 1.0f));
}

TEST_F(LoadingForm, ClosingDuringLoadingQuitsAtOnceAndStopsTheBuild) {
    Start();
    loading->HoldAfter(0.1f);
    PassTheLogos();
    ASSERT_TRUE(testing_support::WaitFor([this] { return loading->IsHeld(); }));
    RequestClose();
    EXPECT_TRUE(cWin32Application::Instance()->IsQuitRequested());
    EXPECT_TRUE(loading->StopRequested());
    loading->Release();
    WaitForTheThread();
    // The build stopped at its next step: no menu was made.
    EXPECT_EQ(loading->Reports().size(), 1u);
    Frame();
    EXPECT_FALSE(g_messageBoxYesNo->IsVisible());
    EXPECT_EQ(g_mainMenu, nullptr);
}

TEST_F(LoadingForm, ClosingWhileTheThreadBuildsWaitsForItAtTeardown) {
    Start();
    PassTheLogos();
    // Deleted at once, the window stops the thread wherever it is and waits for it.
    delete cLoadingForm::Current();
    EXPECT_TRUE(LoadingGone());
    Frame();
}

TEST_F(LoadingForm, ClosingAfterLoadingAsksFirstAndNoKeepsTheGame) {
    Start();
    PassTheLogos();
    WaitForTheThread();
    ASSERT_TRUE(RunUntil([this] { return LoadingGone(); }));
    ASSERT_TRUE(RunUntil([] { return g_editBox->GetState() == cWindow::kWorking; }, 2.0f));
    RequestClose();
    EXPECT_FALSE(cWin32Application::Instance()->IsQuitRequested());
    ASSERT_TRUE(g_messageBoxYesNo->IsVisible());
    ASSERT_TRUE(RunUntil([] { return g_messageBoxYesNo->GetState() == cWindow::kWorking; }, 2.0f));
    g_messageBoxYesNo->FindChildByPath("window_profile_small/no")->RaiseEvent("on_click");
    ASSERT_TRUE(RunUntil([] { return !g_messageBoxYesNo->IsVisible(); }, 2.0f));
    EXPECT_FALSE(cWin32Application::Instance()->IsQuitRequested());
    RequestClose();
    ASSERT_TRUE(RunUntil([] { return g_messageBoxYesNo->GetState() == cWindow::kWorking; }, 2.0f));
    g_messageBoxYesNo->FindChildByPath("window_profile_small/yes")->RaiseEvent("on_click");
    EXPECT_TRUE(cWin32Application::Instance()->IsQuitRequested());
}

}  // namespace
}  // namespace startup_test

// The main menu over the sample game's scenes: the name prompt when there is no player, the
// welcome line, the start of a game after its clips, and the console's code word.
#include <string>
#include <vector>

#include "core/app/win32_application.h"
#include "core/profiles/profile_manager.h"
#include "platform/window.h"
#include "scene/visuals/text_visual.h"
#include "shell/edit_box_window.h"
#include "shell/main_menu.h"
#include "shell/message_box_yes_no.h"
#include "shell/message_boxes.h"
#include "shell/options_menu.h"
#include "shell/profile_menu.h"
#include "shell_harness.h"

namespace {

constexpr int kConsoleKey = 41;

int g_games = 0;
void CountGame(cSceneObject* menu) {
    if (menu) ++g_games;
}

int* g_closes = nullptr;
void CountClose(cSceneObject*) {
    if (g_closes) ++*g_closes;
}

class MainMenu : public ShellHarness {
protected:
    MainMenu() {
        g_games = 0;
        CreateMessageBoxes();
        menu = new cMainMenu("page_rotate");
        menu->SetEvent("on_game", MakeDelegate(&CountGame));
        Frame();
    }

    void EnterName(const std::string& name) {
        ASSERT_TRUE(RunUntil([] { return g_editBox->GetState() == cWindow::kWorking; }, 1.0f));
        cSceneObject* entry = Child(g_editBox, "window_profile_small_q/edit_box");
        entry->SetProperty("text", name);
        Click(Child(g_editBox, "window_profile_small_q/ok"));
    }

    static bool Closed(cWindow* window) { return !window->IsVisible(); }

    cMainMenu* menu;
};

TEST_F(MainMenu, IsDrawnIntoTheBackgroundsRenderTarget) {
    ASSERT_NE(menu->GetBackground(), nullptr);
    EXPECT_EQ(menu->GetBackground()->GetParent(), Root());
    EXPECT_EQ(menu->GetParent(), Child(menu->GetBackground(), "rt/target"));
    EXPECT_EQ(menu->GetBackground()->GetLayer(), 60);
    EXPECT_EQ(menu->GetOptionsMenu()->GetParent(), Root());
    EXPECT_EQ(menu->GetProfileMenu()->GetParent(), Root());
}

TEST_F(MainMenu, WithoutAPlayerItAsksForANameUntilOneIsGivenOrTheGameQuits) {
    menu->Show();
    EXPECT_TRUE(g_editBox->IsVisible());
    ASSERT_TRUE(RunUntil([] { return g_editBox->GetState() == cWindow::kWorking; }, 1.0f));
    Click(Child(g_editBox, "window_profile_small_q/cancel"));
    EXPECT_TRUE(g_messageBoxYesNo->IsVisible());
    ASSERT_TRUE(RunUntil([] { return Closed(g_editBox); }, 1.0f));
    Click(Child(g_messageBoxYesNo, "window_profile_small/no"));
    EXPECT_TRUE(g_editBox->IsVisible());
    ASSERT_TRUE(RunUntil([] { return g_editBox->GetState() == cWindow::kWorking; }, 1.0f));
    Click(Child(g_editBox, "window_profile_small_q/cancel"));
    ASSERT_TRUE(RunUntil([] { return Closed(g_editBox); }, 1.0f));
    EXPECT_FALSE(cWin32Application::Instance()->IsQuitRequested());
    Click(Child(g_messageBoxYesNo, "window_profile_small/yes"));
    EXPECT_TRUE(cWin32Application::Instance()->IsQuitRequested());
}

// The prompt's "cancel" and the question's "no" sit on the same spot (602, 464): a quick second
// click answers the question while the prompt still fades out, and the prompt must come back.
TEST_F(MainMenu, AQuickNoWhileTheNamePromptFadesOutBringsThePromptBack) {
    menu->Show();
    ASSERT_TRUE(RunUntil([] { return g_editBox->GetState() == cWindow::kWorking; }, 1.0f));
    ClickAt(602, 464);
    ASSERT_TRUE(g_messageBoxYesNo->IsVisible());
    ASSERT_EQ(g_editBox->GetState(), cWindow::kDisappear);
    ClickAt(602, 464);
    ASSERT_EQ(g_messageBoxYesNo->GetState(), cWindow::kDisappear) << "the click answered no";
    EXPECT_TRUE(g_editBox->IsVisible());
    ASSERT_TRUE(RunUntil([] { return g_editBox->GetState() == cWindow::kWorking; }, 1.0f));
    RunFor(1.0f);
    EXPECT_EQ(g_editBox->GetState(), cWindow::kWorking);
    EXPECT_FALSE(g_messageBoxYesNo->IsVisible());
    EXPECT_FALSE(cWin32Application::Instance()->IsQuitRequested());
}

TEST_F(MainMenu, AGivenNameBecomesThePlayerAndTheWelcomeLineFollowsWithinAFrame) {
    cProfileManager::Instance()->CreateProfile(u"Ada");
    menu->Show();
    EnterName("  Ada ");
    std::vector<WString> names;
    cProfileManager::Instance()->ListProfiles(names);
    EXPECT_EQ(names, std::vector<WString>{u"Ada"});
    ASSERT_NE(cProfileManager::Instance()->GetCurrentProfile(), nullptr);
    EXPECT_EQ(cProfileManager::Instance()->GetCurrentProfile()->GetName(), u"Ada");
    Frame();
    EXPECT_EQ(ShownText(Child(menu, "text_profile_welcome")), "Welcome, Ada!");
    cProfileManager::Instance()->CreateProfile(u"Ben");
    cProfileManager::Instance()->SelectProfile(u"Ben");
    Frame();
    EXPECT_EQ(ShownText(Child(menu, "text_profile_welcome")), "Welcome, Ben!");
}

TEST_F(MainMenu, ANameTypedQuicklyArrivesWhole) {
    menu->Show();
    ASSERT_TRUE(RunUntil([] { return g_editBox->GetState() == cWindow::kWorking; }, 1.0f));
    TypeQuickly("Marigold7");
    PressKey(28);
    ASSERT_NE(cProfileManager::Instance()->GetCurrentProfile(), nullptr);
    EXPECT_EQ(cProfileManager::Instance()->GetCurrentProfile()->GetName(), u"Marigold7");
}

// Enter reaching the box with the name's last letter, or with the whole name when a
// busy frame gathers every key: the letters typed before it.
class MainMenuEnter : public MainMenu, public ::testing::WithParamInterface<const char*> {};

TEST_P(MainMenuEnter, InTheFrameOfTheLastLettersAcceptsTheWholeName) {
    const std::string typedBefore = GetParam();
    menu->Show();
    ASSERT_TRUE(RunUntil([] { return g_editBox->GetState() == cWindow::kWorking; }, 1.0f));
    TypeQuickly(typedBefore);
    // Each letter on a key of its own, as a hand types them.
    int key = 30;
    for (const char letter : std::string("Marigold").substr(typedBefore.size())) {
        KeyDown(key, std::string(1, letter));
        KeyUp(key++);
    }
    KeyDown(28, "");
    KeyUp(28);
    // Keys a busy frame gathered come in order over the next frames; none is lost.
    ASSERT_TRUE(RunUntil([] { return cProfileManager::Instance()->GetCurrentProfile(); }, 1.0f));
    EXPECT_EQ(cProfileManager::Instance()->GetCurrentProfile()->GetName(), u"Marigold");
}

INSTANTIATE_TEST_SUITE_P(TypedBefore, MainMenuEnter, ::testing::Values("Marigol", ""));

// The console key held for one frame only, the code word typed quickly right after it.
TEST_F(MainMenu, TheCodeWordTypedQuicklyAfterAShortConsoleKeyArrivesWhole) {
    cProfileManager* profiles = cProfileManager::Instance();
    profiles->CreateProfile(u"Ada");
    profiles->SelectProfile(u"Ada");
    menu->Show();
    ASSERT_TRUE(RunUntil([&] { return menu->GetState() == cWindow::kWorking; }, 1.0f));
    KeyDown(kConsoleKey, "`");
    Frame();
    ASSERT_TRUE(menu->GetConsole()->IsVisible());
    KeyUp(kConsoleKey);
    TypeQuickly("marigold");
    EXPECT_EQ(menu->GetConsole()->GetProperty("text"), "`marigold");
    PressKey(28);
    EXPECT_FALSE(menu->GetConsole()->IsVisible());
    EXPECT_TRUE(profiles->GetCheatMode());
}

TEST_F(MainMenu, StartFiresOnGameOnceAfterTheStartClipsEnd) {
    cProfileManager::Instance()->CreateProfile(u"Ada");
    cProfileManager::Instance()->SelectProfile(u"Ada");
    menu->Show();
    ASSERT_TRUE(RunUntil([&] { return menu->GetState() == cWindow::kWorking; }, 1.0f));
    EXPECT_TRUE(menu->IsEnabled());
    Click(Child(menu, "start"));
    EXPECT_FALSE(menu->IsEnabled());
    RunFor(0.5f);
    EXPECT_EQ(g_games, 0);
    ASSERT_TRUE(RunUntil([] { return g_games > 0; }, 0.3f));
    EXPECT_TRUE(menu->IsEnabled());
    RunFor(1.0f);
    EXPECT_EQ(g_games, 1);
}

TEST_F(MainMenu, QuittingThroughClicksOnTheMenuAndTheBox) {
    cProfileManager::Instance()->CreateProfile(u"Ada");
    cProfileManager::Instance()->SelectProfile(u"Ada");
    menu->Show();
    ASSERT_TRUE(RunUntil([&] { return menu->GetState() == cWindow::kWorking; }, 1.0f));
    // The quit button sits 214 below the page's centre; the box's "yes" at (422, 304).
    ClickAt(512, 384 + 214);
    ASSERT_TRUE(g_messageBoxYesNo->IsVisible());
    ASSERT_TRUE(RunUntil([] { return g_messageBoxYesNo->GetState() == cWindow::kWorking; }, 1.0f));
    EXPECT_FALSE(cWin32Application::Instance()->IsQuitRequested());
    ClickAt(422, 768 - 304);
    EXPECT_TRUE(cWin32Application::Instance()->IsQuitRequested());
}

// From the main menu, its options window's way back to the main menu closes the window, as
// its close button does.
TEST_F(MainMenu, TheOptionsWindowsMainMenuButtonClosesIt) {
    cProfileManager::Instance()->CreateProfile(u"Ada");
    cProfileManager::Instance()->SelectProfile(u"Ada");
    int closed = 0;
    g_closes = &closed;
    menu->GetOptionsMenu()->SetEvent("close", MakeDelegate(&CountClose));
    menu->Show();
    ASSERT_TRUE(RunUntil([&] { return menu->GetState() == cWindow::kWorking; }, 1.0f));
    Click(Child(menu, "options"));
    cOptionsMenu* options = menu->GetOptionsMenu();
    ASSERT_TRUE(RunUntil([&] { return options->GetState() == cWindow::kWorking; }, 1.0f));
    Click(Child(options, "window_options/to_main_menu"));
    EXPECT_EQ(options->GetState(), cWindow::kDisappear);
    EXPECT_EQ(closed, 1);
    g_closes = nullptr;
}

// The credits label grows into the title font under the cursor and goes back to the menu's
// font once the cursor has left it.
TEST_F(MainMenu, TheCreditsLabelLosesItsHoverLookWhenTheCursorLeaves) {
    cProfileManager::Instance()->CreateProfile(u"Ada");
    cProfileManager::Instance()->SelectProfile(u"Ada");
    menu->Show();
    ASSERT_TRUE(RunUntil([&] { return menu->GetState() == cWindow::kWorking; }, 1.0f));
    cSceneObject* credits = Child(menu, "main_menu_back/text_profile_select");
    const auto* visual = dynamic_cast<const cTextVisual*>(credits->GetVisual());
    ASSERT_NE(visual, nullptr);
    const int normalFont = visual->GetFontId();
    // The label stands 274 below the page's centre, 378 right of it.
    MoveTo(512 + 378, 384 + 274);
    EXPECT_NE(visual->GetFontId(), normalFont);
    MoveTo(512, 100);
    EXPECT_EQ(visual->GetFontId(), normalFont);
}

TEST_F(MainMenu, TheConsoleSwitchesCheatModeOnTheExactCodeWordOnly) {
    StartupParams params;
    params.showState = 0;
    params.singleInstance = false;
    params.openGlWindow = false;
    cWin32Application* app = cWin32Application::Instance();
    ASSERT_TRUE(app->CreateAppWindow(params, "shell_test", "Lantern Hill"));
    cProfileManager* profiles = cProfileManager::Instance();
    profiles->CreateProfile(u"Ada");
    profiles->SelectProfile(u"Ada");
    menu->Show();
    cSceneObject* console = menu->GetConsole();
    ASSERT_NE(console, nullptr);
    EXPECT_FALSE(console->IsVisible());
    // What the console key types itself (nothing on a layout where it is no character), and
    // what the console holds when Enter is pressed: that character first, when it typed one.
    struct Case {
        const char* keyText;
        const char* text;
        bool cheats;
    };
    const Case cases[] = {
        {"`", "", false},          {"`", "`", false},           {"`", "`Marigold", false},
        {"`", "`marigold!", false}, {"`", "` marigold", false},  {"`", "`marigold", true},
        {"`", "marigold", true},    {"", "marigold", true},      {"", "arigold", false},
        {"^", "^marigold", true}};
    for (const Case& c : cases) {
        const std::string text = c.text;
        const bool cheats = c.cheats;
        profiles->SetCheatMode(false);
        app->SetTitle(std::string("Lantern Hill"));
        Type(kConsoleKey, c.keyText);
        EXPECT_TRUE(console->IsVisible());
        EXPECT_EQ(console->GetProperty("text"), c.keyText);
        console->SetProperty("text", text);
        console->RaiseEvent("on_enter");
        EXPECT_FALSE(console->IsVisible()) << text;
        EXPECT_EQ(profiles->GetCheatMode(), cheats) << text;
        EXPECT_EQ(app->GetWindow()->GetTitle(), cheats ? "Cheat mode" : "Lantern Hill") << text;
    }
}

}  // namespace

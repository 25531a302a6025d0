/*
 * Builds the title screen with its sub-windows, console and optional background, then drives it
 * from Update. Two flags postpone work until a later Update: m_startPending holds on_game back
 * until the "game_start" clips end, and m_namePromptPending holds the name prompt back until the
 * logo has closed. StoreState ties the enabled flag to the window state, and Update has to make up
 * for a logo that ends after the menu began working. Questions to the player go through the shared
 * boxes, whose handlers lead back into this class.
 */
#include "shell/main_menu.h"

#include "core/app/win32_application.h"
#include "core/config.h"
#include "core/input/input_manager.h"
#include "core/profiles/profile_manager.h"
#include "core/strings.h"
#include "core/text/text_manager.h"
#include "scene/scene_manager.h"
#include "shell/edit_box_window.h"
#include "shell/message_boxes.h"
#include "shell/options_menu.h"
#include "shell/profile_menu.h"
#include "shell/shell_scene.h"
#include "sound/sound_manager.h"
#include "sound/sound_player.h"

namespace {

// The key left of "1".
constexpr int kConsoleKey = 41;
constexpr int kBackgroundLayer = 60;

const WString& Text(const char* id) {
    return cTextManager::Instance()->GetText(id);
}

// The code word: a setting, so that a build can change it without changing the program.
WString CheatCode() {
    // An empty setting counts as none and gives the default word.
    const std::string configured = cConfig::Instance()->GetValue("cheat_code");
    return Utf8ToWide(configured.empty() ? cMainMenu::kDefaultCheatCode : configured);
}

}  // namespace

cMainMenu::cMainMenu(const std::string& backgroundScene)
    : cModalWindow("Main Menu", nullptr, false),
      m_onGame(GetEventEntry("on_game")),
      m_onOptions(GetEventEntry("on_options")),
      m_onHighScore(GetEventEntry("on_high_score")),
      m_onHelp(GetEventEntry("on_help")) {
    if (!backgroundScene.empty()) BuildBackground(backgroundScene);
    ApplySceneResource(*this, "mainmenu");
    // A "working" clip that ended would close the menu by itself, so it has to loop.
    GetAnimationController().SetAnimationLoop("working", true);
    m_options = new cOptionsMenu("options");
    // Seen from the main menu, its options window's way back to the main menu is closing it.
    m_options->SetEvent("back_to_mmenu", MakeDelegate(m_options, &cOptionsMenu::OnCloseClicked));
    m_profileMenu = new cProfileMenu();
    CreateConsole();
    ConnectButtons();
    m_welcomePrefix = Text("profile_welcome_0");
    m_welcomeSuffix = Text("profile_welcome_1");
    // Writing the property sets m_logoEnd directly, which is how a logo screen reports to the
    // menu. The flag starts true, so a menu without a logo before it asks for the name at once.
    GetProperties().GetMap().BindBool("logo_end", &m_logoEnd);
    // The constructor runs on the builder thread, where attaching to the root is not allowed,
    // hence the queue. With a background, that is the top of the tree and the menu comes along
    // below it.
    QueueAttachToRoot(m_background ? m_background : this);
}

void cMainMenu::BuildBackground(const std::string& sceneName) {
    // The menu was built without a parent, so the background starts detached as well.
    m_background = new cSceneObject("disappear", GetParent());
    ApplySceneResource(*m_background, sceneName);
    m_background->SetLayer(kBackgroundLayer);
    // A background without its render target still carries the menu, so the menu is attached.
    cSceneObject* target = m_background->FindChildByPath("rt/target");
    SetParent(target ? target : m_background, false);
}

void cMainMenu::CreateConsole() {
    cSceneManager* scenes = cSceneManager::Instance();
    const int editbox = scenes->GetTypeTable().IndexOf("editbox");
    m_console = scenes->CreateObject(editbox, "console", this);
    m_console->SetVisible(false);
    // The code word has to fit in here together with the console key's own character: the default
    // needs 8 characters plus 1.
    m_console->SetProperty("max_length", "16");
    m_console->SetProperty("font_id", "0");
    m_console->SetEvent("on_enter", MakeDelegate(this, &cMainMenu::OnConsoleEnter));
}

void cMainMenu::ConnectButtons() {
    ConnectEvent("start", "on_click", MakeDelegate(this, &cMainMenu::OnStartClicked));
    ConnectEvent("text_profile_select", "on_click",
                 MakeDelegate(this, &cMainMenu::OnProfileSelectClicked));
    ConnectEvent("options", "on_click", MakeDelegate(this, &cMainMenu::OnOptionsClicked));
    ConnectEvent("quit", "on_click", MakeDelegate(this, &cMainMenu::OnQuitClicked));
    ConnectEvent("high_score", "on_click", MakeDelegate(this, &cMainMenu::OnHighScoreClicked));
    ConnectEvent("help", "on_click", MakeDelegate(this, &cMainMenu::OnHelpClicked));
    // The same handlers again for scenes that keep the buttons under "main_menu_back";
    // ConnectEvent binds nothing for a path the scene lacks.
    ConnectEvent("main_menu_back/start", "on_click", MakeDelegate(this, &cMainMenu::OnStartClicked));
    ConnectEvent("main_menu_back/options", "on_click",
                 MakeDelegate(this, &cMainMenu::OnOptionsClicked));
    ConnectEvent("main_menu_back/quit", "on_click", MakeDelegate(this, &cMainMenu::OnQuitClicked));
}

void cMainMenu::SetSubWindowShowSound(const std::string& which, const std::string& sound) {
    if (which.empty() || which == "options") m_options->SetShowSound(sound);
    if (which.empty() || which == "profile") m_profileMenu->SetShowSound(sound);
}

void cMainMenu::Show() {
    GetMotionController().PlayMotion("start");
    GetAnimationController().PlayAnimation("start");
    if (m_background) {
        m_background->SetVisible(true);
        m_background->GetMotionController().PlayMotion("disappear");
        m_background->GetAnimationController().PlayAnimation("disappear");
        // The background rests on the first frame of its page turn.
        m_background->GetMotionController().StopMotion();
        m_background->GetAnimationController().StopAnimation();
    }
    // This must precede AskForName: a request for a box that is still open is dropped, while one
    // that is fading out can open again.
    HideMessageBoxes();
    cModalWindow::Show();
    // A start left waiting from an earlier showing must not fire on_game now.
    m_startPending = false;
    if (m_menuMusic) cSoundManager::Instance()->PlayMusic(m_menuMusic);
    if (m_logoEnd) {
        SetEnabled(true);
        AskForName(this);
    } else {
        // Update asks for the name once "logo_end" turns true.
        m_namePromptPending = true;
        SetEnabled(false);
    }
}

void cMainMenu::StoreState(int state) {
    // Storing kAppear or kDisappear disables the menu, and so does storing kWorking while the logo
    // is still up.
    SetEnabled(m_logoEnd && state == kWorking);
    cWindow::StoreState(state);
}

void cMainMenu::Update(float dt) {
    cWindow::Update(dt);
    if (cInputManager::Instance()->IsKeyPressed(kConsoleKey)) ToggleConsole();
    if (m_namePromptPending && m_logoEnd && !IsEnabled()) {
        m_namePromptPending = false;
        // If the logo closes while the menu is still appearing, the menu stays disabled here and
        // StoreState enables it on reaching kWorking. If it was working already, that call came
        // while m_logoEnd was false, so it has to be enabled here.
        SetEnabled(GetState() == kWorking);
        AskForName(this);
    }
    // Both the motion and the animation must have ended. A scene without "game_start" clips
    // therefore starts the game at the next Update.
    if (m_startPending && !GetMotionController().IsMotionPlaying("game_start") &&
        !GetAnimationController().IsAnimationPlaying("game_start")) {
        SetEnabled(true);
        // Cleared before the event fires, so the start is reported once even if the handler shows
        // the menu again.
        m_startPending = false;
        Fire(m_onGame);
        return;
    }
    RefreshWelcome();
}

void cMainMenu::ToggleConsole() {
    const bool open = !m_console->IsVisible();
    m_console->SetVisible(open);
    // The console was hidden when its key went down, so it starts with that key's character
    // itself; what the player types next then follows whole, however short the press was.
    m_consoleKeyText = open ? cInputManager::Instance()->GetKeyText(kConsoleKey) : WString();
    // This replaces whatever an earlier opening left behind; on closing, the text becomes empty.
    m_console->SetProperty("text", WideToUtf8(m_consoleKeyText));
}

void cMainMenu::RefreshWelcome() {
    const WString name = CurrentProfileName();
    // Runs every frame but writes the text only when the name changes. m_shownName starts empty,
    // so the scene's own welcome text stays until there is a current profile.
    if (name == m_shownName) return;
    m_shownName = name;
    if (cSceneObject* welcome = FindChild("text_profile_welcome")) {
        welcome->SetProperty("text", WideToUtf8(m_welcomePrefix + name + m_welcomeSuffix));
    }
}

void cMainMenu::Hide() {
    ClipOwner().GetMotionController().StopMotion();
    ClipOwner().GetAnimationController().StopAnimation();
    cModalWindow::Hide();
    if (m_background) {
        // Plays the page turn that Show had parked on its first frame; IsDisappearDone waits for
        // it.
        m_background->GetMotionController().PlayMotion("disappear");
        m_background->GetAnimationController().PlayAnimation("disappear");
    }
}

bool cMainMenu::IsDisappearDone(float dt) {
    if (m_background) {
        if (m_background->GetAnimationController().IsAnyAnimationPlaying() ||
            m_background->GetMotionController().IsAnyMotionPlaying()) {
            return false;
        }
        // This query also hides the background once its page turn has ended, and only then asks
        // about the menu's own clips.
        m_background->SetVisible(false);
    }
    return cWindow::IsDisappearDone(dt);
}

void cMainMenu::Fire(EventDelegate* slot) {
    // The slot is read at the time of the call, so a handler bound after construction is found.
    // The copy keeps the call valid if that handler rebinds the event.
    const EventDelegate delegate = *slot;
    if (delegate) delegate->Invoke(this);
}

void cMainMenu::OnStartClicked(cSceneObject*) {
    // Keeps a second click from restarting the clips; Update enables the menu again just before it
    // fires on_game.
    SetEnabled(false);
    if (m_startSound) cSoundPlayer::Instance()->Play(m_startSound, false);
    m_startPending = true;
    GetMotionController().PlayMotion("game_start");
    GetAnimationController().PlayAnimation("game_start");
}

void cMainMenu::OnProfileSelectClicked(cSceneObject*) {
    m_profileMenu->ReorderInParent(false);
    m_profileMenu->Show();
}

void cMainMenu::OnOptionsClicked(cSceneObject*) {
    m_options->ReorderInParent(false);
    m_options->Show();
    Fire(m_onOptions);
}

void cMainMenu::OnHighScoreClicked(cSceneObject*) {
    Fire(m_onHighScore);
}

void cMainMenu::OnHelpClicked(cSceneObject*) {
    Fire(m_onHelp);
}

void cMainMenu::OnQuitClicked(cSceneObject* sender) {
    // The button passes itself, so the first call only asks and binds this same method to "yes".
    // The box then calls it with null, which quits.
    if (sender) {
        ShowYesNoBox(Text("exit_title"), Text("quit_game"),
                     MakeDelegate(this, &cMainMenu::OnQuitClicked), {});
        return;
    }
    cWin32Application::Instance()->RequestQuit();
}

void cMainMenu::AskForName(cSceneObject*) {
    // A current profile makes this a no-op, so callers need not check first.
    if (!CurrentProfileName().empty()) return;
    ShowEditBox(Text("enter_title"), Text("enter_your_name"), "",
                MakeDelegate(this, &cMainMenu::OnNameAccepted),
                MakeDelegate(this, &cMainMenu::OnNameCancelled), {});
}

void cMainMenu::OnNameAccepted(cSceneObject*) {
    std::string entry;
    // Confirm fires before it hides the box, so the entry can still be read here, already trimmed.
    if (g_editBox) g_editBox->GetEntryText(entry);
    const WString name = Utf8ToWide(entry);
    // A name that exists already is simply chosen.
    cProfileManager::Instance()->CreateProfile(name);
    cProfileManager::Instance()->SelectProfile(name);
}

void cMainMenu::OnNameCancelled(cSceneObject*) {
    // Answering "no" leads back to the name prompt, so the player either gives a name or quits. By
    // then the edit box has been told to hide and can open again.
    ShowYesNoBox(Text("exit_title"), Text("quit_game"), MakeDelegate(this, &cMainMenu::OnQuitClicked),
                 MakeDelegate(this, &cMainMenu::AskForName));
}

void cMainMenu::OnConsoleEnter(cSceneObject* console) {
    WString typed = console ? Utf8ToWide(console->GetProperty("text")) : WString();
    // The console key's own character comes first (ToggleConsole puts it there); a key that
    // typed none put nothing there, and then the code word starts at once.
    if (typed.starts_with(m_consoleKeyText)) typed.erase(0, m_consoleKeyText.size());
    // With a key that types "^", the text "^marigold" has become "marigold" and matches. The
    // comparison is exact, including case.
    if (!typed.empty() && typed == CheatCode()) {
        cProfileManager::Instance()->SetCheatMode(true);
        cWin32Application::Instance()->SetTitle(std::string("Cheat mode"));
    }
    // The console closes whether or not the word was right.
    m_console->SetVisible(false);
}

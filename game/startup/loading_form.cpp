#include "game/startup/loading_form.h"

#include <algorithm>
#include <cmath>

#include "core/app/win32_application.h"
#include "core/log.h"
#include "core/resources/resource_registry.h"
#include "core/text/text_manager.h"
#include "game/location/location_form.h"
#include "game/minigames/minigame_effect.h"
#include "game/panel/game_panel.h"
#include "game/panel/help_manager.h"
#include "game/startup/window_placement.h"
#include "game/windows/dialog_manager.h"
#include "game/windows/diary_map_form.h"
#include "game/windows/movie_form.h"
#include "graphics/texture_resource.h"
#include "scene/cursor_manager.h"
#include "scene/scene_manager.h"
#include "shell/logo_screen.h"
#include "shell/main_menu.h"
#include "shell/message_boxes.h"
#include "shell/options_menu.h"
#include "shell/shell_scene.h"

cMainMenu* g_mainMenu = nullptr;
cWindow* g_pageWindow = nullptr;

namespace {

cMovieForm* g_credits = nullptr;

// The bar has reached its end when it is this close to it.
constexpr float kBarEndTolerance = 0.001f;
// Above the main menu's page (60).
constexpr int kCreditsLayer = 70;

void ForgetMainMenu(cSceneObject* menu) {
    if (menu == g_mainMenu) g_mainMenu = nullptr;
}

// The windows below a page's render target are laid out on the screen.
void PlaceOnPage(cSceneObject& window, const cWindow* page) {
    if (window.GetParent()) PlaceOnScreenInPage(window, *window.GetParent(), page);
}

void ForgetPageWindow(cSceneObject* page) {
    if (page == g_pageWindow) g_pageWindow = nullptr;
}

void ForgetCredits(cSceneObject* credits) {
    if (credits == g_credits) g_credits = nullptr;
}

void PlayClip(cSceneObject& object, const char* clip) {
    object.GetMotionController().PlayMotion(clip);
    object.GetAnimationController().PlayAnimation(clip);
}

}  // namespace

const cLoadingForm::BuildStep cLoadingForm::kBuildSteps[] = {
    {&cLoadingForm::BuildMessageBoxes, 0.1f},
    {&cLoadingForm::BuildPageWindow, 0.2f},
    {&cLoadingForm::BuildGamePanel, 0.3f},
    {&cLoadingForm::BuildDialogManager, 0.4f},
    {&cLoadingForm::BuildDiaryMap, 0.5f},
    {&cLoadingForm::BuildHelpManager, 0.6f},
    {&cLoadingForm::BuildMinigameEffect, 0.7f},
    {&cLoadingForm::ConnectGamePanel, 0.8f},
    {&cLoadingForm::BuildMainMenu, 1.0f},
};

cLoadingForm::cLoadingForm()
    : cWindow("loading", nullptr, true), m_onGame(GetEventEntry("on_game")) {
    s_current = this;
    // Bound before the logos are made: each tells the window it precedes that it has not
    // closed yet.
    GetProperties().GetMap().BindBoolWithDelegates(
        "logo_end", MakeDelegate(this, &cLoadingForm::GetLogoEnd),
        MakeDelegate(this, &cLoadingForm::SetLogoEnd));
    ApplySceneResource(*this, "game_loading");
    m_developerLogo = new cLogoScreen("quenbys_logo", this);
    // The splash group brings its own texture and the distributor's logo in front.
    if (cResourceRegistry<cTextureResource>::Get().Find("splash")) {
        m_publisherLogo = new cLogoScreen("ovimex_logo_splash", m_developerLogo);
        m_portalLogo = new cLogoScreen("portal_logo", m_publisherLogo);
    } else {
        m_publisherLogo = new cLogoScreen("ovimex_logo", m_developerLogo);
    }
    GetFirstLogo()->Show();
}

cLoadingForm::~cLoadingForm() {
    Stop();
    if (s_current == this) s_current = nullptr;
    cSceneManager* scene = cSceneManager::Instance();
    scene->DeleteLater(m_developerLogo);
    scene->DeleteLater(m_publisherLogo);
    scene->DeleteLater(m_portalLogo);
}

void cLoadingForm::GetLogoEnd(bool* value) {
    *value = m_logoEnd;
}

void cLoadingForm::SetLogoEnd(bool* value) {
    m_logoEnd = *value;
    // Before the hand-over the menu may still be built on the thread.
    if (m_done && m_mainMenu) m_mainMenu->SetProperty("logo_end", m_logoEnd ? "true" : "false");
}

void cLoadingForm::Show() {
    cWin32Application::Instance()->SetCloseHandler(
        MakeDelegate(this, &cLoadingForm::OnCloseDuringLoading));
    m_progress.store(0.0f, std::memory_order_release);
    m_barTime = 0.0f;
    m_done = false;
    // Selects the bar's clips without running them: Update drives them.
    PlayClip(*this, "loading");
    GetMotionController().StopMotion();
    GetAnimationController().StopAnimation();
    cWindow::Show();
    LOG_INFO("Loading the game's windows");
    Resume();
    m_barLength = GetMotionController().GetMotionLengthOf("loading");
}

void cLoadingForm::Update(float dt) {
    cWindow::Update(dt);
    m_barTime = std::clamp(m_barTime + dt, 0.0f, GetProgress() * m_barLength);
    GetMotionController().SetMotionTime("loading", m_barTime);
    // A scene without the bar's motion has no length to run through.
    GetAnimationController().SeekAnimationOf("loading",
                                             m_barLength > 0.0f ? m_barTime / m_barLength : 1.0f);
    if (m_done && std::fabs(m_barTime - m_barLength) < kBarEndTolerance && GetState() == kWorking) {
        Hide();
    }
}

void cLoadingForm::SetState(int state) {
    cWindow::SetState(state);
    if (state == kDisappear && m_done && m_mainMenu) {
        m_mainMenu->Show();
        PlayClip(*m_mainMenu, "working");
        PlayClip(*m_mainMenu, "appear");
        LOG_INFO("The main menu is shown%s",
                 CurrentProfileName().empty() ? "; there is no player yet, so it asks for a name"
                                              : "");
    }
    if (state == kClosed) {
        // The logos go with this window, so none of them is left in front of the menu.
        if (m_done && m_mainMenu) m_mainMenu->SetProperty("logo_end", "true");
        cSceneManager::Instance()->DeleteLater(this);
    }
}

void cLoadingForm::Run() {
    for (const BuildStep& step : kBuildSteps) {
        if (StopRequested()) {
            DropUnhandedTrees();
            return;
        }
        (this->*step.build)();
        ReportProgress(step.progress);
    }
    HandOver();
}

void cLoadingForm::ReportProgress(float fraction) {
    m_progress.store(fraction, std::memory_order_release);
}

void cLoadingForm::BuildMessageBoxes() {
    // Under the scene lock, so that the boxes and the pointers to them appear in one piece
    // to the main thread, whose logos hide the boxes when they close.
    cSceneManager* scene = cSceneManager::Instance();
    scene->Lock();
    CreateMessageBoxes();
    SetMessageBoxesShowSound("menu_appear");
    scene->Unlock();
}

void cLoadingForm::BuildPageWindow() {
    m_pageWindow = new cWindow("effect", nullptr, false);
    ApplySceneResource(*m_pageWindow, "page_rotate");
    m_pageWindow->SetHideSound("journal_page");
    m_pageWindow->SetEvent("on_delete", MakeDelegate(&ForgetPageWindow));
}

void cLoadingForm::BuildGamePanel() {
    m_gamePanel = new cGamePanel(m_pageWindow);
    PlaceOnPage(*m_gamePanel, m_pageWindow);
}

void cLoadingForm::BuildDialogManager() {
    PlaceOnPage(*new cDialogManager(m_pageWindow), m_pageWindow);
}

void cLoadingForm::BuildDiaryMap() {
    m_mapPageWindow = new cWindow("map_effect", nullptr, false);
    ApplySceneResource(*m_mapPageWindow, "page_rotate");
    m_mapPageWindow->SetLayer(50);
    m_mapPageWindow->SetHideSound("journal_page");
    PlaceOnPage(*new cDiaryMapForm(m_mapPageWindow), m_mapPageWindow);
}

void cLoadingForm::BuildHelpManager() {
    new cHelpManager(m_pageWindow);
}

void cLoadingForm::BuildMinigameEffect() {
    CreateMinigameEffect();
}

void cLoadingForm::ConnectGamePanel() {
    GamePanelHooks hooks;
    hooks.isDialogBusy = [] { return g_dialogManager && g_dialogManager->IsBusy(); };
    // The map browses from the panel; every other showing covers a loading location.
    hooks.openDiaryMap = [] {
        if (!g_diaryMap) return;
        g_diaryMap->SetNextMode(false);
        g_diaryMap->Show();
        g_diaryMap->SetNextMode(true);
    };
    hooks.isDiaryMapWorking = [] {
        return g_diaryMap && g_diaryMap->GetState() == cWindow::kWorking;
    };
    hooks.returnToMainMenu = [] { cLocationForm::ReturnToMainMenu(true); };
    m_gamePanel->SetHooks(std::move(hooks));
}

void cLoadingForm::BuildMainMenu() {
    // The menu queues itself (through its background) below the scene root; it stays hidden,
    // so the main thread leaves it alone until it is shown.
    m_mainMenu = new cMainMenu("page_rotate");
    WireMainMenu();
    m_menuAppear = new cSceneObject("appear", nullptr);
    ApplySceneResource(*m_menuAppear, "main_menu_appear");
}

void cLoadingForm::WireMainMenu() {
    cMainMenu& menu = *m_mainMenu;
    // The menu plays its own start sound.
    if (cSceneObject* start = menu.FindChildByPath("main_menu_back/start")) {
        start->SetProperty("click_snd", "");
    }
    menu.SetHideSound("journal_page");
    menu.SetMenuMusic("track00menu");
    menu.SetStartSound("game_start");
    menu.ConnectEvent("main_menu_back/text_profile_select", "on_click",
                      MakeDelegate(&ShowCredits));
    menu.SetEvent("on_game", *m_onGame);
    menu.SetEvent("on_options", MakeDelegate(&FadeOutMainMenu));
    menu.GetOptionsMenu()->SetEvent("close", MakeDelegate(&FadeInMainMenu));
    menu.SetEvent("on_delete", MakeDelegate(&ForgetMainMenu));
    menu.SetSubWindowShowSound("", "menu_appear");
    menu.SetShowSound("mainmenuappear");
}

void cLoadingForm::HandOver() {
    // One lock around all three, so they land in the same update.
    cSceneManager* scene = cSceneManager::Instance();
    scene->Lock();
    scene->QueueAttach(m_menuAppear, m_mainMenu, {});
    scene->QueueAttach(m_mapPageWindow, scene->GetRoot(), {});
    scene->QueueAttach(m_pageWindow, scene->GetRoot(),
                       MakeDelegate(this, &cLoadingForm::OnEffectAttached));
    scene->Unlock();
}

void cLoadingForm::DropUnhandedTrees() {
    delete m_menuAppear;
    m_menuAppear = nullptr;
    delete m_mapPageWindow;
    m_mapPageWindow = nullptr;
    delete m_pageWindow;
    m_pageWindow = nullptr;
}

void cLoadingForm::OnEffectAttached(cSceneObject*) {
    m_done = true;
    g_mainMenu = m_mainMenu;
    g_pageWindow = m_pageWindow;
    cLocationForm::SetMainMenuShower(&ShowMainMenuAgain);
    m_mainMenu->SetProperty("logo_end", m_logoEnd ? "true" : "false");
    cWin32Application::Instance()->SetCloseHandler(MakeDelegate(&OnConfirmQuit));
}

void cLoadingForm::OnCloseDuringLoading(bool) {
    // The thread stops at its next step; the start-up's exit path waits for it and deletes this
    // window before the scene goes.
    Suspend();
    cWin32Application::Instance()->RequestQuit();
}

void OnConfirmQuit(bool) {
    cTextManager* texts = cTextManager::Instance();
    AskToLeave(texts->GetText("exit_title"), texts->GetText("quit_game"),
               MakeDelegate(&RequestExit));
}

void RequestExit(cSceneObject*) {
    cWin32Application::Instance()->RequestQuit();
}

void ShowCredits(cSceneObject*) {
    if (!g_credits) {
        g_credits = new cMovieForm("credits", nullptr);
        g_credits->SetEvent("on_delete", MakeDelegate(&ForgetCredits));
        // A film's own layer lies below the menu's page, which would hide the credits.
        g_credits->SetLayer(kCreditsLayer);
    }
    g_credits->ReorderInParent(false);
    g_credits->Show();
    // The credits can always be dismissed once their start-up guard has run out.
    g_credits->SetNotClickable(false);
}

void ShowMainMenuAgain() {
    if (g_mainMenu) {
        g_mainMenu->Show();
        PlayClip(*g_mainMenu, "working");
        PlayClip(*g_mainMenu, "appear");
    }
    cCursorManager::Instance()->SetCursor("cursor");
}

void FadeOutMainMenu(cSceneObject*) {
    if (g_mainMenu) PlayClip(*g_mainMenu, "fade_out");
}

void FadeInMainMenu(cSceneObject*) {
    if (g_mainMenu) PlayClip(*g_mainMenu, "fade_in");
}

#include "game/startup/loading_form.h"

#include <algorithm>
#include <cmath>

#include "core/app/win32_application.h"
#include "core/log.h"
#include "core/resources/resource_manager.h"
#include "core/text/text_manager.h"
#include "game/location/location_form.h"
#include "game/location/location_loader.h"
#include "game/minigames/minigame_effect.h"
#include "game/panel/game_panel.h"
#include "game/panel/help_manager.h"
#include "game/windows/dialog_manager.h"
#include "game/windows/diary_map_form.h"
#include "game/windows/window_placement.h"
#include "graphics/texture_resource.h"
#include "scene/scene_manager.h"
#include "shell/logo_screen.h"
#include "shell/message_boxes.h"
#include "shell/shell_scene.h"

namespace {

// The bar has reached its end when it is this close to it.
constexpr float kBarEndTolerance = 0.001f;

// The windows below a page's render target are laid out on the screen.
void PlaceOnPage(cSceneObject& window, const cWindow* page) {
    if (window.GetParent()) PlaceOnScreenInPage(window, *window.GetParent(), page);
}

void ForgetPageWindow(cSceneObject* page) {
    if (page == cLocationLoader::GetPageWindow()) cLocationLoader::SetPageWindow(nullptr);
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
    if (cResourceManager::Instance()->Has<cTextureResource>("splash")) {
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
    if (m_done) m_menuWiring.PassLogoEnd(m_logoEnd);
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
    if (state == kDisappear && m_done) m_menuWiring.ShowFirst();
    if (state == kClosed) {
        // The logos go with this window, so none of them is left in front of the menu.
        if (m_done) m_menuWiring.PassLogoEnd(true);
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
    hooks.giveHint = [] { cLocationForm::GiveCurrentHint(); };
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
    cMainMenuWiring::ConnectPanel(hooks);
    m_gamePanel->SetHooks(std::move(hooks));
}

void cLoadingForm::BuildMainMenu() {
    // The menu stays hidden, so the main thread leaves it alone until it is shown.
    m_menuWiring.Build(*m_onGame);
}

void cLoadingForm::HandOver() {
    // One lock around all three, so they land in the same update.
    cSceneManager* scene = cSceneManager::Instance();
    scene->Lock();
    m_menuWiring.QueueAttach(*scene);
    scene->QueueAttach(m_mapPageWindow, scene->GetRoot(), {});
    scene->QueueAttach(m_pageWindow, scene->GetRoot(),
                       MakeDelegate(this, &cLoadingForm::OnEffectAttached));
    scene->Unlock();
}

void cLoadingForm::DropUnhandedTrees() {
    m_menuWiring.DropUnqueued();
    delete m_mapPageWindow;
    m_mapPageWindow = nullptr;
    delete m_pageWindow;
    m_pageWindow = nullptr;
}

void cLoadingForm::OnEffectAttached(cSceneObject*) {
    m_done = true;
    cLocationLoader::SetPageWindow(m_pageWindow);
    m_menuWiring.Publish(m_logoEnd);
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

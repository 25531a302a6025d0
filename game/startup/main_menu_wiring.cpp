#include "game/startup/main_menu_wiring.h"

#include <string>
#include <vector>

#include "core/log.h"
#include "core/profiles/profile_manager.h"
#include "game/location/location_form.h"
#include "game/panel/game_panel.h"
#include "game/windows/movie_form.h"
#include "scene/cursor_manager.h"
#include "scene/scene_manager.h"
#include "shell/main_menu.h"
#include "shell/options_menu.h"
#include "shell/shell_scene.h"

cMainMenu* g_mainMenu = nullptr;

namespace {

cMovieForm* g_credits = nullptr;

// Above the main menu's page (60).
constexpr int kCreditsLayer = 70;

void PlayClip(cSceneObject& object, const char* clip) {
    object.GetMotionController().PlayMotion(clip);
    object.GetAnimationController().PlayAnimation(clip);
}

// Without a chosen player the menu asks for a name, also when the list holds players (rebuilt
// from their saved games, none of them chosen yet): a name typed there picks its player.
std::string FirstPrompt() {
    if (!CurrentProfileName().empty()) return {};
    std::vector<WString> names;
    if (!cProfileManager::Instance()->ListProfiles(names)) {
        return "; there is no player yet, so it asks for a name";
    }
    const std::string listed = names.size() == 1
                                   ? "1 player is listed"
                                   : std::to_string(names.size()) + " players are listed";
    return "; " + listed + " but none is chosen, so it asks for a name";
}

void ForgetMainMenu(cSceneObject* menu) {
    if (menu == g_mainMenu) g_mainMenu = nullptr;
}

void ForgetCredits(cSceneObject* credits) {
    if (credits == g_credits) g_credits = nullptr;
}

void TurnInOnItsPage(cMainMenu& menu) {
    menu.Show();
    PlayClip(menu, "working");
    PlayClip(menu, "appear");
}

// The menu's credits label: the credits film, made on first use.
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

// As a game that is left returns to the menu.
void ShowMainMenuAgain() {
    if (g_mainMenu) TurnInOnItsPage(*g_mainMenu);
    cCursorManager::Instance()->SetCursor("cursor");
}

// The options window opens and closes over the menu.
void FadeOutMainMenu(cSceneObject*) {
    if (g_mainMenu) PlayClip(*g_mainMenu, "fade_out");
}

void FadeInMainMenu(cSceneObject*) {
    if (g_mainMenu) PlayClip(*g_mainMenu, "fade_in");
}

void WireSounds(cMainMenu& menu) {
    // The menu plays its own start sound.
    if (cSceneObject* start = menu.FindChildByPath("main_menu_back/start")) {
        start->SetProperty("click_snd", "");
    }
    menu.SetHideSound("journal_page");
    menu.SetMenuMusic("track00menu");
    menu.SetStartSound("game_start");
    menu.SetSubWindowShowSound("", "menu_appear");
    menu.SetShowSound("mainmenuappear");
}

void WireEvents(cMainMenu& menu, const cSceneObject::EventDelegate& onGame) {
    menu.ConnectEvent("main_menu_back/text_profile_select", "on_click", MakeDelegate(&ShowCredits));
    menu.SetEvent("on_game", onGame);
    menu.SetEvent("on_options", MakeDelegate(&FadeOutMainMenu));
    menu.GetOptionsMenu()->SetEvent("close", MakeDelegate(&FadeInMainMenu));
    menu.SetEvent("on_delete", MakeDelegate(&ForgetMainMenu));
}

}  // namespace

void cMainMenuWiring::Build(const cSceneObject::EventDelegate& onGame) {
    m_menu = new cMainMenu("page_rotate");
    WireSounds(*m_menu);
    WireEvents(*m_menu, onGame);
    m_appear = new cSceneObject("appear", nullptr);
    ApplySceneResource(*m_appear, "main_menu_appear");
}

void cMainMenuWiring::ConnectPanel(GamePanelHooks& hooks) {
    hooks.returnToMainMenu = [] { cLocationForm::ReturnToMainMenu(true); };
}

void cMainMenuWiring::QueueAttach(cSceneManager& scene) {
    scene.QueueAttach(m_appear, m_menu, {});
}

void cMainMenuWiring::DropUnqueued() {
    delete m_appear;
    m_appear = nullptr;
}

void cMainMenuWiring::Publish(bool logoEnd) {
    g_mainMenu = m_menu;
    cLocationForm::SetMainMenuShower(&ShowMainMenuAgain);
    PassLogoEnd(logoEnd);
}

void cMainMenuWiring::HideMenu() {
    if (g_mainMenu) g_mainMenu->Hide();
}

void cMainMenuWiring::ShowFirst() {
    if (!m_menu) return;
    TurnInOnItsPage(*m_menu);
    LOG_INFO("The main menu is shown%s", FirstPrompt().c_str());
}

void cMainMenuWiring::PassLogoEnd(bool logoEnd) {
    if (m_menu) m_menu->SetProperty("logo_end", logoEnd ? "true" : "false");
}

/*
 * Ties the game panel's parts together: inventory, hint button, aims, list pages, tooltip and
 * options menu. Button events and calls from the game arrive here and are passed to the part
 * concerned, while hooks supplied from outside answer for dialogs, hints and the map. The parts
 * share m_effects and the flag m_panelClick, which marks a click as taken by the panel. That flag
 * is set during input and cleared in Update, so it does not outlive its frame.
 */
#include "game/panel/game_panel.h"

#include "core/input/input_manager.h"
#include "core/log.h"
#include "core/strings.h"
#include "game/panel/inventory_cell.h"
#include "game/panel/panel_scene.h"
#include "game/progress/game_state.h"
#include "game/windows/dialog_manager.h"
#include "graphics/particles/particle_system.h"
#include "scene/object_visual.h"
#include "shell/options_menu.h"
#include "shell/shell_scene.h"

namespace {

// Without a page the panel gets no parent instead of failing here.
cSceneObject* PanelParent(cSceneObject* page) {
    return page ? page->FindChildByPath("rt/target") : nullptr;
}

}  // namespace

cGamePanel::cGamePanel(cSceneObject* page)
    : cWindow("game_panel", PanelParent(page), false),
      m_tooltip([this] { return IsDialogBusy(); }) {
    // Registers the panel in the shared game state, where GetInstance looks it up.
    Game().panel = this;
    m_effects.LoadResource("effects_desc");
    // The scene is applied before the Find calls below, which look up the objects it brings.
    ApplySceneResource(*this, "gamepanel");

    m_diary = Find("diary");
    cSceneObject* lines = Find("diary/lines_parent");
    m_pages = std::make_unique<cListPages>(m_itemList, m_effects, this, m_diary, lines);
    m_clothes = Find("clothes");
    SetLayer(100);
    SetDrawWithoutVisual(true);
    m_itemList.Layout(lines, cListPages::kLinePrefix);
    // The inventory asks TakeCellClick through this callback, so a dialog can refuse a cell click
    // and an accepted one is marked as the panel's.
    m_inventory = std::make_unique<cPanelInventory>(Find("slots_parent"), m_effects, m_tooltip,
                                                    [this] { return TakeCellClick(); });
    m_hint = std::make_unique<cHintButton>(*this, Find("hint_button"), Find("hint_fx"),
                                           Find("hint_fx_2"), *m_inventory);
    m_aims = std::make_unique<cPanelAims>(
        *this, cPanelAims::Objects{Find("objectives"), Find("text_aim"), Find("marvela_get_aim"),
                                   Find("marvela_solve_aim")});

    ConnectEvent("menu_button", "on_click", MakeDelegate(this, &cGamePanel::OnMenuButton));
    ConnectEvent("hint_button", "on_click", MakeDelegate(this, &cGamePanel::OnHintButton));
    ConnectEvent("room_button", "on_click", MakeDelegate(this, &cGamePanel::OnRoomButton));
    ConnectEvent("button_aims_back/aims", "on_click",
                 MakeDelegate(this, &cGamePanel::OnAimsButton));
    BuildOptions();
    panel_scene::PlayClip(*this, "reset");
}

cGamePanel::~cGamePanel() {
    // The slot is cleared only if it still holds this panel, so destroying an old panel does not
    // unregister a newer one.
    if (Game().panel == this) Game().panel = nullptr;
}

cGamePanel* cGamePanel::GetInstance() {
    // Gives null both when no panel is registered and when the registered one is of another type.
    return dynamic_cast<cGamePanel*>(Game().panel);
}

// A missing object is logged and returned as null, so members set from here, such as m_clothes,
// are tested before use.
cSceneObject* cGamePanel::Find(const std::string& path) {
    cSceneObject* object = FindChildByPath(path);
    if (!object) LOG_WARNING("The game panel has no object \"%s\"", path.c_str());
    return object;
}

void cGamePanel::BuildOptions() {
    m_options = new cOptionsMenu("in_game_options");
    m_options->SetLayer(90);
    m_options->SetEvent("back_to_mmenu", MakeDelegate(this, &cGamePanel::OnBackToMainMenu));
    m_options->SetShowSound("menu_appear");
}

bool cGamePanel::ProcessInput() {
    m_inventory->BeginFrame();
    // The hint button's hit test gives the flag its first value for the frame; handlers may later
    // raise it to true.
    m_panelClick = m_hint->IsHit();
    const cInputManager* input = cInputManager::Instance();
    // The player acts: a hint's marks have been seen and would only cover what they showed.
    if (input->IsMousePressed(0)) m_hint->ParkMarkers(false);
    if (input->IsMousePressed(1)) {
        // The second button empties the cursor and ends the input here, so the aims do not see
        // that frame's click.
        m_inventory->SetCarriedItem("", nullptr);
        return false;
    }
    if (!IsDialogBusy() && input->IsMousePressed(0)) m_aims->OnClick();
    return false;
}

void cGamePanel::Update(float dt) {
    // A click the panel took holds back the location's pick in its own frame only: the
    // location may take a frame's input before the panel does, and a later press (the pointer
    // brought to an object and pressed in one slow frame) is the player's click there.
    m_panelClick = false;
    m_aims->Update(dt);
    m_pages->Update(dt);
    cWindow::Update(dt);
    m_hint->Update(dt);
    m_inventory->MoveAttachments();
    m_aims->UpdatePlate();
    HideListOutsideSearch();
    m_itemList.Update(dt);
}

void cGamePanel::HideListOutsideSearch() {
    // The pages are left alone while the diary moves, so the list does not vanish in the middle of
    // its motion.
    if (Game().ispyMode || !m_diary || m_diary->GetMotionController().IsAnyMotionPlaying()) return;
    m_pages->HidePages();
}

// The panel is enabled only in the working state. SetEnabled is called only on a real change.
void cGamePanel::StoreState(int state) {
    const bool working = state == kWorking;
    if (IsEnabled() != working) SetEnabled(working);
    cWindow::StoreState(state);
}

// Clears what the last showing may have left: the click flag, the carried item, the clothes, the
// hint marks and the tooltip. The aims are told both before and after the window is shown, so the
// two calls must stay on either side of it.
void cGamePanel::Show() {
    m_aims->BeforeShow();
    m_panelClick = false;
    m_inventory->DetachFromCursor(nullptr);
    if (m_clothes) {
        // All pieces start hidden, because ShowClothes only adds pieces and does not remove those
        // of another location.
        for (cSceneObject* piece : m_clothes->GetChildren().GetList()) piece->SetVisible(false);
    }
    cWindow::Show();
    m_hint->ParkMarkers(false);
    panel_scene::PlayClip(*this, "start");
    m_tooltip.Set(WString());
    m_aims->AfterShow();
    m_hint->OnShown();
    for (cInventoryCell* cell : m_inventory->GetCellsInUse()) cell->UpdateCountText();
}

void cGamePanel::Hide() {
    cWindow::Hide();
    m_hint->ParkMarkers(false);
    // A hidden panel takes no input, so a click it handled must not hold back the location's
    // clicks until it shows again.
    m_panelClick = false;
    // The options menu is a separate object, so hiding the panel has to close it explicitly.
    if (m_options && m_options->IsVisible()) m_options->Hide();
}

std::unique_ptr<cParticleSystem> cGamePanel::StartEffect(const std::string& name,
                                                         const Vec3& position,
                                                         Matrix* placement) const {
    return m_effects.Start(name, position, placement);
}

void cGamePanel::ShowClothes(const std::string& location) {
    if (!m_clothes) return;
    for (cSceneObject* piece : m_clothes->GetChildren().GetList()) {
        // A piece belongs to a location when its property of that name is exactly "true"; one
        // piece can serve several locations.
        if (piece->GetProperty(location) == "true") panel_scene::ShowObject(piece);
    }
}

// A hook that is not set counts as a closed map.
bool cGamePanel::IsMenuOrMapOpen() const {
    if (m_options && m_options->IsVisible()) return true;
    return m_hooks.isDiaryMapWorking && m_hooks.isDiaryMapWorking();
}

// Unlike IsMenuOrMapOpen, this leaves the map out and counts the objectives.
bool cGamePanel::IsCoveringLocation() const {
    return (m_options && m_options->IsVisible()) || IsObjectivesShown();
}

cSceneObject* cGamePanel::ShowList(const std::string& name) {
    m_pages->ShowList(name);
    return m_pages->FindPage(name);
}

void cGamePanel::AddListItem(const std::string& name, const WString& text) {
    m_itemList.AddItem(name, WideToUtf8(text));
}

void cGamePanel::FlyToList(const std::string& name, const Matrix& start, cObjectVisual* visual) {
    // A missing visual is allowed and is passed on as a null model controller.
    m_pages->FlyToList(name, start, visual ? visual->GetModelController() : nullptr);
}

void cGamePanel::ClearInventory() {
    m_itemList.Clear();
    m_inventory->Clear();
}

// The panel's own objects are drawn first, then the flying list items, the carried item and
// finally the tooltip, so each later one can lie over the earlier ones.
void cGamePanel::Draw() {
    cSceneObject::Draw();
    m_pages->DrawFlights();
    m_inventory->DrawCarriedItem();
    m_tooltip.Draw();
}

void cGamePanel::OnAimsButton(cSceneObject*) {
    if (!IsDialogBusy()) m_aims->OnButton();
}

void cGamePanel::OnMenuButton(cSceneObject*) {
    if (!m_options) return;
    m_options->ReorderInParent(false);
    m_options->Show();
    Matrix local;
    MakeTranslationMatrix(local, {0.0f, 0.0f, -1500.0f});
    m_options->GetTransform().SetLocal(local);
    // Opening the menu counts as the panel's click, so the location does not also act on it.
    m_panelClick = true;
}

// A hook, when set, replaces the dialog manager's answer entirely. With neither of them, no dialog
// is considered busy.
bool cGamePanel::IsDialogBusy() const {
    if (m_hooks.isDialogBusy) return m_hooks.isDialogBusy();
    return g_dialogManager && g_dialogManager->IsBusy();
}

// The click is claimed only when it is accepted; during a dialog the flag stays as it was.
bool cGamePanel::TakeCellClick() {
    if (IsDialogBusy()) return false;
    m_panelClick = true;
    return true;
}

void cGamePanel::OnHintButton(cSceneObject*) {
    if (IsDialogBusy()) return;
    if (m_hooks.giveHint) m_hooks.giveHint();
    // The click is claimed even if no hint hook is set, because it still landed on the button.
    m_panelClick = true;
}

void cGamePanel::OnRoomButton(cSceneObject*) {
    if (IsMenuOrMapOpen()) return;
    // The tooltip is emptied before the map opens, so its text does not stay on screen.
    m_tooltip.Set(WString());
    if (m_hooks.openDiaryMap) m_hooks.openDiaryMap();
}

void cGamePanel::OnBackToMainMenu(cSceneObject*) {
    if (m_hooks.returnToMainMenu) m_hooks.returnToMainMenu();
    if (m_options) m_options->Hide();
    m_panelClick = true;
}

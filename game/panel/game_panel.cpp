#include "game/panel/game_panel.h"

#include <algorithm>

#include "core/input/input_manager.h"
#include "core/log.h"
#include "core/strings.h"
#include "game/location/location_form.h"
#include "game/panel/inventory_cell.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "game/windows/dialog_manager.h"
#include "game/windows/diary_map_form.h"
#include "graphics/graphics.h"
#include "graphics/model/model.h"
#include "graphics/model/model_controller.h"
#include "graphics/model/model_controller_base.h"
#include "graphics/particles/particle_system.h"
#include "graphics/text/graphics_text.h"
#include "scene/object_visual.h"
#include "scene/scene_manager.h"
#include "scene/visuals/text_visual.h"
#include "shell/options_menu.h"
#include "shell/shell_scene.h"
#include "sound/sound_player.h"

namespace {

constexpr float kScreenWidth = 1024.0f;
constexpr float kScreenHeight = 768.0f;
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Vec3 kHintMarkerPark{-1000.0f, -1000.0f, 100.0f};

cSceneObject* PanelParent(cSceneObject* page) {
    return page ? page->FindChildByPath("rt/target") : nullptr;
}

void PlayOnce(const ResourceHandle<cSoundResource>& sound) {
    if (sound) cSoundPlayer::Instance()->Play(sound, false);
}

void ShowObject(cSceneObject* object) {
    if (!object) return;
    if (!object->IsVisible()) object->SetSkipDrawOnce(true);
    object->SetVisible(true);
}

void SetWorldTranslation(cSceneObject* object, const Vec3& at) {
    Matrix world = object->GetTransform().GetWorld();
    world.SetRow(3, at);
    object->GetTransform().SetWorldMatrix(world);
}

}  // namespace

cGamePanel::cGamePanel(cSceneObject* page) : cWindow("game_panel", PanelParent(page), false) {
    Game().panel = this;
    m_effects.LoadResource("effects_desc");
    ApplySceneResource(*this, "gamepanel");

    m_diary = Find("diary");
    cSceneObject* lines = Find("diary/lines_parent");
    m_pages = std::make_unique<cListPages>(m_itemList, m_effects, this, m_diary, lines);
    m_hintButton = Find("hint_button");
    m_objectives = Find("objectives");
    for (const char* layout :
         {"objectives_02", "objectives_01", "objectives_03", "objectives_00", "objectives_04"}) {
        m_layouts.push_back(m_objectives ? m_objectives->FindChild(layout) : nullptr);
    }
    m_aimText = Find("text_aim");
    m_getAimFlash = Find("marvela_get_aim");
    m_solveAimFlash = Find("marvela_solve_aim");
    m_hintMarkers[0] = Find("hint_fx");
    m_hintMarkers[1] = Find("hint_fx_2");
    m_clothes = Find("clothes");
    SetLayer(100);
    for (cSceneObject* marker : m_hintMarkers) {
        if (!marker) continue;
        marker->SetEnabled(false);
        marker->SetLayer(100);
    }
    SetDrawWithoutVisual(true);
    m_itemList.Layout(lines, cListPages::kLinePrefix);
    FindCells();

    ConnectEvent("menu_button", "on_click", MakeDelegate(this, &cGamePanel::OnMenuButton));
    ConnectEvent("hint_button", "on_click", MakeDelegate(this, &cGamePanel::OnHintButton));
    ConnectEvent("room_button", "on_click", MakeDelegate(this, &cGamePanel::OnRoomButton));
    ConnectEvent("button_aims_back/aims", "on_click",
                 MakeDelegate(this, &cGamePanel::OnAimsButton));
    if (m_hintButton) {
        // "hint" becomes the current clip, which the charge then drives.
        m_hintButton->GetAnimationController().PlayAnimation("hint");
        m_hintButton->GetAnimationController().StopAnimation();
        m_hintButton->GetMotionController().PlayMotion("hint");
        m_hintButton->GetMotionController().StopMotion();
    }
    BuildOptions();
    m_hintSound.Load("hint");
    m_hintFullSound.Load("hint_full");
    PlayClip("reset");
}

cGamePanel::~cGamePanel() {
    if (Game().panel == this) Game().panel = nullptr;
}

cGamePanel* cGamePanel::GetInstance() {
    return dynamic_cast<cGamePanel*>(Game().panel);
}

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

void cGamePanel::PlayClip(const std::string& name) {
    GetMotionController().PlayMotion(name);
    GetAnimationController().PlayAnimation(name);
}

bool cGamePanel::IsNewestModal() const {
    const cSceneManager* manager = cSceneManager::InstancePointer();
    return manager && manager->GetModalObject() == this;
}

Vec3 cGamePanel::CursorPosition() const {
    const Vec3 origin = cSceneManager::Instance()->GetPickRay().origin;
    return {std::clamp(origin.x, 0.0f, kScreenWidth), std::clamp(origin.y, 0.0f, kScreenHeight),
            0.0f};
}

bool cGamePanel::ProcessInput() {
    m_carriedThisFrame = false;
    m_panelClick = false;
    Ray ray;
    if (m_hintButton && m_hintButton->GetVisual() && m_hintButton->GetLocalPickRay(ray)) {
        m_panelClick = m_hintButton->HitTestVisual(ray);
    }
    const cInputManager* input = cInputManager::Instance();
    // The player acts: a hint's marks have been seen and would only cover what they showed.
    if (input->IsMousePressed(0)) ParkHintMarkers(false);
    if (input->IsMousePressed(1)) {
        SetCarriedItem("", nullptr);
        return false;
    }
    if (!IsDialogBusy() && input->IsMousePressed(0) && IsNewestModal() && m_objectives &&
        !m_objectives->IsAnimating()) {
        CloseObjectives();
    }
    return false;
}

bool cGamePanel::IsCursorOverHintButton() {
    // The button's box, not its triangles: the hint stays reachable around a round button.
    if (!m_hintButton || !m_hintButton->GetVisual()) return false;
    Ray ray;
    return m_hintButton->GetLocalPickRay(ray) && m_hintButton->GetLocalBounds().IntersectsRay(ray);
}

void cGamePanel::Update(float dt) {
    m_aimsGuard -= dt;
    m_pages->Update(dt);
    if (m_objectives && m_objectives->IsVisible() && !IsNewestModal() &&
        !m_objectives->IsAnimating()) {
        m_objectives->SetVisible(false);
    }
    cWindow::Update(dt);
    ParkHintMarkers(true);
    MoveAttachments();
    UpdateCharge(dt);
    UpdateAimPlate();
    HideSpentHintMarkers();
    HideListOutsideSearch();
    m_itemList.Update(dt);
}

void cGamePanel::HideListOutsideSearch() {
    if (Game().ispyMode || !m_diary || m_diary->GetMotionController().IsAnyMotionPlaying()) return;
    m_pages->HidePages();
}

void cGamePanel::HideSpentHintMarkers() {
    for (cSceneObject* marker : m_hintMarkers) {
        if (marker && marker->IsVisible() &&
            !marker->GetAnimationController().IsAnimationPlaying("hint")) {
            marker->SetVisible(false);
        }
    }
}

void cGamePanel::UpdateCharge(float dt) {
    cGameProgress* progress = cGameProgress::GetCurrent();
    if (!progress || !m_hintButton) return;
    cHintCharge& charge = progress->hintCharge;
    if (charge.IsFull()) {
        m_hintButton->GetAnimationController().SeekAnimation(1.0f);
        m_hintButton->GetMotionController().SetMotionTime("hint", 1.0f);
        if (m_hintButton->IsEnabled() != m_hintEnabled) m_hintButton->SetEnabled(m_hintEnabled);
        return;
    }
    // An empty charge means a hint was just given: the charge clips start again.
    if (charge.IsSpent()) PlayClip("hint");
    charge.Advance(dt);
    m_hintButton->GetAnimationController().SeekAnimation(charge.Value());
    m_hintButton->GetMotionController().SetMotionTime("hint", charge.Value());
    if (m_hintButton->IsEnabled()) m_hintButton->SetEnabled(false);
    if (charge.IsFull()) {
        PlayOnce(m_hintFullSound);
        PlayClip("glow");
    }
}

void cGamePanel::StoreState(int state) {
    const bool working = state == kWorking;
    if (IsEnabled() != working) SetEnabled(working);
    cWindow::StoreState(state);
}

void cGamePanel::Show() {
    if (m_aimText) m_aimText->SetLayer(10);
    // A puzzle that went with its location never closed: the line it held back comes back.
    m_aimLineShown = true;
    m_aimsGuard = 0.0f;
    m_panelClick = false;
    DetachFromCursor(nullptr);
    if (m_clothes) {
        for (cSceneObject* piece : m_clothes->GetChildren().GetList()) piece->SetVisible(false);
    }
    cWindow::Show();
    ParkHintMarkers(false);
    PlayClip("start");
    if (m_objectives) m_objectives->SetVisible(false);
    SetTooltip(WString());
    if (cGameProgress* progress = cGameProgress::GetCurrent()) {
        // Shown anew, the objective line ends on the last open objective in name order.
        for (auto& [name, state] : progress->taskStates) {
            if (state != kTaskActive) continue;
            state = kTaskLookedUp;
            AddAim(name, progress->taskTexts[name], 0);
        }
        if (progress->hintCharge.IsFull()) PlayClip("glow");
    }
}

void cGamePanel::Hide() {
    cWindow::Hide();
    ParkHintMarkers(false);
    // A hidden panel takes no input, so a click it handled must not hold back the location's
    // clicks until it shows again.
    m_panelClick = false;
    if (m_options && m_options->IsVisible()) m_options->Hide();
}

void cGamePanel::SetHintEnabled(bool enabled) {
    m_hintEnabled = enabled;
    if (!enabled) ParkHintMarkers(false);
}

// The hint's marks last as long as their clip: then (or sooner, when the player clicks, the
// panel shows or hides or a puzzle opens) they go off screen, where the second one plays
// when no item is hinted, so none is left over a puzzle, the finale or the next game.
void cGamePanel::ParkHintMarkers(bool finishedOnly) {
    for (cSceneObject* marker : m_hintMarkers) {
        if (!marker || (finishedOnly && marker->IsAnimating())) continue;
        if (marker->GetTransform().GetWorld().Translation() == kHintMarkerPark) continue;
        marker->GetAnimationController().StopAnimation();
        marker->GetMotionController().StopMotion();
        SetWorldTranslation(marker, kHintMarkerPark);
    }
}

void cGamePanel::ShowHintAt(const Vec3& point, const std::string& itemName) {
    // The second marker points at the cell of the item to use; without one it plays off screen.
    Vec3 second = kHintMarkerPark;
    if (const cInventoryCell* cell = itemName.empty() ? nullptr : FindCell(itemName)) {
        const Vec3 at = cell->GetTransform().GetWorld().Translation();
        second = {at.x, at.y, -1600.0f};
    }
    const Vec3 places[2] = {{point.x, point.y, -1600.0f}, second};
    for (int i = 0; i < 2; ++i) {
        cSceneObject* marker = m_hintMarkers[i];
        if (!marker) continue;
        SetWorldTranslation(marker, places[i]);
        marker->SetVisible(true);
        marker->GetMotionController().PlayMotion("hint");
        marker->GetAnimationController().PlayAnimation("hint");
    }
    PlayOnce(m_hintSound);
}

std::unique_ptr<cParticleSystem> cGamePanel::StartEffect(const std::string& name,
                                                         const Vec3& position,
                                                         Matrix* placement) const {
    return m_effects.Start(name, position, placement);
}

void cGamePanel::ShowClothes(const std::string& location) {
    if (!m_clothes) return;
    for (cSceneObject* piece : m_clothes->GetChildren().GetList()) {
        if (piece->GetProperty(location) == "true") ShowObject(piece);
    }
}

bool cGamePanel::IsMenuOrMapOpen() const {
    if (m_options && m_options->IsVisible()) return true;
    return m_hooks.isDiaryMapWorking && m_hooks.isDiaryMapWorking();
}

bool cGamePanel::IsCoveringLocation() const {
    return (m_options && m_options->IsVisible()) || IsObjectivesShown();
}

void cGamePanel::SetTooltip(const WString& text) {
    if (text == m_tooltip) return;
    m_tooltip = IsDialogBusy() ? WString() : text;
    m_tooltipLayout = TextLayout();
    if (m_tooltip.empty()) return;
    cGraphicsText* graphicsText = cGraphicsText::InstancePointer();
    if (!graphicsText) return;
    m_tooltipVertices.assign(m_tooltip.size() * 4, TextVertex());
    m_tooltipLayout.vertices = m_tooltipVertices.data();
    const int area[4] = {0, 0, int(kScreenWidth), int(kScreenHeight)};
    graphicsText->Layout(kTooltipFont, area, m_tooltipLayout, kWhite, m_tooltip, 0);
}

cSceneObject* cGamePanel::ShowList(const std::string& name) {
    m_pages->ShowList(name);
    return m_pages->FindPage(name);
}

void cGamePanel::AddListItem(const std::string& name, const WString& text) {
    m_itemList.AddItem(name, WideToUtf8(text));
}

void cGamePanel::FlyToList(const std::string& name, const Matrix& start, cObjectVisual* visual) {
    m_pages->FlyToList(name, start, visual ? visual->GetModelController() : nullptr);
}

void cGamePanel::SetCarriedItem(const std::string& name, cModelControllerBase* model) {
    m_carriedName = name;
    m_carriedModel = model;
    m_carriedThisFrame = !name.empty();
    if (name.empty()) {
        m_carriedCell = nullptr;
        m_carriedCellModel.reset();
    }
}

void cGamePanel::DropCarriedItem() {
    if (!m_carriedThisFrame) SetCarriedItem("", nullptr);
}

void cGamePanel::Draw() {
    cSceneObject::Draw();
    m_pages->DrawFlights();
    DrawCarriedItem();
    DrawTooltip();
}

void cGamePanel::DrawCarriedItem() {
    cGraphics* graphics = cGraphics::InstancePointer();
    if (!graphics || !m_carriedModel || !m_carriedModel->GetModel()) return;
    const Vec3 cursor = CursorPosition();
    const float scale = 0.8f;
    const Vec3 centre = m_carriedModel->GetModel()->bounds.Center() * scale;
    Matrix world;
    MakeScaleTranslationMatrix(world, Vec3{cursor.x + 30.0f, cursor.y - 40.0f, 0.0f} - centre,
                               {scale, scale, scale});
    graphics->EnableDepth(false);
    graphics->SetWorldMatrix(world);
    m_carriedModel->Render(kWhite);
    graphics->EnableDepth(true);
}

namespace {

// An objective's text may carry a number for sorting: "2#Open the gate".
WString WithoutSortPrefix(const WString& text) {
    const size_t mark = text.find(u'#');
    return mark == WString::npos ? text : text.substr(mark + 1);
}

WString DecimalText(int value) {
    const std::string digits = std::to_string(value);
    return WString(digits.begin(), digits.end());
}

}  // namespace

void cGamePanel::AddAim(const std::string& name, const WString& text, int arg) {
    cGameProgress* progress = cGameProgress::GetCurrent();
    if (!progress) return;
    int32_t& state = progress->taskStates[name];
    if (state != kTaskLookedUp) return;
    state = kTaskActive;
    if (text.empty()) {
        LOG_INFO("Aim '%s' not found.", name.c_str());
        return;
    }
    PlayClip("task");
    if (m_aimText) m_aimText->SetProperty("text", WideToUtf8(WithoutSortPrefix(text)));
    m_shownAim = name;
    progress->taskTexts[name] = arg != 0 ? DecimalText(arg) + u"#" + text : text;
    if (m_getAimFlash) m_getAimFlash->SetProperty("show_model", "true");
}

void cGamePanel::UpdateAimLine() {
    const bool mapInSight = g_diaryMap && g_diaryMap->IsVisible();
    if (m_aimText) m_aimText->SetVisible(m_aimLineShown && !mapInSight);
}

void cGamePanel::UpdateAimPlate() {
    UpdateAimLine();
    cSceneObject* plate = m_aimText ? m_aimText->FindChild("back") : nullptr;
    const auto* line = m_aimText ? dynamic_cast<const cTextVisual*>(m_aimText->GetVisual()) : nullptr;
    if (plate && line && plate->IsVisible() == line->GetText().empty()) {
        plate->SetVisible(!line->GetText().empty());
    }
}

void cGamePanel::SolveAim(const std::string& name) {
    cGameProgress* progress = cGameProgress::GetCurrent();
    if (!progress) return;
    int32_t& state = progress->taskStates[name];
    if (state == kTaskActive && m_solveAimFlash) {
        m_solveAimFlash->SetProperty("show_model", "true");
    }
    state = kTaskSolved;
    if (name == m_shownAim) ShowLastOpenAim(*progress);
}

// The objective line never names a solved objective: it goes on to the last one still open in
// name order (as Show leaves it), or is emptied when none is.
void cGamePanel::ShowLastOpenAim(const cGameProgress& progress) {
    m_shownAim.clear();
    WString text;
    for (const auto& [name, state] : progress.taskStates) {
        if (state != kTaskActive) continue;
        const auto found = progress.taskTexts.find(name);
        if (found == progress.taskTexts.end()) continue;
        m_shownAim = name;
        text = found->second;
    }
    if (m_aimText) m_aimText->SetProperty("text", WideToUtf8(WithoutSortPrefix(text)));
}

bool cGamePanel::IsObjectivesShown() const {
    return m_objectives && m_objectives->IsVisible();
}

void cGamePanel::OnAimsButton(cSceneObject*) {
    if (m_aimsGuard > 0.0f || IsDialogBusy() || !m_objectives) return;
    if (IsNewestModal()) {
        if (!m_objectives->IsAnimating()) CloseObjectives();
        return;
    }
    OpenObjectives();
}

void cGamePanel::OpenObjectives() {
    const cGameProgress* progress = cGameProgress::GetCurrent();
    if (!progress) return;
    std::vector<WString> texts;
    for (const auto& [name, state] : progress->taskStates) {
        if (state != kTaskActive) continue;
        const auto text = progress->taskTexts.find(name);
        texts.push_back(text == progress->taskTexts.end() ? WString() : text->second);
    }
    // Code unit order: a number prefix sorts as text, so "10#" comes before "2#".
    std::sort(texts.begin(), texts.end());
    for (cSceneObject* layout : m_layouts) {
        if (layout) layout->SetVisible(false);
    }
    if (texts.empty()) return;
    ShowObject(m_objectives);
    m_objectives->GetAnimationController().PlayAnimation("obj_show");
    m_objectives->GetMotionController().PlayMotion("obj_show");
    const size_t shown = std::min(texts.size(), size_t(kAimLines));
    cSceneObject* layout = m_layouts[shown - 1];
    if (layout) {
        ShowObject(layout);
        for (size_t i = 0; i < shown; ++i) {
            cSceneObject* line = layout->FindChild("text_aim_" + std::to_string(i));
            if (line) line->SetProperty("text", WideToUtf8(WithoutSortPrefix(texts[i])));
        }
    }
    SetModal(true);
}

void cGamePanel::CloseObjectives() {
    SetModal(false);
    if (m_objectives) {
        m_objectives->GetAnimationController().PlayAnimation("obj_hide");
        m_objectives->GetMotionController().PlayMotion("obj_hide");
    }
    m_aimsGuard = kAimsGuard;
}

void cGamePanel::OnMenuButton(cSceneObject*) {
    if (!m_options) return;
    m_options->ReorderInParent(false);
    m_options->Show();
    Matrix local;
    MakeTranslationMatrix(local, {0.0f, 0.0f, -1500.0f});
    m_options->GetTransform().SetLocal(local);
    m_panelClick = true;
}

bool cGamePanel::IsDialogBusy() const {
    if (m_hooks.isDialogBusy) return m_hooks.isDialogBusy();
    return g_dialogManager && g_dialogManager->IsBusy();
}

void cGamePanel::OnHintButton(cSceneObject*) {
    if (IsDialogBusy()) return;
    if (m_hooks.giveHint) {
        m_hooks.giveHint();
    } else {
        cLocationForm::GiveCurrentHint();
    }
    m_panelClick = true;
}

void cGamePanel::OnRoomButton(cSceneObject*) {
    if (IsMenuOrMapOpen()) return;
    SetTooltip(WString());
    if (m_hooks.openDiaryMap) m_hooks.openDiaryMap();
}

void cGamePanel::OnBackToMainMenu(cSceneObject*) {
    if (m_hooks.returnToMainMenu) m_hooks.returnToMainMenu();
    if (m_options) m_options->Hide();
    m_panelClick = true;
}

/*
 * Runs the map through a showing: Show takes the mode and sets up buttons, markers and selection,
 * Update notices the end of a load and steps the reveal of a new location, and Hide with
 * IsDisappearDone closes map and page in an order that depends on the mode. Completed locations
 * are stored as zero-based indexes, newest last, while the "complete" property counts them from 1.
 * m_completeState goes to 1 when a location is recorded, to 2 while "show" plays, and back to 0.
 */
#include "game/windows/diary_map_form.h"

#include <algorithm>
#include <string>

#include "core/log.h"
#include "game/progress/game_progress.h"
#include "game/progress/game_state.h"
#include "game/windows/window_placement.h"
#include "shell/shell_scene.h"
#include "sound/sound_manager.h"

cDiaryMapForm* g_diaryMap = nullptr;

namespace {

constexpr float kAppearDelay = 1.5f;
constexpr int kLayer = 50;

cSceneObject* ParentIn(cWindow* pageWindow) {
    cSceneObject* target = pageWindow ? pageWindow->FindChildByPath("rt/target") : nullptr;
    return target ? target : pageWindow;
}

std::vector<int32_t>* CompletedLocations() {
    cGameProgress* progress = cGameProgress::GetCurrent();
    return progress ? &progress->completedLocations : nullptr;
}

// Location windows are named "location" and their number; button i shows location i + 1.
int PlaceIndex(const cSceneObject* location) {
    static const std::string kPrefix = "location";
    if (!location) return -1;
    const std::string& name = location->GetName();
    if (name.size() <= kPrefix.size() || name.compare(0, kPrefix.size(), kPrefix) != 0) return -1;
    const std::string digits = name.substr(kPrefix.size());
    // At most four digits keep std::stoi within range, and the size check above rules out an empty
    // number. "location12" gives 11; "location0" gives -1, the same as no place.
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 4) return -1;
    return std::stoi(digits) - 1;
}

bool IsCompleted(int index) {
    const std::vector<int32_t>* completed = CompletedLocations();
    return completed && std::find(completed->begin(), completed->end(), index) != completed->end();
}

}  // namespace

cDiaryMapForm::cDiaryMapForm(cWindow* mapPageWindow)
    : cPopupWindow("map", ParentIn(mapPageWindow)), m_mapPageWindow(mapPageWindow) {
    g_diaryMap = this;
    ApplySceneResource(*this, "diary");
    FindNumberedChildren(m_locationButtons, "", 1);
    // Markers start at 0, one before the buttons: marker 0 belongs to having nothing selected,
    // marker n to button index n - 1.
    FindNumberedChildren(m_markers, "location", 0);
    m_description = FindChild("diary_text");
    for (cSceneObject* button : m_locationButtons) {
        button->SetEvent("on_click", MakeDelegate(this, &cDiaryMapForm::SelectLocation));
    }
    GetProperties().GetMap().BindIntWithDelegates(
        "complete", {}, MakeDelegate(this, &cDiaryMapForm::OnCompleteSet));
    ConnectEvent("close", "on_click", MakeDelegate(this, &cDiaryMapForm::OnCloseClicked));
    m_music.Load("track07map");
}

cDiaryMapForm::~cDiaryMapForm() {
    if (g_diaryMap == this) g_diaryMap = nullptr;
}

void cDiaryMapForm::OnBuilt() {
    SetLayer(kLayer);
}

cSceneObject* cDiaryMapForm::GetMarker(int number) const {
    if (number < 0 || number >= int(m_markers.size())) return nullptr;
    return m_markers[size_t(number)];
}

void cDiaryMapForm::Play(const char* clip) {
    GetMotionController().PlayMotion(clip);
    GetAnimationController().PlayAnimation(clip);
}

void cDiaryMapForm::SetCloseEnabled(bool enabled) {
    if (cSceneObject* close = FindChild("close")) close->SetEnabled(enabled);
}

cSceneObject* cDiaryMapForm::NewestButton(bool clampToLast) const {
    const std::vector<int32_t>* completed = CompletedLocations();
    if (!completed || completed->empty() || m_locationButtons.empty()) return nullptr;
    const int32_t index = completed->back();
    // With 8 buttons and a newest index of 9, clamping gives the last button and not clamping
    // gives null.
    if (index >= 0 && size_t(index) < m_locationButtons.size())
        return m_locationButtons[size_t(index)];
    return clampToLast ? m_locationButtons.back() : nullptr;
}

cSceneObject* cDiaryMapForm::PlayedButton() const {
    const cSceneObject* location = m_loadingMode ? m_windowAfterMap : Game().currentLocation;
    const int index = PlaceIndex(location);
    if (index < 0 || size_t(index) >= m_locationButtons.size()) return nullptr;
    return m_locationButtons[size_t(index)];
}

cSceneObject* cDiaryMapForm::ButtonToSelect(bool clampToLast) const {
    if (cSceneObject* played = PlayedButton()) return played;
    return m_loadingMode ? nullptr : NewestButton(clampToLast);
}

void cDiaryMapForm::ShowPlayedButton() {
    cSceneObject* button = PlayedButton();
    if (!button || button->IsVisible()) return;
    button->SetSkipDrawOnce(true);
    button->SetVisible(true);
}

void cDiaryMapForm::Show() {
    SetLayer(kLayer);
    m_windowAfterMap = nullptr;
    Play("start");
    // Taken before the selection below, since PlayedButton and ButtonToSelect go by m_loadingMode.
    // With m_windowAfterMap just cleared, a showing that covers a load starts with nothing
    // selected.
    m_loadingMode = m_nextMode;
    m_nextMode = true;
    m_loaded = false;
    m_revealStarted = false;
    if (m_music) cSoundManager::Instance()->PlayMusic(m_music);
    if (m_mapPageWindow) m_mapPageWindow->Show();
    m_appearDelay = kAppearDelay;
    cPopupWindow::Show();
    SetWorldDepth(*this, -1600.0f);
    for (cSceneObject* marker : m_markers) marker->SetVisible(false);
    for (size_t i = 0; i < m_locationButtons.size(); ++i) {
        m_locationButtons[i]->SetVisible(IsCompleted(int(i)));
        m_locationButtons[i]->SetEnabled(true);
    }
    ShowPlayedButton();
    // The old selection has to be forgotten first: SelectLocation returns early for the button
    // already selected, and that button's marker has just been hidden above.
    m_selectedButton = nullptr;
    SelectLocation(ButtonToSelect(true));
    SetOpened(false);
    if (m_loadingMode) {
        Play("main");
        Play("loading");
        SetCloseEnabled(false);
    } else {
        Play("start");
        Play("visible");
        SetCloseEnabled(true);
    }
}

void cDiaryMapForm::SelectLocation(cSceneObject* button) {
    if (button && button == m_selectedButton) return;
    if (cSceneObject* marker =
            GetMarker(FindPointerIndex(m_locationButtons, m_selectedButton) + 1)) {
        marker->SetVisible(false);
    }
    if (m_selectedButton) m_selectedButton->SetEnabled(true);
    m_selectedButton = button;
    if (m_selectedButton) m_selectedButton->SetEnabled(false);
    // Button index 2 gives number 3, so marker 3 and the text "diary\location3". No selection
    // gives -1 + 1 = 0, so marker 0 and "diary\location0" stand for it.
    const int number = FindPointerIndex(m_locationButtons, m_selectedButton) + 1;
    if (cSceneObject* marker = GetMarker(number)) marker->SetVisible(true);
    if (m_description)
        m_description->SetProperty("text_id", "diary\\location" + std::to_string(number));
    Play("hide");
    GetMotionController().StopMotionOf("hide");
    GetAnimationController().StopAnimationOf("hide");
}

// Numbers count from 1 and are stored from 0: 5 is kept as 4. Zero, negative numbers and a
// location already recorded change nothing, so writing the same number again starts no second
// reveal.
void cDiaryMapForm::OnCompleteSet(int* number) {
    if (*number <= 0) return;
    std::vector<int32_t>* completed = CompletedLocations();
    if (!completed) {
        LOG_WARNING("The map cannot record location %d without a player", *number);
        return;
    }
    const int32_t index = *number - 1;
    if (std::find(completed->begin(), completed->end(), index) != completed->end()) return;
    completed->push_back(index);
    m_completeState = 1;
}

void cDiaryMapForm::RevealNewest() {
    // Not clamped: a newest location without a button of its own must not reveal the last button
    // in its place.
    if (cSceneObject* button = NewestButton(false)) {
        button->SetSkipDrawOnce(!button->IsVisible());
        button->SetVisible(true);
    }
    Play("hide");
}

bool cDiaryMapForm::IsAppearDone(float dt) {
    if (!m_loadingMode) return cWindow::IsAppearDone(dt);
    // The delay has to drop below zero, not just reach it: with steps of 0.5 s, 1.5 becomes 1.0,
    // 0.5, 0.0 and then -0.5, so the fourth call is the first to go on.
    m_appearDelay -= dt;
    SetColor(Color{1.0f, 1.0f, 1.0f, 1.0f});
    if (!(m_appearDelay < 0.0f)) return false;
    // Once per showing: playing "hide" again would restart it and hold the appear state.
    if (m_completeState == 1 && !m_revealStarted) {
        m_revealStarted = true;
        RevealNewest();
    }
    return cWindow::IsAppearDone(dt);
}

// A change of location asked for (the cheat keys open the map just before) counts as loading
// until the loader has started: the close button must not come up in between.
bool cDiaryMapForm::IsLocationOnItsWay() {
    return Game().loading || !Game().nextLocationName.empty();
}

void cDiaryMapForm::Update(float dt) {
    cWindow::Update(dt);
    // Runs once per showing. SetWindowAfterMap must have been called before IsLocationOnItsWay
    // turns false; otherwise PlayedButton is null here, and this step neither shows nor selects
    // the new location's button.
    if (m_loadingMode && !IsLocationOnItsWay() && !m_loaded) {
        m_loaded = true;
        Play("complete");
        GetMotionController().StopMotionOf("main");
        GetAnimationController().StopAnimationOf("main");
        SetCloseEnabled(true);
        ShowPlayedButton();
        if (PlayedButton()) SelectLocation(PlayedButton());
    }
    if (GetState() != kWorking) return;
    // The selection changes between the two clips: "hide" has to end before the button is selected
    // and "show" starts, and the state returns to 0 once "show" has ended. The check for kWorking
    // keeps this out of the appear and disappear phases.
    if (m_completeState == 1 && !GetMotionController().IsMotionPlaying("hide") &&
        !GetAnimationController().IsAnimationPlaying("hide")) {
        SelectLocation(ButtonToSelect(false));
        Play("show");
        m_completeState = 2;
    } else if (m_completeState == 2 && !GetMotionController().IsMotionPlaying("show") &&
               !GetAnimationController().IsAnimationPlaying("show")) {
        m_completeState = 0;
    }
}

void cDiaryMapForm::OnCloseClicked(cSceneObject* close) {
    if (IsLocationOnItsWay() || close->GetTransform().GetWorldColor().a < 1.0f) return;
    if (m_loadingMode && m_windowAfterMap) m_windowAfterMap->Show();
    SetOpened(false);
    Hide();
}

void cDiaryMapForm::Hide() {
    // While covering a load, the page window is hidden first and the map itself just enters
    // kDisappear; IsDisappearDone finishes the hiding.
    if (m_loadingMode) {
        if (m_mapPageWindow) m_mapPageWindow->Hide();
        StoreState(kDisappear);
        return;
    }
    if (const cGameProgress* progress = cGameProgress::GetCurrent()) {
        // Show replaced the music with the map's, so leaving the browsing mode starts the one kept
        // in the player's progress.
        const ResourceHandle<cSoundResource> music(progress->currentMusic);
        if (music) cSoundManager::Instance()->PlayMusic(music);
    }
    cModalWindow::Hide();
}

bool cDiaryMapForm::IsDisappearDone(float dt) {
    if (m_loadingMode) {
        // The map stays until the page's "disappear" animation has ended. While browsing it is the
        // other way round: the page is hidden after the map's own disappearance.
        if (m_mapPageWindow &&
            m_mapPageWindow->GetAnimationController().IsAnimationPlaying("disappear")) {
            return false;
        }
        // A reveal cut short by closing is dropped here, not taken up by the next showing.
        m_completeState = 0;
        cModalWindow::Hide();
        SetVisible(false);
        return true;
    }
    if (!cWindow::IsDisappearDone(dt)) return false;
    if (m_mapPageWindow) m_mapPageWindow->Hide();
    return true;
}

void cDiaryMapForm::StoreState(int state) {
    cWindow::StoreState(state);
    SetEnabled(state == kWorking);
}

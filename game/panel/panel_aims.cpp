/*
 * Keeps the objective line, the flashes and the list panel in step with the task states and texts
 * of the current progress. Add turns a looked-up task active and Solve marks it solved; the line
 * follows the last one added or, once that is solved, another open one. The list panel counts as
 * open while the window is the manager's modal object: Open sets this, Close lifts it and starts
 * the hide motion, and Update hides the panel once the motion has ended.
 */
#include "game/panel/panel_aims.h"

#include <algorithm>

#include "core/log.h"
#include "core/strings.h"
#include "game/panel/panel_scene.h"
#include "game/progress/game_progress.h"
#include "game/windows/diary_map_form.h"
#include "scene/object_visual.h"
#include "scene/scene_manager.h"
#include "scene/scene_object.h"
#include "scene/visuals/text_visual.h"

namespace {

// An objective's text may carry a number for sorting: "2#Open the gate".
WString WithoutSortPrefix(const WString& text) {
    // Only the first mark counts: "2#Gate #3" is shown as "Gate #3".
    const size_t mark = text.find(u'#');
    return mark == WString::npos ? text : text.substr(mark + 1);
}

WString DecimalText(int value) {
    const std::string digits = std::to_string(value);
    return WString(digits.begin(), digits.end());
}

void SetText(cSceneObject* object, const WString& text) {
    if (object) object->SetProperty("text", WideToUtf8(WithoutSortPrefix(text)));
}

}  // namespace

cPanelAims::cPanelAims(cSceneObject& window, const Objects& objects)
    : m_window(window),
      m_objectives(objects.objectives),
      m_line(objects.line),
      m_plate(m_line ? m_line->FindChild("back") : nullptr),
      m_addFlash(objects.addFlash),
      m_solveFlash(objects.solveFlash) {
    // With n open objectives the layout at min(n, 5) - 1 shows them.
    for (const char* layout :
         {"objectives_02", "objectives_01", "objectives_03", "objectives_00", "objectives_04"}) {
        // A missing layout is kept as null so that the others stay at their index: one open
        // objective uses index 0, "objectives_02", and four use index 3, "objectives_00".
        m_layouts.push_back(m_objectives ? m_objectives->FindChild(layout) : nullptr);
    }
}

void cPanelAims::Add(const std::string& name, const WString& text, int arg) {
    cGameProgress* progress = cGameProgress::GetCurrent();
    if (!progress) return;
    int32_t& state = progress->taskStates[name];
    // A task already active or solved stops here, so adding it again neither flashes nor changes
    // the line.
    if (state != kTaskLookedUp) return;
    state = kTaskActive;
    if (text.empty()) {
        LOG_INFO("Aim '%s' not found.", name.c_str());
        return;
    }
    panel_scene::PlayClip(m_window, "task");
    SetText(m_line, text);
    m_shownAim = name;
    // The number goes in front for the sorting in Open: 2 with "Open the gate" is stored as
    // "2#Open the gate". With 0 the text is stored as it came, with any prefix it already has.
    progress->taskTexts[name] = arg != 0 ? DecimalText(arg) + u"#" + text : text;
    if (m_addFlash) m_addFlash->SetProperty("show_model", "true");
}

void cPanelAims::Solve(const std::string& name) {
    cGameProgress* progress = cGameProgress::GetCurrent();
    if (!progress) return;
    int32_t& state = progress->taskStates[name];
    if (state == kTaskActive && m_solveFlash) m_solveFlash->SetProperty("show_model", "true");
    // Set even for a task that was never active, after which Add ignores it. It must come before
    // ShowLastOpen, which would otherwise find this task still open.
    state = kTaskSolved;
    if (name == m_shownAim) ShowLastOpen(*progress);
}

// The line never names a solved objective: it goes on to the last one still open in name
// order (as AfterShow leaves it), or is emptied when none is.
void cPanelAims::ShowLastOpen(const cGameProgress& progress) {
    m_shownAim.clear();
    WString text;
    // Each match overwrites the one before, so with "a" and "c" open the line ends on "c".
    for (const auto& [name, state] : progress.taskStates) {
        if (state != kTaskActive) continue;
        const auto found = progress.taskTexts.find(name);
        if (found == progress.taskTexts.end()) continue;
        m_shownAim = name;
        text = found->second;
    }
    SetText(m_line, text);
}

void cPanelAims::SetLineShown(bool shown) {
    m_lineShown = shown;
    UpdateLine();
}

void cPanelAims::UpdateLine() {
    // Asked anew on each call, and UpdatePlate calls this every frame, so the line returns after
    // the map closes without being told.
    const bool mapInSight = g_diaryMap && g_diaryMap->IsVisible();
    if (m_line) m_line->SetVisible(m_lineShown && !mapInSight);
}

void cPanelAims::UpdatePlate() {
    UpdateLine();
    const auto* line = m_line ? dynamic_cast<const cTextVisual*>(m_line->GetVisual()) : nullptr;
    if (m_plate && line) m_plate->SetVisible(!line->GetText().empty());
}

bool cPanelAims::IsShown() const {
    return m_objectives && m_objectives->IsVisible();
}

bool cPanelAims::IsOpen() const {
    const cSceneManager* manager = cSceneManager::InstancePointer();
    return manager && manager->GetModalObject() == &m_window;
}

void cPanelAims::Update(float dt) {
    m_guard -= dt;
    // Close only starts the hide motion; the panel stays visible until that has run out and is
    // hidden here.
    if (m_objectives && m_objectives->IsVisible() && !IsOpen() && !m_objectives->IsAnimating()) {
        m_objectives->SetVisible(false);
    }
}

void cPanelAims::BeforeShow() {
    if (m_line) m_line->SetLayer(10);
    // A puzzle that went with its location never closed: the line it held back comes back.
    m_lineShown = true;
    m_guard = 0.0f;
}

void cPanelAims::AfterShow() {
    if (m_objectives) m_objectives->SetVisible(false);
    cGameProgress* progress = cGameProgress::GetCurrent();
    if (!progress) return;
    for (auto& [name, state] : progress->taskStates) {
        if (state != kTaskActive) continue;
        // Add accepts only looked-up tasks, so an active one is set back first. The 0 keeps the
        // prefix the stored text may carry; a number would put a second one in front.
        state = kTaskLookedUp;
        Add(name, progress->taskTexts[name], 0);
    }
}

void cPanelAims::OnButton() {
    // A click that closed the panel through OnClick may reach the button too; the guard keeps it
    // from opening the panel again.
    if (m_guard > 0.0f || !m_objectives) return;
    if (IsOpen()) {
        if (!m_objectives->IsAnimating()) Close();
        return;
    }
    Open();
}

void cPanelAims::OnClick() {
    if (IsOpen() && m_objectives && !m_objectives->IsAnimating()) Close();
}

void cPanelAims::Open() {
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
    // The last opening may have used another layout, so they are all hidden before one is chosen.
    for (cSceneObject* layout : m_layouts) {
        if (layout) layout->SetVisible(false);
    }
    // Leaves before the window is made modal, so with no open objective the button opens nothing.
    // It also keeps the index below from going under zero.
    if (texts.empty()) return;
    panel_scene::ShowObject(m_objectives);
    m_objectives->GetAnimationController().PlayAnimation("obj_show");
    m_objectives->GetMotionController().PlayMotion("obj_show");
    // Seven texts give 5 and the layout at index 4; the two that sort last are not listed.
    const size_t shown = std::min(texts.size(), size_t(kLines));
    if (cSceneObject* layout = m_layouts[shown - 1]) {
        panel_scene::ShowObject(layout);
        for (size_t i = 0; i < shown; ++i) {
            SetText(layout->FindChild("text_aim_" + std::to_string(i)), texts[i]);
        }
    }
    m_window.SetModal(true);
}

void cPanelAims::Close() {
    // From here IsOpen is false while IsShown stays true until the hide motion ends, which is the
    // state Update waits for.
    m_window.SetModal(false);
    if (m_objectives) {
        m_objectives->GetAnimationController().PlayAnimation("obj_hide");
        m_objectives->GetMotionController().PlayMotion("obj_hide");
    }
    m_guard = kGuard;
}

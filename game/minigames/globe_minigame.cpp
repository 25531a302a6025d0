/*
 * Drives two motion clips by hand, one for the globe's turn and one for the ruler's slide, by
 * setting their times from cursor movement. A press on the nail compares its box with that of the
 * animal at m_target, and a hit runs one row of a step table that swaps plates and picks the next
 * target. The last row sets m_done, which shuts off input and lets Update play the opening and
 * then declare the win.
 */
#include "game/minigames/globe_minigame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/input/input_manager.h"
#include "game/minigames/minigame_hits.h"
#include "game/minigames/turn_math.h"
#include "graphics/math/math_helpers.h"
#include "graphics/math/oriented_box.h"
#include "scene/widgets/camera_object.h"

namespace {

constexpr const char* kPlateNames[] = {"table_sprut", "table_alifant", "table_tiger",
                                       "table_shark"};
constexpr const char* kAnimalNames[] = {"withe_house", "eagle", "octopus", "alifant",
                                        "bear",        "tiger", "camel",   "shark"};
constexpr const char* kAnimalPath = "glob_stoika/south_bottom/sever_top/";

// The plates each right prick fades on and off (-1: none), and the animal to find next.
struct StepRow {
    int plateOn;
    int plateOff;
    int nextTarget;
};
// Plates and targets are indices into kPlateNames and kAnimalNames. Show starts with target 0; the
// rows then lead to 2, 3, 5 and 7. Row 1, for example, brings up plate 1 (table_alifant), fades
// plate 0 and makes animal 3 (alifant) the target. The last row's target of -1 is not stored,
// because RunStep reads nextTarget only when another step follows.
constexpr StepRow kStepRows[cGlobeMinigame::kSteps] = {
    {0, -1, 2}, {1, 0, 3}, {2, 1, 5}, {3, 2, 7}, {-1, 3, -1},
};

// Ruler drags smaller than this are the cursor's jitter, not a move.
constexpr float kRulerDeadZone = 0.001f;
constexpr float kBorderDepth = -1100.0f;
// The animals have a layer of their own above the globe; the ruler and its nail hang in front
// of them, so the nail is seen over the animal it pricks.
constexpr int kRulerLayer = 2;

bool IsHit(cSceneObject* object) {
    Ray ray;
    return object && object->GetLocalPickRay(ray) && object->HitTestVisual(ray);
}

// Needs a live input manager; ProcessInput checks for one before calling this.
Vec3 CursorPosition() {
    const InputVector& cursor = cInputManager::Instance()->GetMousePosition();
    return {cursor.x, cursor.y, cursor.z};
}

}  // namespace

cGlobeMinigame::cGlobeMinigame(cSceneObject* parent) : cMinigame("globe", parent) {
    for (size_t i = 0; i < m_plates.size(); ++i) m_plates[i] = FindPart(kPlateNames[i]);
    m_ruler = FindPart("glob_stoika/ruller");
    m_nail = FindPart("glob_stoika/ruller/nail");
    m_globeTop = FindPart("glob_stoika/south_bottom/sever_top");
    m_globeRoot = FindPart("glob_stoika/south_bottom");
    for (size_t i = 0; i < m_animals.size(); ++i) {
        m_animals[i] = FindPart(std::string(kAnimalPath) + kAnimalNames[i]);
        if (m_animals[i]) m_animals[i]->SetLayer(1);
    }
    if (m_globeRoot)
        m_turnLength = m_globeRoot->GetMotionController().GetMotionLengthOf("globroot1");
    if (m_ruler) {
        m_rulerLength = m_ruler->GetMotionController().GetMotionLengthOf("rule_on");
        m_ruler->SetLayer(kRulerLayer);
    }
    minigame_hits::ClipTo(GetCamera(), FindChild("background"));
    AddSound("button_click", "button_click");
    AddSound("roll", "roll");
    AddSound("keys", "keys");
    AddSound("error", "error");
    if (cSceneObject* border = GetBorder()) {
        Matrix local = border->GetTransform().GetLocal();
        local._43 = kBorderDepth;
        border->GetTransform().SetLocal(local);
    }
}

void cGlobeMinigame::PlayOn(cSceneObject* object, const char* motion) {
    if (object) object->GetMotionController().PlayMotion(motion);
}

void cGlobeMinigame::Show() {
    cMinigame::Show();
    m_opened = false;
    m_step = 0;
    GetMotionController().SetMotionLoop("globroot1", true);
    GetAnimationController().SetAnimationLoop("globroot1", true);
    // The two clips become current without running (the drags drive them); stopping only
    // them leaves the frame's appear running.
    GetMotionController().PlayMotion("rule_on");
    GetMotionController().PlayMotion("globroot1");
    GetMotionController().StopMotionOf("rule_on");
    GetMotionController().StopMotionOf("globroot1");
    m_dragged = nullptr;
    // The globe starts at a random turn. m_turn and m_rulerPosition hold the same values as the
    // clip times set below, since later drags add to them.
    m_turn = RandomFloat(0.0f, m_turnLength);
    m_rulerPosition = 0.0f;
    GetMotionController().SetMotionTime("globroot1", m_turn);
    GetMotionController().SetMotionTime("rule_on", 0.0f);
    m_target = 0;
    m_done = false;
    m_wrong.End();
}

bool cGlobeMinigame::ProcessInput() {
    const cInputManager* input = cInputManager::InstancePointer();
    if (!input) return false;
    if (IsSolved() || IsPlayingClip() || m_done) {
        // Letting go here means a button still held when input resumes drags nothing until it is
        // pressed again.
        m_dragged = nullptr;
        return false;
    }
    if (input->IsMousePressed(0)) {
        if (IsHit(m_nail)) Prick();
        // The press only records where the drag begins; movement comes from cursor differences on
        // later frames.
        StartDrag(CursorPosition());
    } else if (input->IsMouseDown(0)) {
        Drag(CursorPosition());
    } else {
        m_dragged = nullptr;
    }
    return false;
}

void cGlobeMinigame::Prick() {
    PlaySound("button_click", false, true);
    if (IsOnTarget()) {
        RunStep();
    } else {
        PlaySound("error", false, true);
        m_wrong.Start(m_nail);
    }
    // RunStep has to come first, as it may set m_done: only the fifth right prick plays
    // "nail_hit", and the four before it play "nail_miss" like a wrong one.
    m_nail->GetMotionController().PlayMotion(m_done ? "nail_hit" : "nail_miss");
}

// Any overlap of the two turned boxes in world space counts, whatever the pictures show inside
// them. An animal that was not found can't be hit.
bool cGlobeMinigame::IsOnTarget() const {
    const cSceneObject* target = m_animals[size_t(m_target)];
    if (!target) return false;
    OrientedBox nail(m_nail->GetLocalBounds());
    nail.SetMatrix(m_nail->GetTransform().GetWorld());
    OrientedBox animal(target->GetLocalBounds());
    animal.SetMatrix(target->GetTransform().GetWorld());
    return nail.Intersects(animal);
}

void cGlobeMinigame::RunStep() {
    const StepRow& row = kStepRows[m_step];
    if (row.plateOn >= 0) PlayOn(m_plates[size_t(row.plateOn)], "fade_on");
    if (row.plateOff >= 0) PlayOn(m_plates[size_t(row.plateOff)], "fade_off");
    if (m_step + 1 < kSteps) {
        PlaySound("roll", false, true);
        m_target = row.nextTarget;
        ++m_step;
    } else {
        m_done = true;
    }
}

void cGlobeMinigame::StartDrag(const Vec3& cursor) {
    // The ruler hangs in front of the globe, so it is tried first where both lie under the cursor.
    if (IsHit(m_ruler)) {
        m_dragged = m_ruler;
    } else if (IsHit(m_globeTop)) {
        m_dragged = m_globeTop;
    } else {
        return;
    }
    m_lastCursor = cursor;
}

void cGlobeMinigame::Drag(const Vec3& cursor) {
    if (!m_dragged) return;
    if (m_dragged == m_globeTop) {
        // Dragging 150 pixels to the right adds half a second of the clip.
        m_turn = WrapTurn(m_turn + (cursor.x - m_lastCursor.x) / kTurnPixels, m_turnLength);
        m_lastCursor = cursor;
        m_globeRoot->GetMotionController().SetMotionTime("globroot1", m_turn);
        return;
    }
    float d = (cursor.y - m_lastCursor.y) / kRulerPixels;
    // The dead zone comes to 0.3 pixels. m_lastCursor advances even so, which means such tiny
    // moves are dropped and do not add up.
    if (std::fabs(d) < kRulerDeadZone) d = 0.0f;
    m_lastCursor = cursor;
    // With a clip of 2 seconds, a ruler at 1.9 dragged down 60 pixels would reach 2.1 and stops at
    // 2.0. Dragging back moves it at once, because the overshoot is not kept.
    m_rulerPosition = std::clamp(m_rulerPosition + d, 0.0f, m_rulerLength);
    m_ruler->GetMotionController().SetMotionTime("rule_on", m_rulerPosition);
}

void cGlobeMinigame::Update(float dt) {
    cMinigame::Update(dt);
    m_wrong.Update(dt);
    // After the last prick this passes twice: first when the clips then playing have ended, to
    // start "globopen", and again when no clip is playing any more, to win. m_opened tells the two
    // apart.
    if (IsSolved() || !m_done || IsPlayingClip()) return;
    if (!m_opened) {
        GetMotionController().PlayMotion("globopen");
        PlaySound("keys", false, true);
        m_opened = true;
    } else {
        SetSolved(PlaySound("victory", false, true));
    }
}

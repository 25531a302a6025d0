/*
 * Runs a puzzle of putting scattered parts back, built around one state: the part in hand. The
 * scene's own layout is the solution, so the constructor stores each part's local matrix as its
 * home before Show scatters anything. Clicks in ProcessInput pick up, turn and put down, while
 * Update carries the held part with the cursor. Both judge it with the same Fits test, so an
 * outline lights on the very terms by which a put down snaps. Show must run before any click,
 * because it sizes the placed flags.
 */
#include "game/minigames/device_minigame.h"

#include <algorithm>
#include <cmath>

#include "core/input/input_manager.h"
#include "game/minigames/minigame_hits.h"
#include "graphics/math/math_helpers.h"
#include "scene/scene_manager.h"

namespace {

constexpr Color kLooseColor{0.8f, 0.6f, 0.6f, 0.6f};
constexpr Color kHeldColor{0.9f, 0.8f, 0.8f, 0.8f};
constexpr Color kPlacedColor{1.0f, 1.0f, 1.0f, 1.0f};
// An outline waits dim; it lights while the part in hand would snap into it if put down.
constexpr Color kOutlineColor{0.8f, 0.45f, 0.4f, 0.35f};
constexpr Color kOutlineFitColor{1.0f, 0.5f, 1.0f, 0.5f};
constexpr float kRadiansPerDegree = 0.017453292f;
// The table the parts are scattered over, and the rectangle the part in hand keeps to.
constexpr float kTableLeft = 242.0f, kTableRight = 782.0f;
constexpr float kTableBottom = 194.0f, kTableTop = 574.0f;
// This rectangle reaches 50 units past the table on every side and bounds the part's origin, not
// its edges.
constexpr float kHandLeft = 192.0f, kHandRight = 832.0f;
constexpr float kHandBottom = 144.0f, kHandTop = 624.0f;
// A turn of exactly the snap angle is never close enough, whatever the rounding of the
// turns that led there.
constexpr float kAngleRounding = 0.01f;

// In degrees, 0..180; 90 when either vector has no length.
float DegreesBetween(const Vec3& a, const Vec3& b) {
    const float lengths = a.Length() * b.Length();
    if (lengths <= 0.0f) return 90.0f;
    // Rounding may push the cosine of parallel vectors just past 1, where acos has no value.
    const float cosine = std::clamp(Dot(a, b) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * 57.29578f;
}

}  // namespace

cDeviceMinigame::cDeviceMinigame(cSceneObject* parent) : cMinigame("device", parent) {
    FindNumberedChildren(m_parts, "mashine_", 1);
    for (cSceneObject* part : m_parts) {
        m_homes.push_back(part->GetTransform().GetLocal());
        // Ends as the smallest home z, or 0 when no home lies below 0, because the member starts
        // there.
        m_restZ = std::min(m_restZ, m_homes.back()._43);
    }
    // Ten units nearer the viewer, who looks along +z, so the part in hand stands in front of the
    // loose ones.
    m_liftedZ = m_restZ - 10.0f;
    FindNumberedChildren(m_outlines, "place_", 1);
    for (cSceneObject* outline : m_outlines) m_marks.push_back(outline->FindChild("mark"));
    m_background = FindChild("background");
    minigame_hits::ClipTo(GetCamera(), m_background);
    AddSound("wire_rotate", "wire_rotate");
    AddSound("connect", "connect");
    AddSound("error", "error");
}

float cDeviceMinigame::AngleOf(const Matrix& m) {
    // The angle has no sign, so x axes pointing along +x and along -x both give 90. That is what
    // lets a part turned half round pass Fits.
    return DegreesBetween(m.Row(0), Vec3(0.0f, 1.0f, 0.0f));
}

bool cDeviceMinigame::Fits(const Matrix& home, const Matrix& current) {
    const float dx = current._41 - home._41;
    const float dy = current._42 - home._42;
    const float turn = std::fabs(AngleOf(home) - AngleOf(current));
    // Depth is ignored because a carried part is at the lifted z. Both limits are exclusive:
    // offsets of 6 and 8 make a distance of 10 and fail. One 30 degree turn from a home along x
    // compares 90 with 60 and fails too.
    return std::sqrt(dx * dx + dy * dy) < kSnapDistance && turn < kSnapAngle - kAngleRounding;
}

void cDeviceMinigame::Show() {
    cMinigame::Show();
    m_wrongTint.End();
    for (size_t i = 0; i < m_parts.size(); ++i) Scatter(i);
    m_placed.assign(m_parts.size(), false);
    m_held = nullptr;
    LightOutline(nullptr);
    ShowMarks();
}

size_t cDeviceMinigame::IndexOf(const cSceneObject* part) const {
    // Gives m_parts.size() for a part not in the list. OutlineOf checks for that; the other
    // callers pass m_held, which comes from the list.
    return size_t(std::find(m_parts.begin(), m_parts.end(), part) - m_parts.begin());
}

cSceneObject* cDeviceMinigame::OutlineOf(const cSceneObject* part) const {
    const size_t index = IndexOf(part);
    return index < m_outlines.size() ? m_outlines[index] : nullptr;
}

void cDeviceMinigame::LightOutline(const cSceneObject* lit) {
    for (cSceneObject* outline : m_outlines) {
        outline->SetColor(outline == lit ? kOutlineFitColor : kOutlineColor);
    }
}

void cDeviceMinigame::ShowMarks() {
    for (size_t i = 0; i < m_marks.size(); ++i) {
        // A mark with no matching part has no flag and counts as free.
        const bool free = i >= m_placed.size() || !m_placed[i];
        if (m_held && free) {
            minigame_hits::ShowObject(m_marks[i]);
        } else {
            minigame_hits::HideObject(m_marks[i]);
        }
    }
}

void cDeviceMinigame::Scatter(size_t part) {
    Matrix turned = m_homes[part];
    // 0 to 10 turns, so 0 to 300 degrees, in the same steps as a right click, which can therefore
    // bring the part back to its home angle.
    const int turns = Random() % 11;
    for (int k = 0; k < turns; ++k) RotateZ(turned, kTurnDegrees * kRadiansPerDegree);
    const BoundingBox& bounds = m_parts[part]->GetLocalBounds();
    // The range is narrowed by the unturned bounds: with y from -40 to 60, the origin lands
    // between 194 + 40 = 234 and 574 - 60 = 514.
    const float lowY = kTableBottom - bounds.min.y;
    const float y = lowY + Random01() * ((kTableTop - bounds.max.y) - lowY);
    const float lowX = kTableLeft - bounds.min.x;
    const float x = lowX + Random01() * ((kTableRight - bounds.max.x) - lowX);
    turned.SetRow(3, Vec3(x, y, m_restZ));
    m_parts[part]->GetTransform().SetLocal(turned);
    m_parts[part]->SetColor(kLooseColor);
}

void cDeviceMinigame::Update(float dt) {
    cMinigame::Update(dt);
    m_wrongTint.Update(dt);
    const cSceneManager* manager = cSceneManager::InstancePointer();
    if (!m_held || !manager) return;
    const Vec3& cursor = manager->GetPickRay().origin;
    Matrix local = m_held->GetTransform().GetLocal();
    // Only the translation row changes, so the turns made so far survive the move.
    local.SetRow(3, Vec3(std::clamp(cursor.x, kHandLeft, kHandRight),
                         std::clamp(cursor.y, kHandBottom, kHandTop), m_liftedZ));
    m_held->GetTransform().SetLocal(local);
    const bool fits = Fits(m_homes[IndexOf(m_held)], local);
    LightOutline(fits ? OutlineOf(m_held) : nullptr);
}

bool cDeviceMinigame::ProcessInput() {
    const cInputManager* input = cInputManager::InstancePointer();
    if (IsSolved() || !input) return false;
    if (input->IsMousePressed(0)) {
        if (m_held) {
            PutDown();
        } else {
            PickUp();
        }
    } else if (m_held && input->IsMousePressed(1)) {
        Matrix local = m_held->GetTransform().GetLocal();
        RotateZ(local, kTurnDegrees * kRadiansPerDegree);
        m_held->GetTransform().SetLocal(local);
        PlaySound("wire_rotate", false, true);
    }
    return false;
}

void cDeviceMinigame::PutDown() {
    m_held->SetColor(kLooseColor);
    LightOutline(nullptr);
    const size_t part = IndexOf(m_held);
    if (Fits(m_homes[part], m_held->GetTransform().GetLocal())) {
        // Taking the whole home matrix removes the leftover offset, the lifted z and any half turn
        // at once.
        m_held->GetTransform().SetLocal(m_homes[part]);
        m_held->SetColor(kPlacedColor);
        m_placed[part] = true;
        PlaySound("connect", false, true);
        if (std::all_of(m_placed.begin(), m_placed.end(), [](bool placed) { return placed; })) {
            SetSolved(PlaySound("victory", false, true));
        }
    } else if (IsOverAnOutline()) {
        AnswerMisfit(m_held);
    }
    // Cleared before ShowMarks, which hides the marks once the hand is empty.
    m_held = nullptr;
    ShowMarks();
}

bool cDeviceMinigame::IsOverAnOutline() const {
    return std::any_of(m_outlines.begin(), m_outlines.end(), minigame_hits::IsHit);
}

// Put down in the loose colour, which the red gives way to.
void cDeviceMinigame::AnswerMisfit(cSceneObject* part) {
    m_wrongTint.Start(part);
    PlaySound("error", false, true);
}

void cDeviceMinigame::PickUp() {
    m_wrongTint.End();
    // A part put down without snapping keeps the lifted z, in front of the others, until this loop
    // levels it at the next pick up.
    for (size_t i = 0; i < m_parts.size(); ++i) {
        if (m_placed[i]) continue;
        Matrix local = m_parts[i]->GetTransform().GetLocal();
        local._43 = m_restZ;
        m_parts[i]->GetTransform().SetLocal(local);
    }
    for (size_t i = 0; i < m_parts.size(); ++i) {
        // The first unplaced part under the cursor in list order is taken; a placed part cannot be
        // picked up again.
        if (m_placed[i] || !minigame_hits::IsHit(m_parts[i])) continue;
        m_held = m_parts[i];
        m_held->ReorderInParent(false);
        m_held->SetColor(kHeldColor);
        ShowMarks();
        return;
    }
}

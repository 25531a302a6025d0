/*
 * Breaks nine groups of shards in a fixed order by testing the cursor against the group at
 * m_currentRing. Input waits while a clip plays, so one break ends before the next click or the
 * final solve is handled. Hover and wrong-click colours are painted on the shards themselves;
 * m_hover and m_wrongRing remember what must be painted back, and Update times the red.
 */
#include "game/minigames/glass_minigame.h"

#include <string>

#include "core/input/input_manager.h"
#include "core/log.h"
#include "game/minigames/minigame_hits.h"

namespace {

constexpr Color kPlain{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kDarkened{1.0f, 0.2f, 0.2f, 0.2f};
// A ring clicked out of turn shows the red every puzzle gives a wrong move.
constexpr Color kWrong = minigame_hits::cWrongTint::kRed;

}  // namespace

cGlassMinigame::cGlassMinigame(cSceneObject* parent) : cMinigame("glass", parent) {
    for (int i = 0; i < kRingCount; ++i) {
        FindChildrenByProperty(m_rings[size_t(i)], "ring", std::to_string(i + 1));
        // Such a pane can only be skipped: nothing of that ring can be broken.
        if (m_rings[size_t(i)].empty())
            LOG_WARNING("Minigame 'glass': ring %d has no shards", i + 1);
    }
    AddSound("glass", "glass_crash");
    AddSound("error", "error");
}

void cGlassMinigame::Show() {
    cMinigame::Show();
    for (const std::vector<cSceneObject*>& ring : m_rings) Colour(ring, kPlain);
    m_currentRing = 0;
    m_hover = false;
    m_wrongRing = -1;
    m_wrongTime = 0.0f;
}

void cGlassMinigame::Update(float dt) {
    cMinigame::Update(dt);
    if (m_wrongRing < 0) return;
    m_wrongTime -= dt;
    if (m_wrongTime <= 0.0f) EndWrongRing();
}

void cGlassMinigame::EndWrongRing() {
    if (m_wrongRing < 0) return;
    Colour(m_rings[size_t(m_wrongRing)], kPlain);
    m_wrongRing = -1;
}

void cGlassMinigame::Colour(const std::vector<cSceneObject*>& pieces, const Color& color) {
    for (cSceneObject* piece : pieces) piece->SetColor(color);
}

bool cGlassMinigame::IsUnderCursor(const std::vector<cSceneObject*>& pieces) {
    for (cSceneObject* piece : pieces) {
        Ray ray;
        if (piece->GetVisual() && piece->GetLocalPickRay(ray) && piece->HitTestVisual(ray)) {
            return true;
        }
    }
    return false;
}

bool cGlassMinigame::ProcessInput() {
    // A break finishes before the next input counts.
    if (IsSolved() || IsPlayingClip()) return false;
    // Must come before m_rings is indexed: after the ninth break m_currentRing is 9, one past the
    // last ring.
    if (m_currentRing >= kRingCount) {
        SetSolvedQuietly(kVictoryDelay);
        return false;
    }
    const cInputManager* input = cInputManager::InstancePointer();
    const bool underCursor = IsUnderCursor(m_rings[size_t(m_currentRing)]);
    const bool pressed = input && input->IsMousePressed(0);
    // Where shards overlap, the current ring takes the click and no error is given.
    if (pressed && !underCursor) AnswerWrongRing();
    if (underCursor && pressed) {
        const std::string clip = "brake" + std::to_string(m_currentRing + 1);
        GetMotionController().PlayMotion(clip);
        GetAnimationController().PlayAnimation(clip);
        PlaySound("glass", false, true);
        ++m_currentRing;
        // The index now names another ring, so hover starts afresh. Left true, a cursor already
        // over that ring would count as no change and the ring would not darken.
        m_hover = false;
        // The red ring may be the one that has just become current; its timer running out later
        // would paint it plain over the hover colour.
        EndWrongRing();
        return false;
    }
    if (underCursor != m_hover) {
        m_hover = underCursor;
        Colour(m_rings[size_t(m_currentRing)], m_hover ? kDarkened : kPlain);
    }
    return false;
}

void cGlassMinigame::AnswerWrongRing() {
    // Rings before the current one are broken already: only those still to come answer.
    for (int ring = m_currentRing + 1; ring < kRingCount; ++ring) {
        if (!IsUnderCursor(m_rings[size_t(ring)])) continue;
        // An earlier red ring is painted back before its index is overwritten, or it would stay
        // red.
        EndWrongRing();
        m_wrongRing = ring;
        m_wrongTime = kWrongSeconds;
        Colour(m_rings[size_t(ring)], kWrong);
        PlaySound("error", false, true);
        return;
    }
}

/*
 * Runs a puzzle in which a marker is steered cell by cell along a hidden route. A button click
 * reaches Move, which changes the logical cell at once, starts the step's clip and lets CheckStep
 * compare the cell with the route. Update then waits for the clips to end before another step is
 * taken, glides the marker home after a centre click, and declares the game solved at the route's
 * end. The logical cell and the marker's drawn place are separate state, so every reset must
 * restore both.
 */
#include "game/minigames/periscope_minigame.h"

#include "core/log.h"
#include "scene/widgets/camera_object.h"

namespace {

// The hidden route, (row, column) from the start cell: every cell a neighbour of the one
// before it.
const std::vector<std::pair<int, int>> kRoute = {
    {0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 5}, {2, 5}, {2, 4}, {2, 3},
    {2, 2}, {2, 1}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5},
    {5, 5}, {6, 5}, {6, 4}, {6, 3}, {6, 2}, {6, 1}, {6, 0}, {7, 0}, {7, 1}, {7, 2}};

// The constructor pairs these names with its handlers by position, so both lists must keep the
// same order.
constexpr const char* kButtons[] = {"button_left", "button_right", "button_up", "button_down",
                                    "button_center"};

}  // namespace

cPeriscopeMinigame::cPeriscopeMinigame(cSceneObject* parent)
    : cMinigame("periscope", parent), m_route(kRoute) {
    if (cSceneObject* scope = FindChild("scope")) {
        BoundingBox box = scope->GetLocalBounds();
        box.Transform(scope->GetTransform().GetWorld());
        box.min.z = 0.0f;
        box.max.z = 1.0f;
        GetCamera()->GetCamera().SetClipRect(true, box);
    } else {
        LOG_WARNING("Minigame 'periscope' has no 'scope'; it draws unclipped");
    }
    m_marker = FindChild("esb");
    if (m_marker) {
        // Kept relative to the game: the game is placed in front of its location only after
        // it has been built.
        m_startMatrix = m_marker->GetTransform().GetLocal();
        m_window = m_marker->FindChild("window");
    } else {
        LOG_WARNING("Minigame 'periscope' has no 'esb'; the marker is not shown");
    }
    const std::vector<void (cPeriscopeMinigame::*)(cSceneObject*)> handlers = {
        &cPeriscopeMinigame::OnLeft, &cPeriscopeMinigame::OnRight, &cPeriscopeMinigame::OnUp,
        &cPeriscopeMinigame::OnDown, &cPeriscopeMinigame::OnCenter};
    for (size_t i = 0; i < handlers.size(); ++i) {
        if (!FindChild(kButtons[i])) LOG_WARNING("Minigame 'periscope' has no '%s'", kButtons[i]);
        ConnectEvent(kButtons[i], "on_click", MakeDelegate(this, handlers[i]));
    }
    AddSound("moving", "moving9loc");
}

// The start matrix must be set before the motion base is captured, because the base is taken from
// the marker's pose at that moment.
void cPeriscopeMinigame::PlaceAtStart() {
    if (!m_marker) return;
    m_marker->GetTransform().SetLocal(m_startMatrix);
    m_marker->UpdateWorldTree();
    m_marker->GetMotionController().CaptureMotionBase();
}

void cPeriscopeMinigame::PlaySignal(const char* clip) {
    GetMotionController().PlayMotion(clip);
    GetAnimationController().PlayAnimation(clip);
}

void cPeriscopeMinigame::Show() {
    cMinigame::Show();
    if (m_window) {
        m_window->SetSkipDrawOnce(!m_window->IsVisible());
        m_window->SetVisible(true);
    }
    PlaceAtStart();
    m_moving = false;
    m_centring = false;
    m_row = 0;
    m_column = 0;
    m_step = 0;
    m_offRoute = false;
    PlaySignal("green");
}

void cPeriscopeMinigame::OnLeft(cSceneObject*) {
    Move(0, -1, "left");
}

void cPeriscopeMinigame::OnRight(cSceneObject*) {
    Move(0, 1, "right");
}

void cPeriscopeMinigame::OnUp(cSceneObject*) {
    Move(1, 0, "up");
}

void cPeriscopeMinigame::OnDown(cSceneObject*) {
    Move(-1, 0, "down");
}

// Rows grow upwards: "up" adds one to the row. A step over the grid's edge is ignored without
// sound or signal.
void cPeriscopeMinigame::Move(int rowStep, int columnStep, const char* clip) {
    // A solved game takes no more steps: the route has no cell after its last.
    if (IsSolved() || m_moving || m_centring) return;
    const int row = m_row + rowStep;
    const int column = m_column + columnStep;
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return;
    m_row = row;
    m_column = column;
    GetMotionController().PlayMotion(clip);
    PlaySound("moving", false, true);
    CheckStep();
    m_moving = true;
}

// m_step is the index of the last route cell reached in order, and it stands still while the
// player is off the route. From (0,2) at step 2, moving up to (1,2) tries step 3, which is (0,3):
// red plays and the step falls back to 2. Moving down again matches step 2 and plays green. Only a
// return to the cell that was left resumes the route; going back along it also counts as a wrong
// move.
void cPeriscopeMinigame::CheckStep() {
    if (!m_offRoute) ++m_step;
    const bool onRoute =
        m_step < int(m_route.size()) && m_route[size_t(m_step)] == Cell{m_row, m_column};
    if (onRoute) {
        if (m_offRoute) PlaySignal("green");
        m_offRoute = false;
        if (m_step == int(m_route.size()) - 1 && m_window) {
            m_window->SetVisible(false);
            m_window->SetSkipDrawOnce(false);
        }
    } else {
        if (!m_offRoute) {
            PlaySignal("red");
            --m_step;
        }
        m_offRoute = true;
    }
}

void cPeriscopeMinigame::OnCenter(cSceneObject*) {
    // A click during the glide is accepted, unlike in Move: it measures a new glide from where the
    // marker is now.
    if (IsSolved() || m_moving) return;
    m_row = 0;
    m_column = 0;
    m_step = 0;
    m_offRoute = false;
    PlaySignal("green");
    if (!m_marker) return;
    m_centring = true;
    m_centringDelta =
        m_startMatrix.Translation() - m_marker->GetTransform().GetLocal().Translation();
    // The glide's time grows with the distance, so its speed is constant.
    m_centringTotal = m_centringDelta.Length() * kCentringPerUnit;
    m_centringLeft = m_centringTotal;
}

void cPeriscopeMinigame::Update(float dt) {
    cMinigame::Update(dt);
    const Cell& last = m_route.back();
    // The last cell alone is not enough; the step count shows that the whole route was followed to
    // it.
    if (!IsSolved() && Cell{m_row, m_column} == last && m_step == int(m_route.size()) - 1) {
        SetSolved(PlaySound("victory", false, true));
    }
    if (m_centring) {
        m_centringLeft -= dt;
        // A marker already at the start has a total time of zero and ends here, before the
        // division below. Placing it exactly also drops the rounding the small steps have
        // gathered.
        if (m_centringLeft <= 0.0f) {
            m_centring = false;
            PlaceAtStart();
        } else {
            Matrix local = m_marker->GetTransform().GetLocal();
            // Each frame adds its share of the whole way: with a total of 2 s, a frame of 0.5 s
            // moves the marker a quarter of the delta.
            local.SetRow(3, local.Translation() + m_centringDelta * (dt / m_centringTotal));
            m_marker->GetTransform().SetLocal(local);
        }
    } else if (m_moving && !GetAnimationController().IsAnyAnimationPlaying() &&
               !GetMotionController().IsAnyMotionPlaying()) {
        // The pose the step ended in becomes the base before the next move is let in.
        if (m_marker) m_marker->GetMotionController().CaptureMotionBase();
        m_moving = false;
    }
}

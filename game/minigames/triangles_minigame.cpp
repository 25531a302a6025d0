/*
 * Plays a puzzle on a fixed graph of board nodes, where the colour shown on a side is computed
 * from a turn count per triangle instead of being read from the scene. The constructor ties the
 * nodes to scene objects and sorts each triangle's lights into slots. Show restores the starting
 * poses and scrambles them. A click then starts a rotation clip and advances the count at once,
 * while Update waits for the clips to end before CheckAll relights the board and tests for the
 * win. The counts and the clip poses must advance together, or the lights would be judged against
 * a position the player does not see.
 */
#include "game/minigames/triangles_minigame.h"

#include <algorithm>
#include <string>

#include "core/input/input_manager.h"
#include "core/log.h"
#include "core/random.h"
#include "scene/widgets/camera_object.h"

namespace {

// A node of the board: a triangle (its number) with its neighbours on sides 0, 1 and 2, or
// a fixed light (its name) with the one node it faces.
struct BoardNode {
    int triangle;
    const char* light;
    // Entries are positions in kBoard, not triangle numbers: position 4 holds triangle 1. A fixed
    // light repeats its one neighbour, so each side gives the same answer.
    std::array<int, 3> neighbours;
};

// Links have to be mutual, since ShownColour looks for the asking node among the neighbours: node
// 3 lists node 5 on side 1, and node 5 lists node 3 on side 0. The order inside a row is the side
// number, so it cannot be rearranged freely.
constexpr std::array<BoardNode, cTrianglesMinigame::kNodeCount> kBoard = {{
    {0, nullptr, {1, 2, 3}},
    {-1, "light_green_0", {0, 0, 0}},
    {-1, "light_white_1", {0, 0, 0}},
    {2, nullptr, {0, 5, 4}},
    {1, nullptr, {6, 3, 8}},
    {3, nullptr, {3, 7, 9}},
    {-1, "light_red_0", {4, 4, 4}},
    {-1, "light_yellow_4", {5, 5, 5}},
    {5, nullptr, {4, 10, 11}},
    {7, nullptr, {5, 12, 10}},
    {6, nullptr, {8, 9, 16}},
    {4, nullptr, {13, 8, 15}},
    {8, nullptr, {9, 14, 17}},
    {-1, "light_yellow_0", {11, 11, 11}},
    {-1, "light_red_4", {12, 12, 12}},
    {10, nullptr, {11, 19, 18}},
    {12, nullptr, {10, 20, 19}},
    {14, nullptr, {12, 21, 20}},
    {9, nullptr, {22, 15, 24}},
    {11, nullptr, {15, 16, 25}},
    {13, nullptr, {16, 17, 26}},
    {15, nullptr, {17, 23, 27}},
    {-1, "light_white_0", {18, 18, 18}},
    {-1, "light_green_15", {21, 21, 21}},
    {-1, "light_yellow_13", {18, 18, 18}},
    {-1, "light_green_16", {19, 19, 19}},
    {-1, "light_white_13", {20, 20, 20}},
    {-1, "light_red_13", {21, 21, 21}},
}};

constexpr int kFrontLayer = 100;
constexpr float kSameHeight = 10.0f;

// The local box is carried into world space because lights with different transforms can only be
// compared there.
Vec3 WorldCentre(const cSceneObject* light) {
    BoundingBox box = light->GetLocalBounds();
    box.Transform(light->GetTransform().GetWorld());
    return box.Center();
}

// The highest first; two nearly as high as each other go left to right, the lowest last;
// otherwise the right one of the lower two comes second.
std::array<cSceneObject*, 3> OrderLights(std::array<cSceneObject*, 3> lights) {
    std::sort(lights.begin(), lights.end(),
              [](cSceneObject* a, cSceneObject* b) { return WorldCentre(a).y > WorldCentre(b).y; });
    const Vec3 first = WorldCentre(lights[0]);
    const Vec3 second = WorldCentre(lights[1]);
    // Heights 50, 45 and 10 differ by 5 at the top, so the upper two are ordered by x. Heights 50,
    // 12 and 10 differ by 38, so the top one stays first and the lower two are ordered right to
    // left.
    if (first.y - second.y < kSameHeight) {
        if (second.x < first.x) std::swap(lights[0], lights[1]);
    } else if (WorldCentre(lights[2]).x > second.x) {
        std::swap(lights[1], lights[2]);
    }
    return lights;
}

// Visibility is read before it is changed: a light that was dark skips one draw as it comes on,
// while one already shining is drawn without a gap. Hiding a light also clears a skip still
// waiting.
void ShowLight(cSceneObject* light, bool shine) {
    if (!light) return;
    if (shine)
        light->SetSkipDrawOnce(!light->IsVisible());
    else
        light->SetSkipDrawOnce(false);
    light->SetVisible(shine);
}

std::string RotationClip(int turn) {
    return "rotation" + std::to_string(turn);
}

}  // namespace

// The first match wins, and a name with none of the three words counts as yellow, so kNoColour
// does not come from here.
int cTrianglesMinigame::ColourOfName(const std::string& name) {
    if (name.find("red") != std::string::npos) return kRed;
    if (name.find("green") != std::string::npos) return kGreen;
    if (name.find("white") != std::string::npos) return kWhite;
    return kYellow;
}

// After one third, side 0 shows slot 2, side 1 shows slot 0 and side 2 shows slot 1. The double
// remainder brings a negative turn into range too: -1 acts as 2.
int cTrianglesMinigame::SlotOnSide(int side, int turn) {
    static constexpr int kShift[3] = {0, 2, 1};
    return (side + kShift[((turn % 3) + 3) % 3]) % 3;
}

cTrianglesMinigame::cTrianglesMinigame(cSceneObject* parent) : cMinigame("triangles", parent) {
    // World matrices are refreshed first because BuildNodes orders the lights by their world
    // positions.
    UpdateWorldTree();
    FindNumberedChildren(m_triangles, "triangle_", 0);
    if (m_triangles.size() < size_t(kTriangleCount)) {
        LOG_WARNING("Minigame 'triangles' has %zu of its %d triangles; the board cannot be solved",
                    m_triangles.size(), kTriangleCount);
    }
    for (cSceneObject* triangle : m_triangles) {
        m_startMatrices.push_back(triangle->GetTransform().GetLocal());
    }
    m_turns.assign(m_triangles.size(), 0);
    BuildNodes();
    AddSound("rotate", "stone_take");
    GetCamera()->GetCamera().SetDepthOn(false);
}

void cTrianglesMinigame::BuildNodes() {
    for (size_t i = 0; i < kBoard.size(); ++i) {
        Node& node = m_nodes[i];
        node.neighbours = kBoard[i].neighbours;
        if (kBoard[i].light)
            BuildLightNode(node, kBoard[i].light);
        else
            BuildTriangleNode(node, kBoard[i].triangle);
    }
}

void cTrianglesMinigame::BuildTriangleNode(Node& node, int triangleIndex) {
    // The index is stored before the early return, so a missing triangle still counts as a
    // triangle with three colourless sides and keeps the board unsolved.
    node.triangleIndex = triangleIndex;
    if (size_t(triangleIndex) >= m_triangles.size()) return;
    node.triangle = m_triangles[size_t(triangleIndex)];
    std::vector<cSceneObject*> found;
    for (cSceneObject* child : node.triangle->GetChildren().GetList()) {
        if (child->GetName().find("light") != std::string::npos) found.push_back(child);
        if (found.size() == 3) break;
    }
    if (found.size() < 3) {
        // Its sides then show no colour, so the lights around it never shine.
        LOG_WARNING("Minigame 'triangles': '%s' has %zu of its 3 lights",
                    node.triangle->GetName().c_str(), found.size());
        return;
    }
    // Slot numbers are fixed here in the starting pose, where slot and side are the same. Ordering
    // the lights again after a turn would break SlotOnSide.
    node.lights = OrderLights({found[0], found[1], found[2]});
    for (size_t slot = 0; slot < 3; ++slot) {
        node.colours[slot] = ColourOfName(node.lights[slot]->GetName());
    }
}

void cTrianglesMinigame::BuildLightNode(Node& node, const char* lightName) {
    cSceneObject* light = FindChild(lightName);
    if (!light) {
        LOG_WARNING("Minigame 'triangles' has no '%s'", lightName);
        return;
    }
    // The same light fills all three slots, so whichever slot a lookup picks, it finds this light
    // and its colour.
    node.lights = {light, light, light};
    node.colours.fill(ColourOfName(light->GetName()));
}

int cTrianglesMinigame::TurnOf(const Node& node) const {
    // The -1 of a fixed light becomes a huge size_t and fails the bound, so it gets turn 0, as
    // does a triangle the scene lacks.
    return size_t(node.triangleIndex) < m_turns.size() ? m_turns[size_t(node.triangleIndex)] : 0;
}

int cTrianglesMinigame::ShownColour(int index, int toward) const {
    const Node& node = m_nodes[size_t(index)];
    if (node.triangleIndex < 0) return node.colours[0];
    // Side 2 is assumed when the first two do not match. Node 3 asked toward node 5 finds side 1;
    // after one third that side shows slot 0.
    const int side = node.neighbours[0] == toward ? 0 : node.neighbours[1] == toward ? 1 : 2;
    return node.colours[size_t(SlotOnSide(side, TurnOf(node)))];
}

// Each link is judged from both ends, because each end has its own light to switch. A fixed light
// needs one pass, as its three sides are identical.
void cTrianglesMinigame::CheckAll() {
    bool solved = true;
    for (int index = 0; index < kNodeCount; ++index) {
        const Node& node = m_nodes[size_t(index)];
        const int sides = node.triangleIndex < 0 ? 1 : 3;
        for (int side = 0; side < sides; ++side) {
            const size_t slot = size_t(SlotOnSide(side, TurnOf(node)));
            const int colour = node.colours[slot];
            // Without the kNoColour test, two nodes lacking lights would match each other with -1
            // and count as shining.
            const bool shine =
                colour != kNoColour && colour == ShownColour(node.neighbours[size_t(side)], index);
            ShowLight(node.lights[slot], shine);
            solved = solved && shine;
        }
    }
    if (solved) SetSolved(PlaySound("victory", false, true));
}

void cTrianglesMinigame::Show() {
    cMinigame::Show();
    for (size_t i = 0; i < m_triangles.size(); ++i) {
        m_turns[i] = 0;
        m_triangles[i]->GetTransform().SetLocal(m_startMatrices[i]);
    }
    // The motion base is captured after the starting matrices are back, so it does not take over a
    // pose left from the last game.
    GetMotionController().CaptureMotionBase();
    m_turning = nullptr;
    m_turnPending = false;
    for (size_t i = 0; i < m_triangles.size(); ++i) {
        const int b = Rand() % 10;
        // For b from 0 to 9 this gives 0 four times, 1 four times and 2 twice, so the outcomes are
        // not equally likely.
        const int r = b % 2 == 0 ? (b + 1) % 3 : b % 3;
        cMotionController& motion = m_triangles[i]->GetMotionController();
        const std::string clip = RotationClip(r);
        motion.PlayMotion(clip);
        // Clip "rotation<r>" leads from turn r to the next one. Jumping to its end and stopping
        // leaves the triangle there, which is why the count becomes r + 1, with 2 wrapping to 0.
        motion.SetMotionTime(clip, motion.GetMotionLengthOf(clip));
        motion.StopMotion();
        m_turns[i] = (r + 1) % 3;
    }
    CheckAll();
}

bool cTrianglesMinigame::ProcessInput() {
    const cInputManager* input = cInputManager::InstancePointer();
    // A turn in progress blocks further clicks, so m_turning and the pending check belong to one
    // triangle at a time.
    if (!input || !input->IsMousePressed(0) || IsSolved() || m_turning) return false;
    for (size_t i = 0; i < m_triangles.size(); ++i) {
        Ray ray;
        if (m_triangles[i]->GetLocalPickRay(ray) && m_triangles[i]->HitTestVisual(ray)) {
            StartTurn(i);
            break;
        }
    }
    return false;
}

void cTrianglesMinigame::StartTurn(size_t index) {
    cSceneObject* triangle = m_triangles[index];
    // The turning triangle is drawn over its neighbours, its lights over itself.
    triangle->SetLayer(kFrontLayer);
    for (cSceneObject* child : triangle->GetChildren().GetList()) child->SetLayer(kFrontLayer + 1);
    triangle->ReorderInParent(false);
    // The clip is picked by the old count, so this has to come before the increment below.
    triangle->GetMotionController().PlayMotion(RotationClip(m_turns[index]));
    PlaySound("rotate", false, true);
    m_turns[index] = (m_turns[index] + 1) % 3;
    m_turning = triangle;
    m_turnPending = true;
}

void cTrianglesMinigame::Update(float dt) {
    cMinigame::Update(dt);
    // The lights keep their old state during the turn, although m_turns already holds the new
    // count; they are judged once both controllers are idle.
    if (!m_turnPending || GetAnimationController().IsAnyAnimationPlaying() ||
        GetMotionController().IsAnyMotionPlaying()) {
        return;
    }
    if (m_turning) m_turning->SetLayer(0);
    m_turning = nullptr;
    CheckAll();
    m_turnPending = false;
}

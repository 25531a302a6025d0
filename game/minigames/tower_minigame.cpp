/*
 * Moves eight balls over twelve linked cells until each coloured cell holds its colour. A click
 * goes to ClickBall or TurnRing, which change m_board and m_cellBalls at once, hang the ball on
 * the moving place or ring, and start its clip. Update waits for the clips to end, gives the ball
 * back to the game at m_targetPlace and checks for the win. m_movingBall is set for that whole
 * time and keeps further clicks out.
 */
#include "game/minigames/tower_minigame.h"

#include <string>

#include "core/input/input_manager.h"
#include "core/log.h"
#include "game/minigames/minigame_hits.h"

namespace {

struct CellSpec {
    // The number of the "dummy_" object the cell stands on, an index into m_places; neighbours,
    // kRing and the board use the cell's own index instead. Cell 1 stands on place 3.
    int place;
    int startColour;
    int startBall;  // index into the balls (white 1, white 2, red 1, ...), -1 for none
    // The direction also picks the clip, and the way back need not be its opposite: cell 2 leads
    // up to cell 1, cell 1 leads left to cell 2.
    int neighbours[cTowerMinigame::kDirections];  // up, down, left, right; -1 for none
    bool open;
    // kEmpty sets no demand. The eight coloured targets use up all eight balls, so a solved board
    // has its ring cells 0, 5, 8 and 11 empty.
    int target;
};

using T = cTowerMinigame;
constexpr CellSpec kCellSpecs[T::kCells] = {
    {9, T::kEmpty, -1, {-1, 1, -1, -1}, true, T::kEmpty},
    {3, T::kWhite, 0, {0, 4, 2, 3}, true, T::kGreen},
    {0, T::kYellow, 6, {1, 7, 5, 6}, true, T::kWhite},
    {1, T::kRed, 2, {1, 7, 10, 11}, true, T::kYellow},
    {7, T::kRed, 3, {1, -1, 6, 10}, true, T::kGreen},
    {8, T::kEmpty, -1, {-1, -1, -1, 2}, false, T::kEmpty},
    {4, T::kGreen, 4, {4, 9, 2, -1}, true, T::kWhite},
    {2, T::kWhite, 1, {9, 8, 2, 3}, true, T::kRed},
    {11, T::kEmpty, -1, {7, -1, -1, -1}, false, T::kEmpty},
    {6, T::kYellow, 7, {-1, 7, 6, 10}, true, T::kRed},
    {5, T::kGreen, 5, {4, 9, -1, 3}, true, T::kYellow},
    {10, T::kEmpty, -1, {-1, -1, 1, -1}, false, T::kEmpty},
};
constexpr std::array<int, T::kRingCells> kRing = {0, 11, 8, 5};
constexpr const char* kDirectionClips[T::kDirections] = {"up", "down", "left", "right"};
// This order fixes the indexes in startBall: with two balls of each colour, index 4 is
// "ball_green_1", which starts in green cell 6.
constexpr const char* kBallColours[] = {"ball_white_", "ball_red_", "ball_green_", "ball_yellow_"};

bool NothingPlays(cSceneObject* game) {
    return !game->GetAnimationController().IsAnyAnimationPlaying() &&
           !game->GetMotionController().IsAnyMotionPlaying();
}

}  // namespace

int cTowerMinigame::Neighbour(int cell, Direction direction) {
    if (cell < 0 || cell >= kCells) return -1;
    return kCellSpecs[cell].neighbours[direction];
}

cTowerMinigame::Board cTowerMinigame::StartBoard() {
    Board board;
    for (int cell = 0; cell < kCells; ++cell) {
        board.colour[size_t(cell)] = kCellSpecs[cell].startColour;
        board.open[size_t(cell)] = kCellSpecs[cell].open;
    }
    return board;
}

// The first empty and open neighbour wins, in the order up, down, left, right. On the start board
// cell 1 rolls up to cell 0; cell 2 gets -1, as 1, 7 and 6 are taken and 5 is empty but closed.
int cTowerMinigame::Board::RollTarget(int cell) const {
    if (cell < 0 || cell >= kCells || colour[size_t(cell)] == kEmpty) return -1;
    for (int d = 0; d < kDirections; ++d) {
        const int next = Neighbour(cell, Direction(d));
        if (next >= 0 && colour[size_t(next)] == kEmpty && open[size_t(next)]) return next;
    }
    return -1;
}

std::pair<int, int> cTowerMinigame::Board::RingTurn() const {
    return {kRing[size_t(ringIndex)], kRing[size_t((ringIndex + 1) % kRingCells)]};
}

bool cTowerMinigame::Board::IsSolved() const {
    for (int cell = 0; cell < kCells; ++cell) {
        const int target = kCellSpecs[cell].target;
        if (target != kEmpty && colour[size_t(cell)] != target) return false;
    }
    return true;
}

cTowerMinigame::cTowerMinigame(cSceneObject* parent) : cMinigame("tower", parent) {
    FindNumberedChildren(m_places, "dummy_", 0);
    for (cSceneObject* place : m_places) m_placeHomes.push_back(place->GetTransform().GetLocal());
    for (const char* colour : kBallColours) FindNumberedChildren(m_balls, colour, 1);
    for (cSceneObject* ball : m_balls) m_ballStarts.push_back(ball->GetTransform().GetWorld());
    m_ring = FindChild("ring");
    if (m_places.size() < size_t(kCells) || m_balls.size() < 8 || !m_ring) {
        LOG_WARNING(
            "tower: the scene has %zu of 12 places, %zu of 8 balls and %s ring; the "
            "board does not move",
            m_places.size(), m_balls.size(), m_ring ? "a" : "no");
    }
    AddSound("roll", "stone_take");
    AddSound("ring", "metal_move_hard");
    AddSound("stuck", "error");
}

Matrix cTowerMinigame::BallPlacement(const Matrix& world) const {
    Matrix placed = world;
    placed._43 = GetTransform().GetWorld()._43 + kBallDepth;
    return placed;
}

void cTowerMinigame::Show() {
    cMinigame::Show();
    for (size_t i = 0; i < m_balls.size(); ++i) {
        // A ball may still hang on a place or the ring from a roll cut short, so it returns to the
        // game before the places are reset.
        m_balls[i]->SetParent(this, true);
        m_balls[i]->GetTransform().SetWorldMatrix(
            BallPlacement(m_ballStarts[i] * GetTransform().GetWorld()));
    }
    // A game closed during a roll puts its places back where the board has them.
    for (size_t i = 0; i < m_places.size(); ++i) {
        m_places[i]->GetMotionController().StopMotion();
        m_places[i]->GetTransform().SetLocal(m_placeHomes[i]);
    }
    m_board = StartBoard();
    for (int cell = 0; cell < kCells; ++cell) {
        const int ball = kCellSpecs[cell].startBall;
        m_cellBalls[size_t(cell)] =
            ball >= 0 && size_t(ball) < m_balls.size() ? m_balls[size_t(ball)] : nullptr;
    }
    m_movingBall = nullptr;
    m_targetPlace = nullptr;
}

bool cTowerMinigame::ProcessInput() {
    const cInputManager* input = cInputManager::InstancePointer();
    if (!input || !input->IsMousePressed(0) || IsSolved() || m_movingBall) return false;
    // m_movingBall is null when the ring turns an empty cell, so the clips are asked as well.
    if (m_places.size() < size_t(kCells) || !NothingPlays(this)) return false;
    if (!ClickBall() && minigame_hits::IsHit(m_ring)) TurnRing();
    return false;
}

bool cTowerMinigame::ClickBall() {
    cSceneObject* ball = nullptr;
    for (cSceneObject* candidate : m_balls) {
        if (minigame_hits::IsHit(candidate)) {
            ball = candidate;
            break;
        }
    }
    if (!ball) return false;
    int cell = 0;
    while (cell < kCells && m_cellBalls[size_t(cell)] != ball) ++cell;
    // True means the click met a ball, moved or not, and keeps a ring behind it from turning.
    if (cell == kCells) return true;
    const int next = m_board.RollTarget(cell);
    if (next < 0) {
        // A ball with nowhere to roll answers the click all the same.
        PlaySound("stuck", false, true);
        return true;
    }
    int direction = 0;
    while (Neighbour(cell, Direction(direction)) != next) ++direction;
    cSceneObject* place = m_places[size_t(kCellSpecs[cell].place)];
    ball->SetParent(place, true);
    PlaySound("roll", false, true);
    place->GetMotionController().PlayMotion(kDirectionClips[direction]);
    m_targetPlace = m_places[size_t(kCellSpecs[next].place)];
    // Ball and colour must be swapped together: ClickBall finds the cell by the ball, and
    // RollTarget judges it by colour. The target was empty, so the swap leaves the old cell empty.
    std::swap(m_cellBalls[size_t(cell)], m_cellBalls[size_t(next)]);
    std::swap(m_board.colour[size_t(cell)], m_board.colour[size_t(next)]);
    m_movingBall = ball;
    return true;
}

void cTowerMinigame::TurnRing() {
    const auto [from, to] = m_board.RingTurn();
    m_movingBall = m_cellBalls[size_t(from)];
    if (m_movingBall) m_movingBall->SetParent(m_ring, true);
    PlaySound("ring", false, true);
    // The clip is named after the index before the turn, so it is played before ringIndex moves
    // on.
    m_ring->GetMotionController().PlayMotion("ring" + std::to_string(m_board.ringIndex));
    m_board.ringIndex = (m_board.ringIndex + 1) % kRingCells;
    m_targetPlace = m_places[size_t(kCellSpecs[to].place)];
    std::swap(m_cellBalls[size_t(from)], m_cellBalls[size_t(to)]);
    std::swap(m_board.colour[size_t(from)], m_board.colour[size_t(to)]);
    // The opening moves with the content: a ball carried from cell 0 to 11 can next roll left to
    // cell 1, if that is empty, while cell 0 is closed.
    std::swap(m_board.open[size_t(from)], m_board.open[size_t(to)]);
}

void cTowerMinigame::Update(float dt) {
    cMinigame::Update(dt);
    if (!m_movingBall || !NothingPlays(this)) return;
    // The clip's last pose was set in this update; the ball leaves it from there.
    UpdateWorldTree();
    Matrix world = m_movingBall->GetTransform().GetWorld();
    world.SetRow(3, m_targetPlace->GetTransform().GetWorld().Translation());
    world = BallPlacement(world);
    m_movingBall->SetParent(this, true);
    m_movingBall->GetTransform().SetWorldMatrix(world);
    m_movingBall = nullptr;
    GetMotionController().PlayMotion("reset");
    // The board has held the result since the click; checking here lets the ball arrive before the
    // victory.
    if (!IsSolved() && m_board.IsSolved()) SetSolved(PlaySound("victory", false, true));
}

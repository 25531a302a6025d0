/*
 * Plays the eight queens problem with heads on a board and draws each attack as a line of points
 * and rays. The board array and the list of places describe the same position from two sides, and
 * Place changes them together. A click selects a head or sends the selected one to a point; Place
 * records the move at once, Update slides the head there, and only on landing does Evaluate redraw
 * the lines and test for the win. Show runs the same path with instant placing.
 */
#include "game/minigames/faces_minigame.h"

#include <algorithm>
#include <string>

#include "core/input/input_manager.h"
#include "core/log.h"
#include "game/minigames/minigame_hits.h"
#include "scene/object_visual.h"

using minigame_hits::HideObject;
using minigame_hits::IsHit;
using minigame_hits::ShowObject;

namespace {

constexpr int kDirections[8][2] = {{1, 0},  {-1, 0}, {0, -1},  {0, 1},
                                   {1, -1}, {1, 1},  {-1, -1}, {-1, 1}};
constexpr int kStartRow = 7;

int PointId(std::pair<int, int> place) {
    // Columns stay below 8, so the two digits read as row and column and no two places share an
    // id. The grid array counts differently: row 7, column 3 is id 73 but grid index 7 * 8 + 3 =
    // 59.
    return place.first * 10 + place.second;
}

bool OnBoard(int row, int column) {
    return row >= 0 && row < cFacesMinigame::kSize && column >= 0 && column < cFacesMinigame::kSize;
}

bool ReadTwoDigits(const std::string& text, size_t at, int& value) {
    if (at + 2 > text.size()) return false;
    const char high = text[at];
    const char low = text[at + 1];
    if (high < '0' || high > '9' || low < '0' || low > '9') return false;
    value = (high - '0') * 10 + (low - '0');
    return true;
}

}  // namespace

cFacesMinigame::cFacesMinigame(cSceneObject* parent) : cMinigame("faces", parent) {
    FindNumberedChildren(m_heads, "head_", 0);
    if (m_heads.size() > size_t(kHeads)) m_heads.resize(kHeads);
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            const std::string name = "point_" + std::to_string(row) + "_" + std::to_string(column);
            cSceneObject* point = FindChild(name);
            if (!point) LOG_WARNING("faces: the scene has no point '%s'", name.c_str());
            HideObject(point);
            m_points[row * 10 + column] = point;
            m_grid[size_t(row * kSize + column)] = point;
        }
    }
    for (cSceneObject* child : GetChildren().GetList()) {
        int a = 0;
        int b = 0;
        if (child->GetName().rfind("ray_", 0) != 0) continue;
        HideObject(child);
        if (!ParseRayName(child->GetName(), a, b)) {
            LOG_WARNING("faces: the ray '%s' names no two points", child->GetName().c_str());
            continue;
        }
        // Stored under both directions, so a line finds its ray from either end: ray_70_61 is kept
        // as 70061 and as 61070.
        m_rays[a * 1000 + b] = child;
        m_rays[b * 1000 + a] = child;
    }
    for (size_t k = 0; k < m_heads.size(); ++k) {
        // The head's placement relative to its start point. Multiplied by another point's world
        // matrix, it puts the head there in the same pose. Without a start point the head's world
        // matrix itself is kept.
        Matrix offset = m_heads[k]->GetTransform().GetWorld();
        if (cSceneObject* start = PointAt(kStartRow, int(k))) {
            Matrix inverse = start->GetTransform().GetWorld();
            InvertMatrix(inverse);
            offset = offset * inverse;
        }
        m_offsets.push_back(offset);
    }
    if (m_heads.size() < size_t(kHeads)) {
        LOG_WARNING("faces: the scene has %zu heads of %d; the board cannot be solved",
                    m_heads.size(), kHeads);
    }
    AddSound("stone_take", "stone_take");
    AddSound("error", "error");
}

bool cFacesMinigame::ParseRayName(const std::string& name, int& a, int& b) {
    constexpr size_t kFirst = 4;  // after "ray_"
    // The character between the two numbers is skipped unread. Digits 8 and 9 parse but fail the
    // board test.
    return ReadTwoDigits(name, kFirst, a) && ReadTwoDigits(name, kFirst + 3, b) &&
           OnBoard(a / 10, a % 10) && OnBoard(b / 10, b % 10);
}

cSceneObject* cFacesMinigame::PointAt(int row, int column) const {
    return OnBoard(row, column) ? m_grid[size_t(row * kSize + column)] : nullptr;
}

void cFacesMinigame::Show() {
    cMinigame::Show();
    m_selected = nullptr;
    m_moving = nullptr;
    m_board.fill(0);
    m_places.fill({0, 0});
    // The points' world placement must include where the game now stands.
    UpdateWorldTree();
    for (size_t k = 0; k < m_heads.size(); ++k) Place(int(k), kStartRow, int(k), true);
    Evaluate();
}

void cFacesMinigame::Place(int head, int row, int column, bool instant) {
    const auto [oldRow, oldColumn] = m_places[size_t(head)];
    // The old cell is emptied only if it still holds this head. After Show's reset each place
    // reads (0, 0), a cell the head does not occupy.
    if (m_board[size_t(oldRow * kSize + oldColumn)] == head + 1) {
        m_board[size_t(oldRow * kSize + oldColumn)] = 0;
    }
    m_places[size_t(head)] = {row, column};
    m_board[size_t(row * kSize + column)] = head + 1;
    cSceneObject* point = PointAt(row, column);
    const Matrix target = point ? m_offsets[size_t(head)] * point->GetTransform().GetWorld()
                                : m_offsets[size_t(head)];
    cSceneObject* object = m_heads[size_t(head)];
    if (instant) {
        object->GetTransform().SetWorldMatrix(target);
        return;
    }
    // The board already holds the new place; from here only the picture lags behind, until Update
    // reaches this target.
    m_target = target;
    m_delta = target.Translation() - object->GetTransform().GetWorld().Translation();
    m_moveTime = kSlideSeconds;
    m_moving = object;
}

std::vector<cFacesMinigame::Attack> cFacesMinigame::FindAttacks(
    const Board& board, const std::array<std::pair<int, int>, kHeads>& places) {
    std::vector<Attack> attacks;
    for (int k = 0; k < kHeads; ++k) {
        const auto [row, column] = places[size_t(k)];
        if (board[size_t(row * kSize + column)] != k + 1) continue;
        for (const auto& step : kDirections) {
            int r = row + step[0];
            int c = column + step[1];
            // Walks over empty cells to the nearest head, which blocks the view beyond. With heads
            // in columns 0, 3 and 6 of a row, the outer two each meet the middle one but not each
            // other. A pair in sight is found twice, once from each head.
            while (OnBoard(r, c) && board[size_t(r * kSize + c)] == 0) {
                r += step[0];
                c += step[1];
            }
            if (OnBoard(r, c)) attacks.push_back({k, board[size_t(r * kSize + c)] - 1});
        }
    }
    return attacks;
}

std::vector<int> cFacesMinigame::LineBetween(std::pair<int, int> from, std::pair<int, int> to) {
    // Each difference is cut down to -1, 0 or 1. From (7, 0) to (5, 2) the step is (-1, 1), giving
    // ids 70, 61 and 52.
    const int dr = (to.first > from.first) - (to.first < from.first);
    const int dc = (to.second > from.second) - (to.second < from.second);
    std::vector<int> ids{PointId(from)};
    // Places that share no line would never meet, so leaving the board also ends the walk.
    for (auto at = from; at != to && OnBoard(at.first, at.second);) {
        at = {at.first + dr, at.second + dc};
        ids.push_back(PointId(at));
    }
    return ids;
}

void cFacesMinigame::ShowLine(std::pair<int, int> from, std::pair<int, int> to) {
    const std::vector<int> ids = LineBetween(from, to);
    for (size_t i = 0; i < ids.size(); ++i) {
        const auto point = m_points.find(ids[i]);
        if (point != m_points.end()) ShowObject(point->second);
        // A ray joins a point to the one before it, so the first point has none.
        if (i == 0) continue;
        const auto ray = m_rays.find(ids[i - 1] * 1000 + ids[i]);
        if (ray != m_rays.end()) ShowObject(ray->second);
    }
}

void cFacesMinigame::Evaluate() {
    // All lines go dark first, so those of the previous position do not linger.
    for (const auto& [id, point] : m_points) HideObject(point);
    for (const auto& [id, ray] : m_rays) HideObject(ray);
    m_lit.fill(false);
    // The loop below indexes kHeads heads, so a shorter list must stop here, with nothing lit and
    // no win.
    if (m_heads.size() < size_t(kHeads)) return;
    std::array<bool, kHeads> attacked{};
    for (const Attack& attack : FindAttacks(m_board, m_places)) {
        // Marking the attacker is enough, since the other head reports the same pair from its
        // side.
        attacked[size_t(attack.head)] = true;
        ShowLine(m_places[size_t(attack.head)], m_places[size_t(attack.other)]);
    }
    int lit = 0;
    for (int k = 0; k < kHeads; ++k) {
        const bool free = !attacked[size_t(k)];
        m_lit[size_t(k)] = free;
        if (cObjectVisual* visual = m_heads[size_t(k)]->GetVisual()) {
            visual->SetTextureOffset(free ? 0.5f : 0.0f, 0.0f);
        }
        lit += free;
    }
    if (lit == kHeads) SetSolved(PlaySound("victory", false, true));
}

bool cFacesMinigame::ProcessInput() {
    const cInputManager* input = cInputManager::InstancePointer();
    // Clicks are dropped during a slide: there is room for one moving head, and selecting it
    // midway would save a halfway placement.
    if (IsSolved() || m_moving || !input || !input->IsMousePressed(0)) return false;
    Click();
    return false;
}

void cFacesMinigame::Click() {
    int previous = -1;
    if (m_selected) {
        // Each click first gives up the selection and restores the unscaled matrix. Otherwise a
        // second click on the same head would grow it to 1.1 * 1.1 = 1.21.
        m_selected->GetTransform().SetWorldMatrix(m_saved);
        previous = int(std::find(m_heads.begin(), m_heads.end(), m_selected) - m_heads.begin());
        m_selected = nullptr;
    }
    for (cSceneObject* head : m_heads) {
        if (!IsHit(head)) continue;
        m_selected = head;
        m_saved = head->GetTransform().GetWorld();
        Matrix grown;
        MakeScaleTranslationMatrix(grown, Vec3(),
                                   Vec3(kSelectedScale, kSelectedScale, kSelectedScale));
        // The scale stands on the left, so it acts in the head's own space and its origin stays
        // put.
        head->GetTransform().SetWorldMatrix(grown * m_saved);
        return;
    }
    // With no earlier selection there is no head to move. With one, a click that hits no point
    // just deselects it.
    if (previous < 0) return;
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            if (!IsHit(PointAt(row, column))) continue;
            // Two heads on one point would hide each other from the rule: the move is refused.
            if (m_board[size_t(row * kSize + column)] != 0) {
                PlaySound("error", false, true);
                return;
            }
            PlaySound("stone_take", false, true);
            Place(previous, row, column, false);
            return;
        }
    }
}

void cFacesMinigame::Update(float dt) {
    cMinigame::Update(dt);
    if (!m_moving) return;
    m_moveTime -= dt;
    if (m_moveTime > 0.0f) {
        Matrix step;
        // The frame's share of the whole path: a dt of 0.05 covers a quarter of a 0.2 second
        // slide. Multiplied on the right, the step is in world space.
        MakeTranslationMatrix(step, m_delta * (dt / kSlideSeconds));
        m_moving->GetTransform().SetWorldMatrix(m_moving->GetTransform().GetWorld() * step);
        return;
    }
    // The last frame adds no step, so the exact target closes the remaining gap and drops
    // accumulated rounding.
    m_moving->GetTransform().SetWorldMatrix(m_target);
    m_moving = nullptr;
    Evaluate();
}

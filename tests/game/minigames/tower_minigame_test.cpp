// The tower: a breadth-first search over the board's table finds the shortest answer, which
// is played as clicks on the balls and the ring; and the moves the board allows and refuses.
#include "game/minigames/tower_minigame.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "game/minigames/support/minigame_harness.h"

namespace {

// The board as its table gives it: neighbours up, down, left, right; open; start; target.
struct CellRow {
    // Read in the order up, down, left, right, with -1 where a side has no neighbour, so a value
    // must be checked before it is used as an index.
    int neighbours[4];
    bool open;
    const char* ball;  // the starting ball, null for none
    int target;        // 0 for none, else 1 white, 2 red, 3 green, 4 yellow
};
// Eight balls fill the eight cells that have a target, and the four ring cells start empty with
// only cell 0 open. Thus exactly one cell is both empty and open, and rolls and ring turns keep it
// so.
constexpr CellRow kTable[12] = {
    {{-1, 1, -1, -1}, true, nullptr, 0},      {{0, 4, 2, 3}, true, "ball_white_1", 3},
    {{1, 7, 5, 6}, true, "ball_yellow_1", 1}, {{1, 7, 10, 11}, true, "ball_red_1", 4},
    {{1, -1, 6, 10}, true, "ball_red_2", 3},  {{-1, -1, -1, 2}, false, nullptr, 0},
    {{4, 9, 2, -1}, true, "ball_green_1", 1}, {{9, 8, 2, 3}, true, "ball_white_2", 2},
    {{7, -1, -1, -1}, false, nullptr, 0},     {{-1, 7, 6, 10}, true, "ball_yellow_2", 2},
    {{4, 9, -1, 3}, true, "ball_green_2", 4}, {{-1, -1, 1, -1}, false, nullptr, 0},
};
// The cells the opening visits, in turning order: 0, 11, 8, 5, then 0 again.
constexpr int kRing[4] = {0, 11, 8, 5};
// Sits just below the first cell number, so one loop from here to 11 tries the ring and every
// cell.
constexpr int kRingMove = -1;

// Anything that is not white, red or green comes out as 4, an empty name too, so callers test for
// an empty cell first.
int ColourOf(const std::string& ball) {
    if (ball.find("white") != std::string::npos) return 1;
    if (ball.find("red") != std::string::npos) return 2;
    if (ball.find("green") != std::string::npos) return 3;
    return 4;
}

// A second statement of the rules, kept apart from the game's own board so that the two can be
// compared move by move.
struct Model {
    // Holds names and not colours because Play clicks a ball by its name; an empty string means no
    // ball.
    std::array<std::string, 12> balls;
    std::array<bool, 12> open{};
    // Index into kRing of the open ring cell; it must advance together with the open flags.
    int ringIndex = 0;

    static Model Start() {
        Model m;
        for (int c = 0; c < 12; ++c) {
            m.balls[size_t(c)] = kTable[c].ball ? kTable[c].ball : "";
            m.open[size_t(c)] = kTable[c].open;
        }
        return m;
    }
    // The colours, open flags and turn: what the rules see (balls of a colour are alike).
    std::string Key() const {
        // Two characters a cell and one for the ring: the start gives "0o1o4o2o2o0x3o1o0x4o3o0x0".
        // A key is never empty, which lets ShortestAnswer use an empty string for "no earlier
        // state".
        std::string key;
        for (int c = 0; c < 12; ++c) {
            key += char('0' + (balls[size_t(c)].empty() ? 0 : ColourOf(balls[size_t(c)])));
            key += open[size_t(c)] ? 'o' : 'x';
        }
        return key + char('0' + ringIndex);
    }
    bool Solved() const {
        for (int c = 0; c < 12; ++c) {
            // Cells without a target are skipped. With eight balls for eight targets, meeting them
            // all also means that the ring is empty, whichever of its cells is open.
            if (kTable[c].target &&
                (balls[size_t(c)].empty() || ColourOf(balls[size_t(c)]) != kTable[c].target)) {
                return false;
            }
        }
        return true;
    }
    // A click on the ball in cell, or on the ring (kRingMove); false when nothing moves.
    bool Apply(int move) {
        if (move == kRingMove) {
            // The ball, if there is one, and the opening move together. With ringIndex 1 and red 1
            // in cell 11, the turn leaves cell 11 empty and closed, and cell 8 open with red 1 in
            // it.
            const size_t from = size_t(kRing[ringIndex]), to = size_t(kRing[(ringIndex + 1) % 4]);
            std::swap(balls[from], balls[to]);
            std::swap(open[from], open[to]);
            ringIndex = (ringIndex + 1) % 4;
            return true;
        }
        if (balls[size_t(move)].empty()) return false;
        for (int next : kTable[move].neighbours) {
            // The sign test has to come first, since -1 cast to size_t would index far outside the
            // array. As only one cell is ever free, the order of the neighbours cannot change
            // where a ball goes.
            if (next >= 0 && balls[size_t(next)].empty() && open[size_t(next)]) {
                std::swap(balls[size_t(move)], balls[size_t(next)]);
                return true;
            }
        }
        return false;
    }
};

// Takes states from the front of the queue and adds new ones at the back, so states come out by
// number of moves and the first solved one has a shortest answer.
std::vector<int> ShortestAnswer() {
    // For each state reached, the key of the state before it and the move that led from there.
    std::map<std::string, std::pair<std::string, int>> from;
    std::map<std::string, Model> models;
    std::deque<Model> open{Model::Start()};
    // The start has no earlier state; its empty key is what ends the walk back below.
    from[open.front().Key()] = {"", 0};
    while (!open.empty()) {
        const Model model = open.front();
        open.pop_front();
        if (model.Solved()) {
            std::vector<int> moves;
            // Walks from the solved state back to the start, putting each move in front so that
            // the list ends up in playing order.
            for (std::string key = model.Key(); !from[key].first.empty(); key = from[key].first) {
                moves.insert(moves.begin(), from[key].second);
            }
            return moves;
        }
        for (int move = kRingMove; move < 12; ++move) {
            Model next = model;
            // A state is recorded when it is queued, not when it is taken out, so the first and
            // shortest way to it stays and no state is queued twice.
            if (!next.Apply(move) || from.count(next.Key())) continue;
            from[next.Key()] = {model.Key(), move};
            open.push_back(next);
        }
    }
    // Reached only if every state was tried and none was solved.
    return {};
}

TEST(TowerRules, TheShortestAnswerTakesSeventeenMoves) {
    const std::vector<int> answer = ShortestAnswer();
    EXPECT_EQ(answer.size(), 17u);
    // Another answer of seventeen moves, not compared with the search's, as several can be equally
    // short. The first two moves open cell 11 and roll red 1 into it, which frees cell 3 for
    // shuffling the rest; the last two carry red 1 to cell 8 and roll it into cell 7.
    const std::vector<int> sample = {kRingMove, 3, 10, 9,  7, 2, 1,         3, 10,
                                     4,         6, 9,  10, 3, 7, kRingMove, 8};
    Model model = Model::Start();
    for (int move : sample) ASSERT_TRUE(model.Apply(move));
    EXPECT_TRUE(model.Solved()) << "the sample game's answer solves the board too";
}

TEST(TowerRules, TheGamesBoardFollowsTheTable) {
    cTowerMinigame::Board board = cTowerMinigame::StartBoard();
    Model model = Model::Start();
    for (int move : ShortestAnswer()) {
        if (move == kRingMove) {
            // RingTurn only names the two cells; the test does the swaps and advances the index
            // itself, as Model::Apply does.
            const auto [from, to] = board.RingTurn();
            std::swap(board.colour[size_t(from)], board.colour[size_t(to)]);
            std::swap(board.open[size_t(from)], board.open[size_t(to)]);
            board.ringIndex = (board.ringIndex + 1) % 4;
        } else {
            const int to = board.RollTarget(move);
            // Stops before a negative target could be used as an index in the swap.
            ASSERT_GE(to, 0) << move;
            std::swap(board.colour[size_t(move)], board.colour[size_t(to)]);
        }
        model.Apply(move);
        for (int c = 0; c < 12; ++c) {
            const std::string& ball = model.balls[size_t(c)];
            EXPECT_EQ(board.colour[size_t(c)], ball.empty() ? 0 : ColourOf(ball)) << c;
        }
    }
    EXPECT_TRUE(board.IsSolved());
    EXPECT_FALSE(cTowerMinigame::StartBoard().IsSolved());
    // Yellow 1 is in cell 2: cells 1, 7 and 6 hold balls, and cell 5 is empty but closed.
    EXPECT_EQ(cTowerMinigame::StartBoard().RollTarget(2), -1) << "yellow 1 is walled in";
    EXPECT_EQ(cTowerMinigame::StartBoard().RollTarget(1), 0) << "white 1 rolls up into the ring";
}

class TowerMinigame : public MinigameHarness {
protected:
    TowerMinigame() {
        Sounds().Watch({"stone_take", "metal_move_hard", "error", "victory"});
        game = dynamic_cast<cTowerMinigame*>(Open("tower"));
        RunUntilPlayable(true);
    }

    // Both checks are needed: a ring turn that carries no ball has no moving ball, yet its
    // animation still has to end.
    bool Settled() { return !game->GetMovingBall() && !game->IsAnimating(); }

    void Play(Model& model, int move) {
        // The ball's name is read before Apply, which moves it to another cell of the model.
        Click(move == kRingMove ? "ring" : model.balls[size_t(move)]);
        ASSERT_TRUE(RunUntil([&] { return Settled(); }, 2.0f));
        model.Apply(move);
    }

    cTowerMinigame* game = nullptr;
};

TEST_F(TowerMinigame, TheShortestAnswerPlayedAsClicksWins) {
    ASSERT_NE(game, nullptr);
    Model model = Model::Start();
    const std::vector<int> answer = ShortestAnswer();
    // With an empty answer the loop below would play and check nothing.
    ASSERT_FALSE(answer.empty());
    for (int move : answer) {
        Play(model, move);
        for (int c = 0; c < 12; ++c) {
            const std::string& ball = model.balls[size_t(c)];
            ASSERT_EQ(game->GetBoard().colour[size_t(c)], ball.empty() ? 0 : ColourOf(ball)) << c;
        }
    }
    EXPECT_TRUE(game->IsSolved());
    EXPECT_EQ(Sounds().Count("victory"), 1);
    EXPECT_TRUE(RunUntilClosed());
    EXPECT_EQ(game->GetResult(), "win");

    // Reopened, the balls stand where they started.
    game->Show();
    Step();
    EXPECT_FALSE(game->GetBoard().IsSolved());
    // White 1 starts in cell 1, whose place on the screen is dummy_3.
    EXPECT_NEAR(ScreenPoint(Find("ball_white_1")).x, ScreenPoint(Find("dummy_3")).x, 0.5f);
    EXPECT_NEAR(ScreenPoint(Find("ball_white_1")).y, ScreenPoint(Find("dummy_3")).y, 0.5f);
}

TEST_F(TowerMinigame, ClosedDuringARollItReopensOnTheStartingBoard) {
    ASSERT_NE(game, nullptr);
    // Noted before the click, so that the place itself can be checked after reopening and not only
    // the ball against it.
    const Vec3 place = ScreenPoint(Find("dummy_3"));
    Click("ball_white_1");
    // Long enough for the roll to begin and short enough to close in the middle of it, as the next
    // check confirms.
    RunFor(0.1f);
    ASSERT_NE(game->GetMovingBall(), nullptr);
    Click("border/close");
    ASSERT_TRUE(RunUntilClosed());
    game->Show();
    Step();
    EXPECT_EQ(game->GetMovingBall(), nullptr);
    EXPECT_EQ(Find("ball_white_1")->GetParent(), game);
    EXPECT_NEAR(ScreenPoint(Find("dummy_3")).y, place.y, 0.5f) << "the place is back";
    EXPECT_NEAR(ScreenPoint(Find("ball_white_1")).y, place.y, 0.5f);
    EXPECT_EQ(game->GetBoard().colour[1], int(cTowerMinigame::kWhite));
    ASSERT_TRUE(RunUntil([&] { return Settled(); }, 2.0f));
    RunFor(cMinigame::kInputLockSeconds);
    Model model = Model::Start();
    // A normal roll must still work after the interrupted one: white 1 goes from cell 1 up to cell
    // 0, drawn at dummy_9.
    Play(model, 1);
    EXPECT_NEAR(ScreenPoint(Find("ball_white_1")).y, ScreenPoint(Find("dummy_9")).y, 0.5f);
}

TEST_F(TowerMinigame, AWalledInBallMovesNothingAndDoesNotTurnTheRing) {
    ASSERT_NE(game, nullptr);
    Click("ball_yellow_1");
    EXPECT_EQ(game->GetMovingBall(), nullptr);
    EXPECT_EQ(game->GetBoard().ringIndex, 0);
    EXPECT_EQ(Sounds().Count("stone_take") + Sounds().Count("metal_move_hard"), 0);
    EXPECT_EQ(Sounds().Count("error"), 1) << "the stuck ball answers the click";
}

TEST_F(TowerMinigame, TheRingCarriesABallRoundAndAnEmptyTurnMovesNone) {
    ASSERT_NE(game, nullptr);
    // Turning with the open ring cell empty: the ring turns, no ball, no reset.
    Click("ring");
    EXPECT_TRUE(Find("ring")->GetMotionController().IsMotionPlaying("ring0"));
    EXPECT_EQ(game->GetMovingBall(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return Settled(); }, 2.0f));
    EXPECT_FALSE(game->GetMotionController().IsCurrentMotion("reset"));
    EXPECT_EQ(game->GetBoard().ringIndex, 1);
    EXPECT_TRUE(game->GetBoard().open[11]);
    EXPECT_FALSE(game->GetBoard().open[0]);

    // Red 1 rolls right into the open cell 11; the ring then carries it on to cell 8.
    Model model = Model::Start();
    // Brings the model level with the ring click made above without Play.
    model.Apply(kRingMove);
    Play(model, 3);
    EXPECT_EQ(game->GetBoard().colour[11], int(cTowerMinigame::kRed));
    // A click while the ring turns is ignored.
    Click("ring");
    // This time the open ring cell holds red 1, so the turn has a moving ball, unlike the first.
    ASSERT_NE(game->GetMovingBall(), nullptr);
    Click("ring");
    ASSERT_TRUE(RunUntil([&] { return Settled(); }, 2.0f));
    // 2 and not 3: the second click did not count.
    EXPECT_EQ(game->GetBoard().ringIndex, 2);
    EXPECT_EQ(game->GetBoard().colour[8], int(cTowerMinigame::kRed));
    EXPECT_TRUE(game->GetBoard().open[8]);
    EXPECT_FALSE(game->GetBoard().open[11]);
    EXPECT_NEAR(ScreenPoint(Find("ball_red_1")).x, ScreenPoint(Find("dummy_11")).x, 0.5f);
    EXPECT_NEAR(ScreenPoint(Find("ball_red_1")).y, ScreenPoint(Find("dummy_11")).y, 0.5f);
    EXPECT_EQ(Find("ball_red_1")->GetParent(), game);
}

// The outer ring is drawn whole but for its one opening, which stands at the open ring cell
// at the start and after every turn, empty or carrying a ball.
TEST_F(TowerMinigame, TheRingsOpeningIsDrawnWhereItsOpenCellIs) {
    ASSERT_NE(game, nullptr);
    const std::map<int, std::string> placeOf = {
        {0, "dummy_9"}, {11, "dummy_10"}, {8, "dummy_11"}, {5, "dummy_8"}};
    EXPECT_TRUE(Find("ring/ring_band")->IsVisible());
    auto expectOpeningAtOpenCell = [&](const std::string& when) {
        int open = -1;
        // Looks through the ring cells only, since inner cells are open as well; -1 is left if
        // none of the four is open.
        for (int cell : kRing) open = game->GetBoard().open[size_t(cell)] ? cell : open;
        ASSERT_GE(open, 0) << when;
        const Vec3 opening = ScreenPoint(Find("ring/ring_gap"));
        const Vec3 place = ScreenPoint(Find(placeOf.at(open)));
        EXPECT_NEAR(opening.x, place.x, 0.5f) << when;
        EXPECT_NEAR(opening.y, place.y, 0.5f) << when;
    };
    expectOpeningAtOpenCell("at the start");
    Model model = Model::Start();
    // Puts white 1 into cell 0, so the start was checked with an empty opening and all four turns
    // carry a ball, the last one back to cell 0.
    Play(model, 1);
    for (int turn = 1; turn <= 4; ++turn) {
        Play(model, kRingMove);
        expectOpeningAtOpenCell("after turn " + std::to_string(turn));
    }
}

// Every move a ball can make is drawn: a groove joins the places of each two neighbours.
TEST_F(TowerMinigame, AGrooveJoinsEveryTwoNeighbouringPlaces) {
    ASSERT_NE(game, nullptr);
    // Cell number to the number of its dummy; for the ring cells it agrees with placeOf in the
    // test above.
    constexpr int kPlaceOfCell[12] = {9, 3, 0, 1, 7, 8, 4, 2, 11, 6, 5, 10};
    auto place = [&](int cell) {
        return ScreenPoint(Find("dummy_" + std::to_string(kPlaceOfCell[cell])));
    };
    for (int cell = 0; cell < 12; ++cell) {
        for (int next : kTable[cell].neighbours) {
            if (next < 0) continue;
            // The smaller number comes first, so a pair has one groove whichever cell it is
            // reached from: 7 and 9 both lead to "path_7_9".
            const std::string groove = "path_" + std::to_string(std::min(cell, next)) + "_" +
                                       std::to_string(std::max(cell, next));
            cSceneObject* object = Find(groove);
            ASSERT_NE(object, nullptr) << groove;
            // A groove is placed by its centre, which must lie halfway between the two places.
            const Vec3 middle = (place(cell) + place(next)) * 0.5f;
            EXPECT_NEAR(ScreenPoint(object).x, middle.x, 0.5f) << groove;
            EXPECT_NEAR(ScreenPoint(object).y, middle.y, 0.5f) << groove;
            EXPECT_TRUE(object->IsVisible()) << groove;
        }
    }
}

}  // namespace

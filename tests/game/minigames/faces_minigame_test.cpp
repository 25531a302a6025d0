// The stone heads: which heads attack each other along rows, columns and diagonals, the lines
// shown between them, and the game played by selecting heads and clicking points.
#include "game/minigames/faces_minigame.h"

#include <set>
#include <string>
#include <vector>

#include "game/minigames/support/minigame_harness.h"

namespace {

using Places = std::array<std::pair<int, int>, cFacesMinigame::kHeads>;

// Head k ends on (row, k) of the sample answer; head 3 stays on row 7.
constexpr int kAnswerRows[] = {0, 6, 4, 7, 1, 3, 5, 2};

// Row 7 holds all eight heads side by side, each in the column of its own number, which is how the
// game opens.
Places StartPlaces() {
    Places places;
    for (int k = 0; k < 8; ++k) places[size_t(k)] = {7, k};
    return places;
}

// No two heads of this layout share a row, a column or a diagonal.
Places AnswerPlaces() {
    Places places;
    for (int k = 0; k < 8; ++k) places[size_t(k)] = {kAnswerRows[k], k};
    return places;
}

// Squares are numbered row * 8 + column and hold the head's number plus one, so that zero can mean
// empty: head 3 on row 7 puts a 4 into square 59. The set folds several attacks on one head into a
// single entry. Two heads on one square would overwrite each other, so the places passed in must
// differ.
std::set<int> Attacked(const Places& places) {
    cFacesMinigame::Board board{};
    for (size_t k = 0; k < places.size(); ++k) {
        board[size_t(places[k].first * 8 + places[k].second)] = int(k) + 1;
    }
    std::set<int> attacked;
    for (const auto& attack : cFacesMinigame::FindAttacks(board, places))
        attacked.insert(attack.head);
    return attacked;
}

TEST(FacesRules, HeadsAttackAlongRowsColumnsAndDiagonalsUpToTheNearestHead) {
    Places columnAndDiagonal = AnswerPlaces();
    columnAndDiagonal[0] = {0, 3};  // under head 3's column, beside head 4's diagonal
    // With head 0 on row 0 its own row and column are empty of other heads, so it is attacked
    // solely along the diagonal to head 7, across six empty squares. Heads 1 to 7 attack their
    // neighbours on row 7.
    Places blocked = StartPlaces();
    blocked[0] = {0, 0};  // the diagonal up to head 7 at 7,7
    struct Case {
        const char* what;
        Places places;
        std::set<int> attacked;
    };
    const Case cases[] = {
        {"all on the starting row", StartPlaces(), {0, 1, 2, 3, 4, 5, 6, 7}},
        {"the answer", AnswerPlaces(), {}},
        {"one head moved into a column and a diagonal", columnAndDiagonal, {0, 3, 4}},
        {"a long diagonal", blocked, {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Case& c : cases) EXPECT_EQ(Attacked(c.places), c.attacked) << c.what;
}

// A point id is row * 10 + column, so a step down a column subtracts 10, a step along this
// diagonal adds 11 and a step along this row subtracts 1. Both ends belong to the line, listed
// from the first head to the second.
TEST(FacesRules, TheLineBetweenTwoHeadsRunsThroughEveryPointBetween) {
    EXPECT_EQ(cFacesMinigame::LineBetween({7, 3}, {2, 3}),
              (std::vector<int>{73, 63, 53, 43, 33, 23}));
    EXPECT_EQ(cFacesMinigame::LineBetween({0, 3}, {1, 4}), (std::vector<int>{3, 14}));
    EXPECT_EQ(cFacesMinigame::LineBetween({4, 6}, {4, 2}), (std::vector<int>{46, 45, 44, 43, 42}));
}

TEST(FacesRules, ARayNameNamesTwoPointIds) {
    int a = 0;
    int b = 0;
    ASSERT_TRUE(cFacesMinigame::ParseRayName("ray_12_23", a, b));
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, 23);
    // A name needs two ids of two digits, and both digits must lie on the board: 93 has no row 9
    // and 18 no column 8.
    for (const char* bad :
         {"ray_", "ray_1", "ray_12", "ray_12_2", "ray_ab_cd", "ray_12_93", "ray_18_23"}) {
        EXPECT_FALSE(cFacesMinigame::ParseRayName(bad, a, b)) << bad;
    }
}

// The constructor opens a new game for each test. A fatal assertion cannot stand in a constructor,
// so the tests check the pointer themselves before using it.
class FacesMinigame : public MinigameHarness {
protected:
    FacesMinigame() {
        Sounds().Watch({"stone_take", "error", "victory"});
        game = dynamic_cast<cFacesMinigame*>(Open("faces"));
        RunUntilPlayable();
    }

    std::string Head(int k) { return "head_" + std::to_string(k); }
    std::string Point(int row, int column) {
        return "point_" + std::to_string(row) + "_" + std::to_string(column);
    }
    // The length of the world matrix's x axis gives the scale whatever the rotation: 1 at rest,
    // 1.1 while selected.
    float Scale(int k) { return Find(Head(k))->GetTransform().GetWorld().Row(0).Length(); }

    // Moves a head within its own column and waits for the slide to end, because clicks made
    // during a slide are ignored. A failed ASSERT here leaves just this helper, and the test goes
    // on.
    void Move(int head, int row) {
        Click(Head(head));
        ASSERT_EQ(game->GetSelected(), Find(Head(head)));
        Click(Point(row, head));
        EXPECT_TRUE(game->IsSliding());
        ASSERT_TRUE(RunUntil([&] { return !game->IsSliding(); }, 1.0f));
        EXPECT_EQ(game->GetPlace(head), std::make_pair(row, head));
        EXPECT_NEAR(ScreenPoint(Find(Head(head))).y, ScreenPoint(Find(Point(row, head))).y, 0.5f);
    }

    cFacesMinigame* game = nullptr;
};

TEST_F(FacesMinigame, TheSampleAnswerLightsEveryHeadAndWins) {
    ASSERT_NE(game, nullptr);
    for (int k = 0; k < 8; ++k) EXPECT_FALSE(game->IsLit(k));
    EXPECT_TRUE(Find(Point(7, 0))->IsVisible()) << "the starting row is one attack line";
    // Head 3 is left out because its answer row is the starting row, hence seven moves and seven
    // stone sounds below.
    for (int k : {0, 4, 7, 5, 2, 6, 1}) {
        Move(k, kAnswerRows[k]);
        if (k == 4) {
            EXPECT_TRUE(game->IsLit(4)) << "alone on its lines while others still attack";
            EXPECT_FALSE(game->IsLit(1));
        }
    }
    EXPECT_TRUE(game->IsSolved());
    for (int k = 0; k < 8; ++k) EXPECT_TRUE(game->IsLit(k)) << k;
    EXPECT_FALSE(Find(Point(7, 3))->IsVisible());
    EXPECT_EQ(Sounds().Count("stone_take"), 7);
    EXPECT_EQ(Sounds().Count("victory"), 1);
    EXPECT_TRUE(RunUntilClosed());
    EXPECT_EQ(game->GetResult(), "win");

    // Reopened, every head stands on the starting row again.
    game->Show();
    Step();
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(game->GetPlace(k), std::make_pair(7, k));
        EXPECT_NEAR(ScreenPoint(Find(Head(k))).y, ScreenPoint(Find(Point(7, k))).y, 0.5f);
    }
    EXPECT_FALSE(game->IsSolved());
}

TEST_F(FacesMinigame, AClickSelectsAHeadMovesTheSelectionOrDropsIt) {
    ASSERT_NE(game, nullptr);
    Click(Head(0));
    EXPECT_EQ(game->GetSelected(), Find(Head(0)));
    EXPECT_NEAR(Scale(0), 1.1f, 0.001f);
    Click(Head(1));
    EXPECT_EQ(game->GetSelected(), Find(Head(1)));
    EXPECT_NEAR(Scale(0), 1.0f, 0.001f);
    Click(Head(1));
    EXPECT_EQ(game->GetSelected(), Find(Head(1))) << "the selected head stays selected";
    EXPECT_NEAR(Scale(1), 1.1f, 0.001f) << "and is not grown twice";
    // The board is 512 wide, so 320 left of its centre is 64 beyond its edge, where no head or
    // point lies.
    ClickAt(ScreenPoint(Find("board")) + Vec3(-320, 0, 0));
    EXPECT_EQ(game->GetSelected(), nullptr);
    EXPECT_NEAR(Scale(1), 1.0f, 0.001f);
    EXPECT_EQ(Sounds().Count("stone_take"), 0);
}

// Head 0 goes to the far end of the diagonal that head 7 closes at 7,7, so the points 0,0 to 7,7
// and the rays between them show. Column 0 then holds no second head, so its points and rays stay
// hidden. The move also drops the selection, which is why the ignored click on head 2 leaves none.
TEST_F(FacesMinigame, AnAttackLineShowsItsPointsAndRaysAndClicksWaitForTheSlide) {
    ASSERT_NE(game, nullptr);
    Click(Head(0));
    Click(Point(0, 0));
    Click(Head(2));
    EXPECT_EQ(game->GetSelected(), nullptr) << "a click while a head slides is ignored";
    ASSERT_TRUE(RunUntil([&] { return !game->IsSliding(); }, 1.0f));
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(Find(Point(i, i))->IsVisible()) << i;
    EXPECT_TRUE(Find("ray_33_44")->IsVisible());
    EXPECT_TRUE(Find("ray_00_11")->IsVisible());
    EXPECT_FALSE(Find("ray_30_40")->IsVisible());
    EXPECT_FALSE(Find(Point(3, 0))->IsVisible());
    EXPECT_FALSE(game->IsLit(0));
}

// The click must miss head 1 itself, which would merely take over the selection; 27 down from the
// centre is still inside the point's square, whose half side is 32.
TEST_F(FacesMinigame, AHeadIsNeverMovedOntoAnotherHead) {
    ASSERT_NE(game, nullptr);
    Click(Head(0));
    // The point's edge below head 1, outside the head itself.
    ClickAt(ScreenPoint(Find(Point(7, 1))) + Vec3(0, 27, 0));
    EXPECT_FALSE(game->IsSliding());
    EXPECT_EQ(game->GetPlace(0), std::make_pair(7, 0));
    EXPECT_EQ(game->GetPlace(1), std::make_pair(7, 1));
    EXPECT_EQ(Sounds().Count("stone_take"), 0);
    EXPECT_EQ(Sounds().Count("error"), 1) << "the refused move is heard";
    // Head 1 still counts: moving it away leaves head 0 attacked along the row by head 2.
    Click(Head(1));
    Click(Point(3, 1));
    ASSERT_TRUE(RunUntil([&] { return !game->IsSliding(); }, 1.0f));
    // Point 7,1 is now empty but lies on the line between heads 0 and 2, so it shows.
    EXPECT_TRUE(Find(Point(7, 1))->IsVisible());
    EXPECT_FALSE(game->IsLit(0));
}

// What the board shows is where the clicks land: its eight squares a side have the points'
// spacing, and a click well inside a drawn square, off its middle, takes the head there.
TEST_F(FacesMinigame, EachDrawnSquareTakesTheClicksOfItsOwnPoint) {
    ASSERT_NE(game, nullptr);
    cSceneObject* board = Find("board");
    BoundingBox drawn = board->GetLocalBounds();
    drawn.Transform(board->GetTransform().GetWorld());
    const float square = (drawn.max.x - drawn.min.x) / 8.0f;
    EXPECT_NEAR(square, 64.0f, 0.01f);
    EXPECT_NEAR(drawn.max.y - drawn.min.y, 8.0f * square, 0.01f);
    // The bottom left corner of the board on the screen, four squares left of and below its
    // centre. From there the middle of row 6, column 6 lies 6.5 * 64 = 416 to the right and 416
    // up.
    const Vec3 corner = ScreenPoint(board) - Vec3(4 * square, -4 * square, 0);
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            // Rows count up from the bottom of the board, the screen's y runs down.
            const Vec3 middle = corner + Vec3((column + 0.5f) * square, -(row + 0.5f) * square, 0);
            const Vec3 point = ScreenPoint(Find(Point(row, column)));
            EXPECT_NEAR(point.x, middle.x, 0.5f) << row << "," << column;
            EXPECT_NEAR(point.y, middle.y, 0.5f) << row << "," << column;
        }
    }
    // Near the corner of the square at row 6, column 6.
    Click(Head(6));
    // An offset of 0.4 * 64 = 25.6 right and up stays 6.4 inside the square's edges. Click areas
    // out of step with the drawing could give this click to a neighbouring point.
    ClickAt(ScreenPoint(Find(Point(6, 6))) + Vec3(0.4f * square, -0.4f * square, 0));
    ASSERT_TRUE(RunUntil([&] { return !game->IsSliding(); }, 1.0f));
    EXPECT_EQ(game->GetPlace(6), std::make_pair(6, 6));
}

}  // namespace

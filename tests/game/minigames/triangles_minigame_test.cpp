// The triangles game: the rule tables (which light slot faces which side after a turn, the
// colours the names give), and the board played with real clicks from a random start: a
// triangle one turn short darkens exactly the lights on its three sides, the lights turn with
// their triangle, clicks wait for a turn to end, and the solved board wins.
#include "game/minigames/triangles_minigame.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/random.h"
#include "game/minigames/minigame_hits.h"
#include "game/minigames/support/drawn_texture.h"
#include "game/minigames/support/minigame_harness.h"
#include "scene/window.h"

namespace {

using Colour = cTrianglesMinigame::Colour;

TEST(TrianglesRules, EachTurnMovesTheLightsOneSideOnAndThreeTurnsComeBack) {
    // Rows: turns 0, 1, 2; columns: sides 0, 1, 2; the slot shown there.
    constexpr int kSlots[3][3] = {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}};
    for (int turn = 0; turn < 3; ++turn) {
        for (int side = 0; side < 3; ++side) {
            EXPECT_EQ(cTrianglesMinigame::SlotOnSide(side, turn), kSlots[turn][side])
                << "turn " << turn << " side " << side;
            EXPECT_EQ(cTrianglesMinigame::SlotOnSide(side, turn + 3), kSlots[turn][side]);
        }
    }
}

TEST(TrianglesRules, NamesGiveColoursRedFirstThenGreenThenWhiteElseYellow) {
    const struct {
        const char* name;
        int colour;
    } kCases[] = {
        {"tlight_red_2", Colour::kRed},     {"light_green_15", Colour::kGreen},
        {"light_white_0", Colour::kWhite},  {"light_yellow_4", Colour::kYellow},
        {"tlight_blue_1", Colour::kYellow}, {"light_white_green", Colour::kGreen},
        {"light_green_red", Colour::kRed},  {"", Colour::kYellow},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(cTrianglesMinigame::ColourOfName(c.name), c.colour) << c.name;
    }
}

class TrianglesMinigame : public MinigameHarness {
protected:
    TrianglesMinigame() {
        SeedRandom(7);
        Sounds().Watch({"stone_take", "victory"});
        game = dynamic_cast<cTrianglesMinigame*>(Open("triangles"));
        if (game)
            RunUntil([&] { return game->GetState() == cWindow::kWorking && !game->IsAnimating(); });
    }

    static std::string Triangle(int i) { return "triangle_" + std::to_string(i); }
    // A triangle's children are its lights and the pictures under them.
    static bool IsLight(const cSceneObject* child) {
        return child->GetName().find("light") != std::string::npos;
    }

    // What the player sees: the last clip "rotation<R>" left the triangle at turn R + 1.
    int ShownTurn(int i) {
        const std::string clip = Find(Triangle(i))->GetMotionController().GetCurrentMotionName();
        return clip.size() == 9 ? (clip.back() - '0' + 1) % 3 : -1;
    }

    void Turn(int i) {
        Click(Triangle(i));
        ASSERT_TRUE(RunUntil([&] { return !game->IsTurning(); }, 2.0f));
    }

    void TurnHome(int i) {
        for (int clicks = (3 - ShownTurn(i)) % 3; clicks > 0; --clicks) Turn(i);
    }

    // The lights of every triangle and the fixed ones, by path below the game.
    std::vector<std::string> Lights() {
        std::vector<std::string> paths;
        for (cSceneObject* child : game->GetChildren().GetList()) {
            const std::string& name = child->GetName();
            if (name.rfind("light_", 0) == 0) paths.push_back(name);
            if (name.rfind("triangle_", 0) != 0) continue;
            for (cSceneObject* light : child->GetChildren().GetList()) {
                if (IsLight(light)) paths.push_back(name + "/" + light->GetName());
            }
        }
        return paths;
    }

    cTrianglesMinigame* game = nullptr;
};

TEST_F(TrianglesMinigame, TurningEveryTriangleHomeLightsTheBoardAndWins) {
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Lights().size(), 60u);
    for (int i = 0; i < cTrianglesMinigame::kTriangleCount; ++i) {
        EXPECT_EQ(ShownTurn(i), game->GetTurns()[size_t(i)]) << Triangle(i);
    }
    // Everything but the top triangle: its own three lights, the two fixed lights beside it
    // and the light of the triangle below it facing it stay dark; all others shine.
    for (int i = 1; i < cTrianglesMinigame::kTriangleCount; ++i) TurnHome(i);
    ASSERT_NE(ShownTurn(0), 0) << "seed 7 leaves the top triangle turned";
    const std::vector<std::string> dark = {"triangle_0/tlight_green_0",
                                           "triangle_0/tlight_white_1",
                                           "triangle_0/tlight_red_2",
                                           "light_green_0",
                                           "light_white_1",
                                           "triangle_2/tlight_red_0"};
    for (const std::string& light : Lights()) {
        const bool expectDark = std::find(dark.begin(), dark.end(), light) != dark.end();
        EXPECT_EQ(Find(light)->IsVisible(), !expectDark) << light;
    }
    EXPECT_FALSE(game->IsSolved());

    TurnHome(0);
    for (const std::string& light : Lights()) EXPECT_TRUE(Find(light)->IsVisible()) << light;
    EXPECT_TRUE(game->IsSolved());
    EXPECT_EQ(Sounds().Count("victory"), 1);
    // A solved board takes no more turns.
    const int clicks = Sounds().Count("stone_take");
    Click(Triangle(5));
    EXPECT_FALSE(game->IsTurning());
    EXPECT_EQ(Sounds().Count("stone_take"), clicks);
    ASSERT_TRUE(RunUntilClosed(4.0f));
    EXPECT_EQ(game->GetResult(), "win");

    // Reopened, the board starts from a new random turn of every triangle.
    game->Show();
    ASSERT_TRUE(RunUntil([&] { return game->GetState() == cWindow::kWorking; }));
    EXPECT_FALSE(game->IsSolved());
    int turned = 0;
    for (int i = 0; i < cTrianglesMinigame::kTriangleCount; ++i) {
        EXPECT_EQ(ShownTurn(i), game->GetTurns()[size_t(i)]);
        turned += game->GetTurns()[size_t(i)] != 0;
    }
    EXPECT_GT(turned, 0);
}

TEST_F(TrianglesMinigame, TheLightsTurnWithTheirTriangleOntoTheSidesTheRuleGives) {
    ASSERT_NE(game, nullptr);
    for (int i : {0, 2, 9}) {  // an upward and two downward or border pieces
        for (int click = 0; click < 3; ++click) {
            Turn(i);
            cSceneObject* triangle = Find(Triangle(i));
            const Vec3 centre = triangle->GetTransform().GetWorld().Translation();
            const int turn = game->GetTurns()[size_t(i)];
            std::vector<cSceneObject*> bySlot(3);
            for (cSceneObject* light : triangle->GetChildren().GetList()) {
                if (IsLight(light)) bySlot[size_t(light->GetName().back() - '0')] = light;
            }
            for (int side = 0; side < 3; ++side) {
                // Where the light of slot `side` sits unturned is side `side`'s place.
                const Vec3 place =
                    centre + bySlot[size_t(side)]->GetTransform().GetLocal().Translation();
                const Vec3 shown = bySlot[size_t(cTrianglesMinigame::SlotOnSide(side, turn))]
                                       ->GetTransform()
                                       .GetWorld()
                                       .Translation();
                EXPECT_NEAR(shown.x, place.x, 0.5f)
                    << Triangle(i) << " turn " << turn << " side " << side;
                EXPECT_NEAR(shown.y, place.y, 0.5f)
                    << Triangle(i) << " turn " << turn << " side " << side;
            }
        }
    }
}

TEST_F(TrianglesMinigame, ThreeTurnsRestoreATriangleAndClicksWaitForATurnToEnd) {
    ASSERT_NE(game, nullptr);
    const int start = game->GetTurns()[5];
    // A turning triangle moves to the end of the board's list, so the lights go by name.
    std::map<std::string, bool> lit;
    for (const std::string& light : Lights()) lit[light] = Find(light)->IsVisible();

    Click(Triangle(5));
    EXPECT_TRUE(game->IsTurning());
    EXPECT_EQ(game->GetTurns()[5], (start + 1) % 3);
    // Clicks while it turns are ignored, on it or on another triangle.
    Click(Triangle(5));
    Click(Triangle(6));
    EXPECT_EQ(game->GetTurns()[5], (start + 1) % 3);
    EXPECT_EQ(game->GetTurns()[6], ShownTurn(6));
    EXPECT_EQ(Sounds().Count("stone_take"), 1);
    ASSERT_TRUE(RunUntil([&] { return !game->IsTurning(); }, 2.0f));
    EXPECT_FALSE(game->IsAnimating()) << "the turn ends only once no clip plays";

    Turn(5);
    Turn(5);
    EXPECT_EQ(game->GetTurns()[5], start);
    EXPECT_EQ(Sounds().Count("stone_take"), 3);
    std::map<std::string, bool> after;
    for (const std::string& light : Lights()) after[light] = Find(light)->IsVisible();
    EXPECT_EQ(after, lit);
}

// The point on the screen's plane, and the way to it from another.
Vec3 Flat(Vec3 v) {
    v.z = 0;
    return v;
}

Vec3 Toward(const Vec3& from, const Vec3& to) {
    Vec3 way = to - from;
    way.Normalize();
    return way;
}

// The goal must be seen: each side of a triangle is coloured as the light inside it, and
// every light, shining or not, stands on a lamp of its colour that stays drawn when it is dark.
TEST_F(TrianglesMinigame, EverySideShowsItsLightsColourAndADarkLightStaysDrawn) {
    ASSERT_NE(game, nullptr);
    Turn(4);
    int dark = 0;
    for (const std::string& path : Lights()) {
        cSceneObject* light = Find(path);
        const size_t slash = path.find('/');
        const bool fixed = slash == std::string::npos;
        const std::string parent = fixed ? "" : path.substr(0, slash + 1);
        // "light_<colour>_<n>", the fixed light's name or the triangle light's without its "t"
        const std::string own = fixed ? path : path.substr(slash + 2);
        const std::string colour = own.substr(6, own.rfind('_') - 6);
        cSceneObject* lamp = Find(parent + (fixed ? "seat_" + own : "tseat_" + own.substr(6)));
        EXPECT_TRUE(lamp->IsVisible()) << path;
        EXPECT_EQ(DrawnTexture(lamp), "tri_seat_" + colour) << path;
        const Vec3 at = Flat(light->GetTransform().GetWorld().Translation());
        EXPECT_LT((Flat(lamp->GetTransform().GetWorld().Translation()) - at).Length(), 0.5f)
            << path;
        dark += !light->IsVisible();
        if (fixed) continue;
        // The side piece lies between the triangle's middle and the light's side.
        cSceneObject* side = Find(parent + "tside_" + own.substr(6));
        EXPECT_TRUE(side->IsVisible()) << path;
        EXPECT_EQ(DrawnTexture(side), "tri_side_" + colour) << path;
        const Vec3 middle =
            Flat(Find(path.substr(0, slash))->GetTransform().GetWorld().Translation());
        EXPECT_GT(Dot(Toward(middle, at), Toward(middle, Flat(minigame_hits::WorldCentre(side)))),
                  0.99f)
            << path;
    }
    EXPECT_GT(dark, 0) << "a random start leaves some lights dark";
}

}  // namespace

// The machine: the orientation and distance rule of a part put down, the scatter of every
// opening, and the game played by picking parts up, turning them and putting them home.
#include "game/minigames/device_minigame.h"

#include <cmath>
#include <string>

#include "core/random.h"
#include "game/minigames/support/minigame_harness.h"
#include "graphics/math/math_helpers.h"
#include "platform/events.h"

namespace {

constexpr float kStep = 0.52359878f;  // 30 degrees

Matrix Turned(int steps, float x = 100.0f, float y = 100.0f) {
    Matrix m = kIdentityMatrix;
    for (int k = 0; k < steps; ++k) RotateZ(m, kStep);
    m.SetRow(3, Vec3(x, y, -10.0f));
    return m;
}

// A part fits by the angle its x axis makes with the y axis: turned right, or half round
// (its x axis then makes the same angle), never a step off either.
TEST(DeviceRules, APartSnapsInOnlyCloseToItsPlaceAndTurnedRightOrHalfRound) {
    const Matrix home = Turned(0);
    struct Case {
        const char* what;
        Matrix put;
        bool fits;
    };
    const Case cases[] = {
        {"at home", Turned(0), true},
        {"7 units off", Turned(0, 105.0f, 105.0f), true},
        {"10 units off", Turned(0, 110.0f, 100.0f), false},
        {"turned half round", Turned(6), true},
        {"half round and 10 units off", Turned(6, 100.0f, 110.0f), false},
        {"five steps turned", Turned(5), false},
        {"seven steps turned", Turned(7), false},
        {"one step turned", Turned(1), false},
        {"one step back", Turned(11), false},
        {"two steps turned", Turned(2), false},
        {"a full turn in twelve steps", Turned(12), true},
    };
    for (const Case& c : cases) EXPECT_EQ(cDeviceMinigame::Fits(home, c.put), c.fits) << c.what;
}

TEST(DeviceRules, TheAngleAgainstTheYAxisHasAValueEvenForAParallelAxis) {
    EXPECT_NEAR(cDeviceMinigame::AngleOf(Turned(0)), 90.0f, 0.01f);
    EXPECT_NEAR(cDeviceMinigame::AngleOf(Turned(1)), 60.0f, 0.01f);
    for (int steps : {3, 9, 15}) {
        const float angle = cDeviceMinigame::AngleOf(Turned(steps));
        EXPECT_FALSE(std::isnan(angle)) << steps;
    }
    Matrix parallel = kIdentityMatrix;
    parallel.SetRow(0, Vec3(0.0f, 1.0000001f, 0.0f));
    EXPECT_NEAR(cDeviceMinigame::AngleOf(parallel), 0.0f, 0.01f);
    Matrix flat = kIdentityMatrix;
    flat.SetRow(0, Vec3());
    EXPECT_NEAR(cDeviceMinigame::AngleOf(flat), 90.0f, 0.01f);
}

class DeviceMinigame : public MinigameHarness {
protected:
    void OpenSeeded(uint32_t seed) {
        SeedRandom(seed);
        Sounds().Watch({"wire_rotate", "connect", "error", "victory"});
        game = dynamic_cast<cDeviceMinigame*>(Open("device"));
        ASSERT_NE(game, nullptr);
        RunUntilPlayable();
    }

    cSceneObject* Part(int i) { return Find("mashine_" + std::to_string(i)); }
    Vec3 Home(int i) { return ScreenPoint(Find("place_" + std::to_string(i))); }
    int PartNumber(const cSceneObject* part) { return std::stoi(part->GetName().substr(8)); }
    // How far the part's angle to the y axis lies from the one of its place (its x axis
    // along x there).
    float Turn(const cSceneObject* part) {
        return std::fabs(90.0f - cDeviceMinigame::AngleOf(part->GetTransform().GetLocal()));
    }

    // Picks up whatever loose part lies under part i's centre; returns it.
    cSceneObject* PickUp(int i) {
        Click("mashine_" + std::to_string(i));
        return game->GetHeldPart();
    }

    cDeviceMinigame* game = nullptr;
};

TEST_F(DeviceMinigame, EveryOpeningScattersThePartsWholeOverTheTable) {
    for (uint32_t seed : {1u, 7u, 42u, 1234u}) {
        OpenSeeded(seed);
        for (int i = 1; i <= 4; ++i) {
            BoundingBox box = Part(i)->GetLocalBounds();
            const Matrix& local = Part(i)->GetTransform().GetLocal();
            Matrix placed = kIdentityMatrix;
            placed.SetRow(3, local.Translation());
            box.Transform(placed);
            EXPECT_GE(box.min.x, 242.0f - 0.01f) << seed << " " << i;
            EXPECT_LE(box.max.x, 782.0f + 0.01f) << seed << " " << i;
            EXPECT_GE(box.min.y, 194.0f - 0.01f) << seed << " " << i;
            EXPECT_LE(box.max.y, 574.0f + 0.01f) << seed << " " << i;
            const float turn = cDeviceMinigame::AngleOf(local);
            EXPECT_NEAR(std::fmod(turn + 0.01f, 30.0f), 0.01f, 0.05f)
                << "turned in 30 degree steps";
        }
    }
}

TEST_F(DeviceMinigame, EachPartTurnedAndPutHomeSnapsInAndTheLastOneWins) {
    OpenSeeded(5);
    for (int round = 0; round < 8 && !game->IsSolved(); ++round) {
        int loose = 1;
        while (game->IsPlaced(size_t(loose - 1))) ++loose;
        cSceneObject* held = PickUp(loose);
        ASSERT_NE(held, nullptr);
        const int number = PartNumber(held);
        MoveTo(Home(number));
        for (int turns = 0; turns < 12 && Turn(held) >= 29.0f; ++turns) ClickAt(Home(number), 1);
        EXPECT_LT(Turn(held), 29.0f);
        ClickAt(Home(number));
        EXPECT_TRUE(game->IsPlaced(size_t(number - 1))) << held->GetName();
        EXPECT_EQ(held->GetTransform().GetColor(), (Color{1, 1, 1, 1}));
    }
    EXPECT_TRUE(game->IsSolved());
    EXPECT_EQ(Sounds().Count("connect"), 4);
    EXPECT_EQ(Sounds().Count("victory"), 1);
    EXPECT_TRUE(RunUntilClosed());
    EXPECT_EQ(game->GetResult(), "win");

    // Reopened, the parts lie scattered and loose again.
    game->Show();
    for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(game->IsPlaced(i));
}

TEST_F(DeviceMinigame, APartPutDownTooFarStaysLooseAndAPlacedPartCannotBeTaken) {
    OpenSeeded(11);
    cSceneObject* held = PickUp(1);
    ASSERT_NE(held, nullptr);
    const int number = PartNumber(held);
    for (int turns = 0; turns < 12 && Turn(held) >= 29.0f; ++turns) ClickAt(Home(number), 1);
    const Vec3 off = Home(number) + Vec3(10, 0, 0);
    MoveTo(off);
    ClickAt(off);
    EXPECT_EQ(game->GetHeldPart(), nullptr);
    EXPECT_FALSE(game->IsPlaced(size_t(number - 1)));
    ASSERT_TRUE(RunUntil([&] { return game->GetWrongPart() == nullptr; }, 1.5f));
    EXPECT_EQ(held->GetTransform().GetColor(), (Color{0.8f, 0.6f, 0.6f, 0.6f}));
    EXPECT_NEAR(held->GetTransform().GetLocal()._41, held->GetLocalBounds().Center().x + off.x,
                0.5f);

    // Taken again and put home it snaps in; a click on it then takes nothing.
    Click(held->GetName());
    ASSERT_EQ(game->GetHeldPart(), held);
    MoveTo(Home(number));
    ClickAt(Home(number));
    ASSERT_TRUE(game->IsPlaced(size_t(number - 1)));
    const Vec3 placed = ScreenPoint(held);
    bool otherUnder = false;
    for (int i = 1; i <= 4; ++i) {
        if (i == number) continue;
        BoundingBox box = Part(i)->GetLocalBounds();
        box.Transform(Part(i)->GetTransform().GetWorld());
        const float y = 768.0f - placed.y;
        otherUnder |=
            placed.x >= box.min.x && placed.x <= box.max.x && y >= box.min.y && y <= box.max.y;
    }
    ClickAt(placed);
    if (!otherUnder)
        EXPECT_EQ(game->GetHeldPart(), nullptr);
    else
        EXPECT_NE(game->GetHeldPart(), held);
}

// The player sees when a part would snap in, and hears when it was put on its own place
// but does not fit there.
TEST_F(DeviceMinigame, TheOutlineLightsWhileThePartInHandFitsAndAMisfitOnItIsHeard) {
    OpenSeeded(11);
    cSceneObject* held = PickUp(1);
    ASSERT_NE(held, nullptr);
    const int number = PartNumber(held);
    cSceneObject* outline = Find("place_" + std::to_string(number));
    const auto lit = [&] { return outline->GetTransform().GetColor().g > 0.9f; };
    for (int turns = 0; turns < 12 && Turn(held) >= 29.0f; ++turns) ClickAt(Home(number), 1);
    MoveTo(Home(number));
    EXPECT_TRUE(lit());
    for (int other = 1; other <= 4; ++other) {
        if (other == number) continue;
        EXPECT_LT(Find("place_" + std::to_string(other))->GetTransform().GetColor().g, 0.5f);
    }
    MoveTo(Home(number) + Vec3(10, 0, 0));
    EXPECT_FALSE(lit()) << "too far to snap in";
    MoveTo(Home(number));
    EXPECT_TRUE(lit());
    ClickAt(Home(number), 1);
    EXPECT_FALSE(lit()) << "turned a step off";

    ClickAt(Home(number));
    EXPECT_FALSE(game->IsPlaced(size_t(number - 1)));
    EXPECT_EQ(Sounds().Count("error"), 1);
    EXPECT_FALSE(lit()) << "nothing is in hand";

    // Put down away from every outline, a part is simply left there.
    Click(held->GetName());
    ASSERT_EQ(game->GetHeldPart(), held);
    ClickAt(Vec3(512, 384, 0));
    EXPECT_EQ(game->GetHeldPart(), nullptr);
    EXPECT_EQ(Sounds().Count("error"), 1);
}

// Put down on an outline where it does not fit, a part answers with the error sound and
// stands red for a moment, then lies loose as before.
TEST_F(DeviceMinigame, APartPutOnAnOutlineWhereItDoesNotFitAnswersWithAnErrorAndRed) {
    OpenSeeded(11);
    cSceneObject* held = PickUp(1);
    ASSERT_NE(held, nullptr);
    const int number = PartNumber(held);
    const int other = number % 4 + 1;
    for (int turns = 0; turns < 12 && Turn(held) >= 29.0f; ++turns) ClickAt(Home(number), 1);
    struct Case {
        const char* what;
        Vec3 at;
        int turns;  // right clicks before the put down
    };
    const Case cases[] = {
        {"on another part's outline, turned right", Home(other), 0},
        {"on its own outline, turned a step off", Home(number), 1},
    };
    int errors = 0;
    for (const Case& c : cases) {
        if (!game->GetHeldPart()) Click(held->GetName());
        ASSERT_EQ(game->GetHeldPart(), held) << c.what;
        MoveTo(c.at);
        for (int k = 0; k < c.turns; ++k) ClickAt(c.at, 1);
        ClickAt(c.at);
        EXPECT_FALSE(game->IsPlaced(size_t(number - 1))) << c.what;
        EXPECT_EQ(Sounds().Count("error"), ++errors) << c.what;
        EXPECT_EQ(game->GetWrongPart(), held) << c.what;
        const Color shown = held->GetTransform().GetColor();
        EXPECT_GT(shown.r, 0.9f) << c.what;
        EXPECT_LT(shown.b, 0.5f) << c.what << " stands red";
        ASSERT_TRUE(RunUntil([&] { return game->GetWrongPart() == nullptr; }, 1.5f));
        EXPECT_EQ(held->GetTransform().GetColor(), (Color{0.8f, 0.6f, 0.6f, 0.6f})) << c.what;
    }
}

// A slow machine: every right click turns the part in hand once, also several made before
// one frame, each answered by its sound; and while a part is carried, the marks of the free
// places stand over it, the part's own mark hidden again once it is put down.
TEST_F(DeviceMinigame, EveryRightClickTurnsThePartInHandAndTheMarksShowOverIt) {
    OpenSeeded(5);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(Find("place_" + std::to_string(i) + "/mark")->IsVisible()) << i;
    }
    cSceneObject* held = PickUp(1);
    ASSERT_NE(held, nullptr);
    for (int i = 1; i <= 4; ++i) {
        cSceneObject* mark = Find("place_" + std::to_string(i) + "/mark");
        EXPECT_TRUE(mark->IsVisible()) << i;
        mark->GetTransform().UpdateWorld();
        EXPECT_LT(mark->GetTransform().GetWorld()._43, held->GetTransform().GetWorld()._43)
            << "mark " << i << " lies in front of the part in hand";
    }
    Sounds().Clear();
    const Vec3 at = ScreenPoint(held);
    const int x = int(at.x + 0.5f), y = int(at.y + 0.5f);
    for (int clicks : {1, 3, 5}) {
        Matrix expected = held->GetTransform().GetLocal();
        for (int k = 0; k < clicks; ++k) RotateZ(expected, kStep);
        for (int k = 0; k < clicks; ++k) {
            Elapse(0.08);
            SendMouse(platform::EventType::MouseButtonDown, x, y, 1);
            Elapse(0.02);
            SendMouse(platform::EventType::MouseButtonUp, x, y, 1);
        }
        for (int frame = 0; frame < 2 * clicks + 1; ++frame) Frame(0.1f);
        const Matrix& turned = held->GetTransform().GetLocal();
        EXPECT_NEAR(turned._11, expected._11, 1e-3f) << clicks << " right clicks";
        EXPECT_NEAR(turned._12, expected._12, 1e-3f) << clicks << " right clicks";
    }
    EXPECT_EQ(Sounds().Count("wire_rotate"), 9);
    EXPECT_EQ(game->GetHeldPart(), held);

    const Vec3 away(512, 384, 0);
    MoveTo(away);
    ClickAt(away);
    ASSERT_EQ(game->GetHeldPart(), nullptr);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(Find("place_" + std::to_string(i) + "/mark")->IsVisible()) << i;
    }
}

TEST_F(DeviceMinigame, ThePartInHandKeepsToTheTable) {
    OpenSeeded(3);
    ASSERT_NE(PickUp(1), nullptr);
    struct Case {
        Vec3 cursor;  // screen, y downwards
        float x, y;   // where the part's place ends (y upwards)
    };
    const Case cases[] = {
        {{900, 60, 0}, 832, 624}, {{100, 700, 0}, 192, 144}, {{500, 400, 0}, 500, 368}};
    for (const Case& c : cases) {
        MoveTo(c.cursor);
        Step();
        const Matrix& local = game->GetHeldPart()->GetTransform().GetLocal();
        EXPECT_NEAR(local._41, c.x, 0.5f);
        EXPECT_NEAR(local._42, c.y, 0.5f);
    }
    EXPECT_TRUE(game->IsVisible());
}

}  // namespace

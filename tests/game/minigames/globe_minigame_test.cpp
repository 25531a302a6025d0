// The globe game played with real drags: the globe turned sideways by computed pixel amounts
// (300 px a second of its clip), the ruler slid up and down (300 px a second), the nail
// clicked over each of the five animals in turn; a prick beside the animal wanted answers with
// an error and a red nail.
#include "game/minigames/globe_minigame.h"

#include <cmath>

#include "game/minigames/support/minigame_harness.h"
#include "scene/window.h"

namespace {

class GlobeMinigame : public MinigameHarness {
protected:
    GlobeMinigame() {
        Sounds().Watch({"roll", "keys", "button_click", "error"});
        globe = dynamic_cast<cGlobeMinigame*>(Open("globe"));
    }

    void WaitForStill() {
        ASSERT_TRUE(RunUntil(
            [&] { return globe->GetState() == cWindow::kWorking && !globe->IsAnimating(); }));
    }

    // Drags from the object's place (moved by `at`, screen pixels) by (dx, dy) in small steps.
    void DragBy(const std::string& path, float dx, float dy, const Vec3& at = {}) {
        const Vec3 from = ScreenPoint(Find(path)) + at;
        const int steps =
            std::max(1, int(std::ceil(std::max(std::fabs(dx), std::fabs(dy)) / 8.0f)));
        PressAt(from);
        for (int i = 1; i <= steps; ++i) {
            MoveTo(from + Vec3(dx, dy, 0) * (float(i) / float(steps)));
        }
        Release();
    }

    // The globe is taken left of the ruler, which may hang over its middle.
    void DragGlobeBy(float dx) {
        DragBy("glob_stoika/south_bottom/sever_top", dx, 0, Vec3(-200, 0, 0));
    }

    float TurnDistance(float turn) {
        const float length = globe->GetTurnLength();
        const float d = std::fabs(globe->GetTurn() - turn);
        return std::min(d, length - d);
    }

    // Turns the globe the shorter way until its clip reads `turn`.
    void TurnGlobeTo(float turn) {
        const float length = globe->GetTurnLength();
        float delta = std::fmod(turn - globe->GetTurn() + 1.5f * length, length) - 0.5f * length;
        DragGlobeBy(delta * cGlobeMinigame::kTurnPixels);
    }

    void RulerTo(float position) {
        DragBy("glob_stoika/ruller", 0,
               (position - globe->GetRulerPosition()) * cGlobeMinigame::kRulerPixels);
    }

    // Brings the animal under the nail and pricks it. Input waits while any clip plays (the
    // skip button's, too, once its bar is full), so each move starts when all is still and is
    // made again when such a clip cut it short.
    void Prick(int animal) {
        const float turn = 0.5f * float(animal);
        const float ruler = animal % 2 == 0 ? 0.0f : 0.5f;
        for (int attempt = 0; attempt < 3 && TurnDistance(turn) > 0.01f; ++attempt) {
            WaitForStill();
            TurnGlobeTo(turn);
        }
        EXPECT_LT(TurnDistance(turn), 0.01f);
        for (int attempt = 0; attempt < 3 && std::fabs(globe->GetRulerPosition() - ruler) > 0.01f;
             ++attempt) {
            WaitForStill();
            RulerTo(ruler);
        }
        WaitForStill();
        Click("glob_stoika/ruller/nail");
    }

    bool PlateShown(const std::string& plate) {
        return Find(plate)->GetTransform().GetColor().a > 0.5f;
    }

    cGlobeMinigame* globe = nullptr;
};

TEST_F(GlobeMinigame, FiveRightPricksOpenTheGlobe) {
    ASSERT_NE(globe, nullptr);
    WaitForStill();
    Prick(0);
    EXPECT_EQ(globe->GetStep(), 1);
    EXPECT_TRUE(Find("glob_stoika/ruller/nail")->GetMotionController().IsMotionPlaying("nail_miss"))
        << "a right prick short of the last still draws the nail back with nail_miss";
    WaitForStill();
    EXPECT_TRUE(PlateShown("table_sprut"));

    EXPECT_EQ(Sounds().Count("error"), 0);

    // The wrong animal moves the game on by nothing, and says so.
    Prick(1);
    EXPECT_EQ(globe->GetStep(), 1);
    EXPECT_EQ(Sounds().Count("error"), 1);
    cSceneObject* nail = Find("glob_stoika/ruller/nail");
    const Color red = nail->GetTransform().GetColor();
    EXPECT_GT(red.r, 0.9f);
    EXPECT_LT(red.b, 0.5f) << "the nail stands red";
    EXPECT_TRUE(RunUntil([&] { return nail->GetTransform().GetColor().b > 0.99f; }, 1.5f))
        << "and plain again";
    WaitForStill();
    EXPECT_EQ(Sounds().Count("roll"), 1);

    const char* plates[] = {"table_alifant", "table_tiger", "table_shark"};
    const int animals[] = {2, 3, 5};
    for (int i = 0; i < 3; ++i) {
        Prick(animals[i]);
        EXPECT_EQ(globe->GetStep(), 2 + i);
        WaitForStill();
        EXPECT_TRUE(PlateShown(plates[i]));
    }
    EXPECT_FALSE(PlateShown("table_sprut"));
    Prick(7);
    EXPECT_TRUE(globe->IsDone());
    EXPECT_TRUE(Find("glob_stoika/ruller/nail")->GetMotionController().IsMotionPlaying("nail_hit"));
    ASSERT_TRUE(RunUntil([&] { return Sounds().Count("keys") == 1; }, 3.0f));
    EXPECT_TRUE(Find("globe_key")->GetMotionController().IsMotionPlaying("globopen"));
    EXPECT_FALSE(globe->IsSolved()) << "the victory waits for the globe to open";
    ASSERT_TRUE(RunUntilClosed(5.0f));
    EXPECT_EQ(globe->GetResult(), "win");
    EXPECT_EQ(Sounds().Count("roll"), 4);
    EXPECT_EQ(Sounds().Count("error"), 1) << "only the wrong prick";

    // Reopened: the sequence starts again.
    globe->Show();
    WaitForStill();
    EXPECT_EQ(globe->GetStep(), 0);
    EXPECT_FALSE(globe->IsDone());
    EXPECT_FALSE(PlateShown("table_shark"));
}

TEST_F(GlobeMinigame, TheGlobeWrapsRoundAndTheRulerStopsAtItsEnds) {
    ASSERT_NE(globe, nullptr);
    WaitForStill();
    const float length = globe->GetTurnLength();
    ASSERT_GT(length, 0.0f);
    TurnGlobeTo(0.1f);
    DragGlobeBy(-0.3f * cGlobeMinigame::kTurnPixels);
    EXPECT_NEAR(globe->GetTurn(), length - 0.2f, 0.01f) << "back past the start, on from the end";
    DragGlobeBy(0.4f * cGlobeMinigame::kTurnPixels);
    EXPECT_NEAR(globe->GetTurn(), 0.2f, 0.01f) << "past the end, on from the start";

    DragBy("glob_stoika/ruller", 0, -60);
    EXPECT_EQ(globe->GetRulerPosition(), 0.0f);
    DragBy("glob_stoika/ruller", 0, 400);
    EXPECT_FLOAT_EQ(globe->GetRulerPosition(), 1.0f);
    // While the nail draws back, drags are ignored.
    Click("glob_stoika/ruller/nail");
    const float turn = globe->GetTurn();
    DragGlobeBy(30);
    EXPECT_NEAR(globe->GetTurn(), turn, 1e-5f);
    EXPECT_EQ(globe->GetStep(), 0);
}

// What the player sees: the globe turns with the drag, so the picture under the cursor moves
// as the cursor does, and the ruler slides as far as the cursor; the nail is drawn over the
// animals it pricks; a plate lies whole inside the picture, whose bounds clip the game's
// drawing.
TEST_F(GlobeMinigame, TheGlobeTurnsWithTheDragAndThePinAndPlatesAreSeen) {
    ASSERT_NE(globe, nullptr);
    WaitForStill();
    TurnGlobeTo(0.0f);
    WaitForStill();
    cSceneObject* house = Find("glob_stoika/south_bottom/sever_top/withe_house");
    cSceneObject* octopus = Find("glob_stoika/south_bottom/sever_top/octopus");
    for (const float dx : {60.0f, -90.0f}) {
        const float houseX = ScreenPoint(house).x, octopusX = ScreenPoint(octopus).x;
        DragGlobeBy(dx);
        Step();
        EXPECT_NEAR(ScreenPoint(house).x - houseX, dx, 1.0f) << "dragged by " << dx;
        EXPECT_NEAR(ScreenPoint(octopus).x - octopusX, dx, 1.0f) << "dragged by " << dx;
    }
    // The ruler keeps under the cursor that slides it.
    cSceneObject* ruler = Find("glob_stoika/ruller");
    for (const float dy : {90.0f, -60.0f}) {
        WaitForStill();
        const float rulerY = ScreenPoint(ruler).y;
        DragBy("glob_stoika/ruller", 0, dy);
        Step();
        EXPECT_NEAR(ScreenPoint(ruler).y - rulerY, dy, 1.0f) << "dragged by " << dy;
    }

    const cSceneObject* nail = Find("glob_stoika/ruller/nail");
    for (const char* animal : {"withe_house", "eagle", "tiger", "shark"}) {
        const cSceneObject* picture =
            Find(std::string("glob_stoika/south_bottom/sever_top/") + animal);
        EXPECT_GT(nail->GetLayer(), picture->GetLayer()) << "the nail is drawn under " << animal;
    }

    BoundingBox picture = Find("background")->GetLocalBounds();
    picture.Transform(Find("background")->GetTransform().GetWorld());
    for (const char* name : {"table_sprut", "table_alifant", "table_tiger", "table_shark"}) {
        cSceneObject* plate = Find(name);
        BoundingBox box = plate->GetLocalBounds();
        box.Transform(plate->GetTransform().GetWorld());
        EXPECT_GE(box.min.x, picture.min.x) << name;
        EXPECT_LE(box.max.x, picture.max.x) << name;
        EXPECT_GE(box.min.y, picture.min.y) << name;
        EXPECT_LE(box.max.y, picture.max.y) << name;
    }
}

}  // namespace

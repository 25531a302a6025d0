// The key game: the indicator's rule, and the cloth dragged over the dirt with real input:
// strokes only while it moves, six per key part, the flight home, and a reopened game that
// needs the same strokes again.
#include "game/minigames/key_minigame.h"

#include "core/strings.h"
#include "game/minigames/support/minigame_harness.h"
#include "scene/visuals/text_visual.h"
#include "scene/window.h"

namespace {

TEST(KeyMinigameRules, TheIndicatorFillsWithTheSquareOfTheMeanCleanliness) {
    struct Case {
        std::vector<float> alphas;
        float fill;
    };
    const Case cases[] = {
        {{1.0f, 1.0f}, 0.0f},
        {{0.4f, 0.4f}, 1.0f},
        {{0.2f, 0.0f}, 1.0f},   // cleaner than clean counts as clean
        {{0.7f, 0.7f}, 0.25f},  // each half clean
        {{1.0f, 0.4f}, 0.25f},  // half the parts clean: mean 0.5
        {{1.0f, 1.0f, 1.0f, 0.4f}, 0.0625f},
        {{}, 1.0f},  // no key parts: nothing to clean, and no 0 / 0
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(cKeyMinigame::FillFor(c.alphas), c.fill, 1e-5f) << c.alphas.size();
    }
}

class KeyMinigame : public MinigameHarness {
protected:
    KeyMinigame() {
        Sounds().Watch({"cloth_rub", "victory"});
        key = dynamic_cast<cKeyMinigame*>(Open("key"));
    }

    void WaitUntilWorking() {
        ASSERT_TRUE(RunUntil([&] { return key->GetState() == cWindow::kWorking; }));
    }

    float Alpha(int part) {
        return Find("dirt_part_" + std::to_string(part))->GetTransform().GetColor().a;
    }

    // Where the cursor wipes the part: the cloth's strip lies 16 units above the cursor.
    Vec3 WipePoint(int part) {
        return ScreenPoint(Find("dirt_part_" + std::to_string(part))) + Vec3(0, 16, 0);
    }

    // Jiggles the held cloth 4 px every 0.05 s at the part: one stroke each.
    void Strokes(int part, int count) {
        const Vec3 at = WipePoint(part);
        for (int i = 0; i < count && !key->IsSolved(); ++i) {
            MoveTo(at + Vec3(i % 2 == 0 ? 4.0f : -4.0f, 0, 0));
            Step();
            Step();
        }
    }

    cKeyMinigame* key = nullptr;
};

TEST_F(KeyMinigame, SixStrokesOnEachKeyPartCleanTheKey) {
    ASSERT_NE(key, nullptr);
    WaitUntilWorking();
    EXPECT_EQ(key->GetDirtCount(), 12u);
    EXPECT_EQ(key->GetKeyPartCount(), 4u);
    const Vec3 home = ScreenPoint(Find("platok"));
    Press("platok");
    ASSERT_TRUE(key->IsGrabbed());

    // Brought over a part and held still, the cloth does not rub.
    MoveTo(WipePoint(5));
    const float first = Alpha(5);
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(Alpha(5), first);
    EXPECT_NEAR(first, 0.9f, 1e-4f) << "the move onto it was one stroke";

    Strokes(5, 5);
    EXPECT_NEAR(Alpha(5), 0.4f, 1e-4f);
    EXPECT_FLOAT_EQ(Alpha(1), 1.0f) << "the row above is out of the strip";
    EXPECT_FLOAT_EQ(Alpha(9), 1.0f) << "the row below too";
    EXPECT_FLOAT_EQ(Alpha(6), 1.0f) << "the next column too";
    EXPECT_NEAR(key->GetFill(), 0.0625f, 1e-4f);
    EXPECT_NEAR(Find("indicator")->GetMotionController().GetMotionTimeOf("fill_ind"), 0.0625f,
                1e-3f);
    EXPECT_GE(Sounds().Count("cloth_rub"), 1);

    for (int part = 6; part <= 8; ++part) Strokes(part, 6);
    EXPECT_TRUE(key->IsSolved());
    EXPECT_FALSE(key->IsGrabbed());
    EXPECT_TRUE(key->IsReturning()) << "the cloth flies home";
    Release();
    ASSERT_TRUE(RunUntilClosed(5.0f));
    EXPECT_EQ(key->GetResult(), "win");
    const Vec3 back = ScreenPoint(Find("platok"));
    EXPECT_NEAR(back.x, home.x, 0.5f);
    EXPECT_NEAR(back.y, home.y, 0.5f);

    // Reopened: the dirt is back, each part listed once, and it takes the same strokes.
    key->Show();
    WaitUntilWorking();
    EXPECT_EQ(key->GetDirtCount(), 12u);
    EXPECT_EQ(key->GetKeyPartCount(), 4u);
    EXPECT_FLOAT_EQ(Alpha(5), 1.0f);
    Press("platok");
    MoveTo(WipePoint(5));
    RunFor(0.05f);
    Strokes(5, 5);
    EXPECT_NEAR(Alpha(5), 0.4f, 1e-4f) << "each stroke thins a part once";
    EXPECT_FALSE(key->IsSolved());
}

TEST_F(KeyMinigame, TheClothFliesHomeAt1000UnitsASecondAndInputWaits) {
    ASSERT_NE(key, nullptr);
    WaitUntilWorking();
    const Vec3 home = ScreenPoint(Find("platok"));
    Press("platok");
    // 300 units away: the flight takes 0.3 s.
    MoveTo(home + Vec3(-300, 0, 0) - Vec3(10, -10, 0));
    Release();
    ASSERT_TRUE(key->IsReturning());
    RunFor(0.1f);
    Press("platok");
    EXPECT_FALSE(key->IsGrabbed()) << "a press during the flight is ignored";
    Release();
    EXPECT_TRUE(RunUntil([&] { return !key->IsReturning(); }, 0.35f));
    const Vec3 back = ScreenPoint(Find("platok"));
    EXPECT_NEAR(back.x, home.x, 0.5f);
    EXPECT_NEAR(back.y, home.y, 0.5f);
    Press("platok");
    EXPECT_TRUE(key->IsGrabbed());
}

TEST_F(KeyMinigame, ADirtPartWornThroughLeavesTheWeighingWithItsLastAlpha) {
    ASSERT_NE(key, nullptr);
    WaitUntilWorking();
    Press("platok");
    MoveTo(WipePoint(1) + Vec3(-4, 0, 0));
    RunFor(0.05f);
    Strokes(1, 8);
    EXPECT_NEAR(Alpha(1), 0.1f, 1e-4f) << "nine strokes";
    EXPECT_EQ(key->GetDirtCount(), 12u);
    Strokes(1, 3);
    EXPECT_EQ(key->GetDirtCount(), 11u) << "the tenth stroke wore it through";
    EXPECT_NEAR(Alpha(1), 0.1f, 1e-4f) << "it keeps the colour of its ninth stroke";
    EXPECT_FALSE(key->IsSolved()) << "dirt beside the key does not clean it";
}

// The cheat key wins the game while the cloth still rubs: the game closes, and the looping rub
// is faded out with it instead of playing on over the location. A stroke after a release
// starts the rub again at once.
TEST_F(KeyMinigame, ClosingWhileRubbingEndsTheRub) {
    ASSERT_NE(key, nullptr);
    WaitUntilWorking();
    Press("platok");
    MoveTo(WipePoint(1) + Vec3(-4, 0, 0));
    Strokes(1, 2);
    ASSERT_TRUE(key->IsRubSoundOn());
    Release();
    EXPECT_FALSE(key->IsRubSoundOn());
    ASSERT_TRUE(RunUntil([&] { return !key->IsReturning(); }, 2.0f));
    const int rubs = Sounds().Count("cloth_rub");
    Press("platok");
    MoveTo(WipePoint(2) + Vec3(-4, 0, 0));
    Strokes(2, 2);
    EXPECT_TRUE(key->IsRubSoundOn());
    EXPECT_EQ(Sounds().Count("cloth_rub"), rubs + 1);

    SetCheatMode(true);
    PressKey(cMinigame::kKeySolve);
    ASSERT_TRUE(RunUntilClosed(5.0f));
    EXPECT_EQ(key->GetResult(), "win");
    EXPECT_FALSE(key->IsRubSoundOn());
}

}  // namespace

// A click on the cloth picks it up: it follows the cursor and rubs with the button up, and the
// next click puts it back. A press on the dirt without it is answered, with a line that says
// to take the cloth, until the cloth is taken.
TEST_F(KeyMinigame, AClickPicksTheClothUpAndABareHandIsToldToTakeIt) {
    ASSERT_NE(key, nullptr);
    Sounds().Watch({"error"});
    WaitUntilWorking();
    const auto* description =
        dynamic_cast<const cTextVisual*>(Find("border/description")->GetVisual());
    ASSERT_NE(description, nullptr);
    const auto text = [&] { return WideToUtf8(description->GetText()); };
    const std::string line = text();
    EXPECT_NE(line.find("cloth"), std::string::npos);

    PressAt(WipePoint(5));
    Release();
    EXPECT_EQ(Sounds().Count("error"), 1);
    EXPECT_NE(text().find("by hand"), std::string::npos);
    EXPECT_FALSE(key->IsGrabbed());

    Click("platok");
    ASSERT_TRUE(key->IsCarried()) << "the click picked it up";
    EXPECT_EQ(text(), line);
    MoveTo(WipePoint(5));
    Strokes(5, 5);
    EXPECT_LT(Alpha(5), 0.6f) << "it rubs with the button up";
    EXPECT_FALSE(key->IsReturning());

    ClickAt(WipePoint(5));
    EXPECT_FALSE(key->IsCarried());
    EXPECT_TRUE(key->IsReturning()) << "the next click put it back";
    EXPECT_EQ(Sounds().Count("error"), 1);
}

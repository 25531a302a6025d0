// "Well done!" as a person sees it at the end of a puzzle: the puzzles that play no victory
// sound of their own still show the banner once solved, and keep it up until it has been seen
// before they close; the banner stands in the middle of the screen on a dark ground of its own,
// clear of the pointer (above or below it where the pointer rests in the middle).
#include <functional>
#include <string>
#include <vector>

#include "game/minigames/minigame_effect.h"
#include "game/minigames/support/minigame_harness.h"
#include "game/panel/panel_scene.h"
#include "game/panel/panel_tooltip.h"
#include "graphics/math/bounding_box.h"
#include "scene/window.h"

namespace {

class VictoryBanner : public MinigameHarness {
protected:
    void Settle() {
        ASSERT_TRUE(RunUntilPlayable());
    }

    void ClickAndWait(const std::string& path) {
        Click(path);
        // Being solved also ends the wait, so after the winning click the test need not sit
        // through an animation that is still running.
        ASSERT_TRUE(RunUntil([&] { return !Game()->IsAnimating() || Game()->IsSolved(); }, 3.0f))
            << path;
    }

    // A code wheel is clicked where it shows through its panel's window.
    void TurnWheel(const std::string& window, int wheel, int times) {
        const std::string name = "vall_" + std::to_string(wheel);
        for (int i = 0; i < times; ++i) {
            // Takes x from the wheel and y from the window, so the click lands on the part of the
            // wheel that shows even when the wheel's own centre lies elsewhere.
            ClickAt({ScreenPoint(Find(name)).x, ScreenPoint(Find(window)).y, 0});
        }
    }

    // Null when there is no effect window or it has no banner, so callers assert on the result
    // before using it.
    cSceneObject* Banner() const {
        cWindow* effect = GetMinigameEffect();
        return effect ? effect->FindChild("banner") : nullptr;
    }
};

// A puzzle's key for Open and the steps that solve it, kept as a function because they can run
// only once that puzzle is open and settled.
struct QuietGame {
    const char* key;
    std::function<void()> solve;
};

TEST_F(VictoryBanner, EveryQuietPuzzleShowsItCentredOnItsGroundBeforeItCloses) {
    // The returned function keeps its own copy of the paths, since the parameter is gone by the
    // time the function is called.
    const auto clicks = [this](std::vector<std::string> paths) {
        return [this, paths] {
            for (const std::string& path : paths) ClickAndWait(path);
        };
    };
    std::vector<std::string> shards;
    for (int ring = 1; ring <= 9; ++ring) shards.push_back("shard_" + std::to_string(ring) + "_1");
    const QuietGame games[] = {
        {"glass", clicks(shards)},
        {"l6_box", clicks({"button_9", "button_6", "button_8", "button_5"})},
        {"l10_terminal", clicks({"button_2", "button_5"})},
        {"terminal", clicks({"button4", "button1", "button8", "button0", "button7", "button2"})},
        {"wire", clicks({"cutter", "cutter", "cutter"})},
        {"code_enter1",
         [this] {
             // The last argument is the number of clicks on that wheel, counted from where it
             // stands when the puzzle opens.
             TurnWheel("square", 1, 3);
             TurnWheel("square", 2, 7);
             TurnWheel("square", 3, 2);
         }},
        {"code_enter2",
         [this] {
             TurnWheel("okno", 1, 9);
             TurnWheel("okno", 2, 4);
             TurnWheel("okno", 3, 6);
         }},
    };
    cWindow* effect = GetMinigameEffect();
    ASSERT_NE(effect, nullptr);
    for (const QuietGame& game : games) {
        SCOPED_TRACE(game.key);
        cMinigame* opened = Open(game.key);
        ASSERT_NE(opened, nullptr);
        Settle();
        game.solve();
        ASSERT_TRUE(RunUntil([&] { return opened->IsSolved(); }, 3.0f));
        // One more frame after the solving one, so that the banner has had the chance to appear.
        Step();
        EXPECT_TRUE(effect->IsVisible()) << "the banner shows with the win";
        EXPECT_EQ(opened->GetResult(), "win");
        // Checks the middle of the banner's time: the puzzle must not have closed yet, while the
        // wait further down requires it to close by itself.
        RunFor(0.6f);
        EXPECT_TRUE(opened->IsVisible()) << "still open once the banner has faded in";
        EXPECT_TRUE(effect->IsVisible());

        cSceneObject* banner = Banner();
        ASSERT_NE(banner, nullptr);
        const Vec3 middle = ScreenPoint(banner);
        EXPECT_NEAR(middle.x, 512.0f, 2.0f);
        cSceneObject* ground = banner->FindChild("ground");
        ASSERT_NE(ground, nullptr);
        // The pointer still rests where the last solving click left it, so each puzzle tries the
        // banner against a different pointer position.
        const BoundingBox pointer = cPanelTooltip::CursorClearance(panel_scene::CursorPosition());
        EXPECT_FALSE(Overlap(WorldBox(*ground), pointer))
            << "the pointer that solved it hides a part of the banner";
        EXPECT_NEAR(ScreenPoint(ground).x, middle.x, 1.0f);
        // _11 is the ground's horizontal scale, which brings its right edge into the banner's own
        // units. Comparing right edges is enough because the two centres were just found to match.
        EXPECT_GE(ground->GetLocalBounds().max.x * ground->GetTransform().GetLocal()._11,
                  banner->GetLocalBounds().max.x)
            << "the ground is wider than the words' box";
        // _43 is the ground's depth relative to the banner; above zero puts it further back than
        // the text.
        EXPECT_GT(ground->GetTransform().GetLocal()._43, 0.0f) << "behind the words";

        EXPECT_TRUE(RunUntilClosed(3.0f));
        EXPECT_EQ(opened->GetResult(), "win");
    }
}

TEST_F(VictoryBanner, StandsInTheMiddleUnlessThePointerRestsThere) {
    ASSERT_NE(GetMinigameEffect(), nullptr);
    struct Case {
        Vec3 pointer;  // world units, y up
        bool middle;
    };
    // The pointer need not be at the exact centre to push the banner away: 330 and 690 are well to
    // the sides, but near the middle height. At 512, 660 it is centred across, yet high enough to
    // leave the banner in place.
    const Case cases[] = {
        {{900, 700, 0}, true},  {{100, 100, 0}, true},  {{512, 384, 0}, false},
        {{330, 395, 0}, false}, {{690, 362, 0}, false}, {{512, 660, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pointer at " << c.pointer.x << ", " << c.pointer.y);
        const BoundingBox pointer = cPanelTooltip::CursorClearance(c.pointer);
        // Places the banner directly for a given pointer box, so no puzzle has to be opened or
        // solved.
        PlaceMinigameEffect(pointer);
        cSceneObject* banner = Banner();
        ASSERT_NE(banner, nullptr);
        const BoundingBox ground = WorldBox(*banner->FindChild("ground"));
        EXPECT_FALSE(Overlap(ground, pointer));
        // Moving out of the pointer's way must not push the ground off the screen, which is 768
        // units high.
        EXPECT_GE(ground.min.y, 0.0f);
        EXPECT_LE(ground.max.y, 768.0f);
        const Vec3 centre = banner->GetTransform().GetWorld().Translation();
        EXPECT_NEAR(centre.x, 512.0f, 1.0f);
        // When the banner has to give way, its height is left open: being clear of the pointer and
        // on the screen is enough.
        if (c.middle) {
            EXPECT_NEAR(centre.y, 384.0f, 1.0f);
        }
    }
}

}  // namespace

// The fixed-length frames the harnesses and benchmarks wait with: a wait ends at the first frame
// its condition holds or once its game time is spent, and the sounds a frame started are seen
// by the observer, and listed after the frame, as the drop of finished sounds is placed.
#include "game/support/frame_driver.h"

#include <gtest/gtest.h>

#include "game/support/game_harness.h"
#include "sound/sound_player.h"

namespace {

class FrameDriverTest : public game_testing::GameHarness {
protected:
    // Counts the frames the driver runs.
    cFrameDriver Counting(cFrameDriver::SoundDrop drop = cFrameDriver::SoundDrop::kNever) {
        cFrameDriver driver(drop);
        driver.SetObserver([this] { ++frames; });
        return driver;
    }

    int frames = 0;
};

TEST_F(FrameDriverTest, AWaitEndsAtTheFirstFrameItsConditionHolds) {
    cFrameDriver driver = Counting();
    EXPECT_TRUE(driver.RunUntil([this] { return frames == 3; }));
    EXPECT_EQ(frames, 3);
    EXPECT_TRUE(driver.RunUntil([] { return true; }));
    EXPECT_EQ(frames, 3) << "a condition that holds already costs no frame";
}

TEST_F(FrameDriverTest, AWaitThatNeverHoldsEndsOnceItsGameTimeIsSpent) {
    cFrameDriver driver = Counting();
    EXPECT_FALSE(driver.RunUntil([] { return false; }, 0.5f));
    EXPECT_NEAR(frames, 30, 1);
    frames = 0;
    driver.RunFor(1.0f);
    EXPECT_NEAR(frames, 60, 1);
    frames = 0;
    driver.Run(7);
    EXPECT_EQ(frames, 7);
}

TEST_F(FrameDriverTest, TheDropOfFinishedSoundsDecidesWhoSeesASoundStartedBeforeTheFrame) {
    using Drop = cFrameDriver::SoundDrop;
    struct Case {
        Drop drop;
        bool seenByObserver;
        bool listedAfter;
    };
    // Without a sound device a sound has ended as soon as it starts.
    const Case cases[] = {
        {Drop::kNever, true, true},
        {Drop::kFirst, false, false},
        {Drop::kLast, true, false},
    };
    const cSoundPlayer::Handle sound("vents");
    ASSERT_TRUE(sound);
    for (const Case& c : cases) {
        cSoundPlayer* player = cSoundPlayer::Instance();
        player->DropFinished();
        cFrameDriver driver(c.drop);
        bool seen = false;
        driver.SetObserver([&] { seen = player->IsPlaying(sound); });
        player->Play(sound, false);
        driver.Step();
        EXPECT_EQ(seen, c.seenByObserver) << int(c.drop);
        EXPECT_EQ(player->IsPlaying(sound), c.listedAfter) << int(c.drop);
    }
}

}  // namespace

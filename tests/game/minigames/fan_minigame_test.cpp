// The fan game played with real drags: straight up the corridor between the fans catches the
// key; a bar, a release or the frame's edge sends the magnet sliding back, leaving the play
// area puts it back at once, and the fans hum only while the game is open.
#include "game/minigames/fan_minigame.h"

#include "game/minigames/support/minigame_harness.h"
#include "graphics/math/matrix.h"
#include "scene/window.h"
#include "sound/sound_player.h"

namespace {

constexpr float kCorridorX = 512.0f;
constexpr float kStepPixels = 4.0f;

class FanMinigame : public MinigameHarness {
protected:
    FanMinigame() {
        Sounds().Watch({"error", "victory", "vents"});
        fan = dynamic_cast<cFanMinigame*>(Open("fan"));
        if (fan) RunUntil([&] { return fan->GetState() == cWindow::kWorking; });
    }

    Vec3 MagnetPlace() { return Find("magnit")->GetTransform().GetWorld().Translation(); }
    Vec3 MagnetStart() const { return start; }

    // Presses on the magnet and moves the cursor in small steps towards `to` until the
    // magnet stops following or `to` is reached.
    void DragTowards(const Vec3& to) {
        Vec3 at = ScreenPoint(Find("magnit"));
        PressAt(at);
        ASSERT_TRUE(fan->IsDragging());
        const Vec3 way = to - at;
        const int steps = int(way.Length() / kStepPixels);
        for (int i = 1; i <= steps && fan->IsDragging(); ++i) {
            MoveTo(at + way * (float(i) / float(steps)));
        }
    }

    cFanMinigame* fan = nullptr;
    Vec3 start{512.0f, 140.0f, -540.0f};
};

TEST_F(FanMinigame, DraggingStraightUpTheCorridorCatchesTheKey) {
    ASSERT_NE(fan, nullptr);
    EXPECT_EQ(Sounds().Count("vents"), 1) << "the fans hum from the opening";
    EXPECT_TRUE(Find("fan_a")->GetMotionController().IsMotionPlaying("working"));
    const Vec3 key = ScreenPoint(Find("key_parent"));
    DragTowards({kCorridorX, key.y, 0.0f});
    EXPECT_EQ(Sounds().Count("error"), 0) << "the corridor touches no blade";
    ASSERT_TRUE(fan->IsSolved());
    EXPECT_EQ(Sounds().Count("victory"), 1);
    EXPECT_TRUE(Find("key_parent")->GetMotionController().IsMotionPlaying("key"));
    Release();
    EXPECT_FALSE(fan->IsReturning()) << "a solved game leaves the magnet at the key";
    ASSERT_TRUE(RunUntilClosed(4.0f));
    EXPECT_EQ(fan->GetResult(), "win");
    EXPECT_FALSE(cSoundPlayer::Instance()->IsPlaying(cSoundPlayer::Handle("vents")));
    EXPECT_EQ(MagnetPlace(), MagnetStart()) << "closing puts the magnet back";

    // Reopened, the fans hum again and the key can be caught once more.
    fan->Show();
    ASSERT_TRUE(RunUntil([&] { return fan->GetState() == cWindow::kWorking; }));
    EXPECT_EQ(Sounds().Count("vents"), 2);
    EXPECT_FALSE(fan->IsSolved());
    DragTowards({kCorridorX, key.y, 0.0f});
    EXPECT_TRUE(fan->IsSolved());
}

// The magnet is tested along its whole way between two frames: a flick from beside the
// corridor to the key passes through the left bar and stops there; the same flick up the
// corridor passes through the gap and catches the key.
TEST_F(FanMinigame, AFlickIsStoppedByTheBarOnItsWay) {
    ASSERT_NE(fan, nullptr);
    const Vec3 key = ScreenPoint(Find("key_parent"));
    const Vec3 bar = Find("col_4")->GetTransform().GetWorld().Translation();
    DragTowards({400.0f, 768.0f - 140.0f, 0.0f});  // beside the corridor, below the bars
    ASSERT_TRUE(fan->IsDragging());
    MoveTo(key);
    EXPECT_EQ(Sounds().Count("error"), 1);
    EXPECT_FALSE(fan->IsSolved());
    EXPECT_TRUE(fan->IsReturning());
    // Stopped against the bar's lower side (bar 20 high, magnet 40) and sliding back from
    // there, a frame of its slide done.
    EXPECT_LE(MagnetPlace().y, bar.y - 10.0f - 20.0f);
    EXPECT_GT(MagnetPlace().y, bar.y - 10.0f - 20.0f - 10.0f);
    Release();
    ASSERT_TRUE(RunUntil([&] { return !fan->IsReturning(); }, 1.0f));

    DragTowards({kCorridorX, 768.0f - 150.0f, 0.0f});
    ASSERT_TRUE(fan->IsDragging());
    MoveTo(key);
    EXPECT_EQ(Sounds().Count("error"), 1);
    EXPECT_TRUE(fan->IsSolved());
    Release();
}

TEST_F(FanMinigame, APressBesideTheMagnetStartsNoDrag) {
    ASSERT_NE(fan, nullptr);
    const Vec3 magnet = ScreenPoint(Find("magnit"));
    PressAt(magnet + Vec3(40, 0, 0));
    EXPECT_FALSE(fan->IsDragging());
    MoveTo(magnet + Vec3(40, -100, 0));
    EXPECT_EQ(MagnetPlace(), MagnetStart());
    Release();
}

TEST_F(FanMinigame, ABarSendsTheMagnetSlidingBackOnceWithTheErrorSound) {
    ASSERT_NE(fan, nullptr);
    // Up and to the left, into the left bar.
    DragTowards(ScreenPoint(Find("col_4")));
    EXPECT_FALSE(fan->IsDragging());
    ASSERT_TRUE(fan->IsReturning());
    EXPECT_EQ(Sounds().Count("error"), 1);
    // The cursor stays where it is: the magnet no longer follows it. The slide is linear
    // over 0.3 s (18 frames, the touching one included) and ends exactly at the start.
    const auto local = [&] { return Find("magnit")->GetTransform().GetLocal().Translation(); };
    Vec3 before = local();
    MoveTo(ScreenPoint(Find("col_4")));
    const Vec3 step = before - local();
    int frames = 2;
    while (fan->IsReturning() && frames < 30) {
        before = local();
        Step();
        ++frames;
        if (!fan->IsReturning()) break;
        EXPECT_NEAR((before - local()).x, step.x, 0.01f) << "frame " << frames;
        EXPECT_NEAR((before - local()).y, step.y, 0.01f) << "frame " << frames;
    }
    EXPECT_EQ(frames, 18);
    EXPECT_EQ(local(), Vec3(512.0f, 140.0f, -40.0f));
    Step();
    EXPECT_EQ(MagnetPlace(), MagnetStart());
    EXPECT_EQ(Sounds().Count("error"), 1);
    Release();
    EXPECT_FALSE(fan->IsSolved());
}

TEST_F(FanMinigame, LeavingThePlayAreaPutsTheMagnetBackAtOnceAndSilently) {
    ASSERT_NE(fan, nullptr);
    // Between the play area's left edge (x 162) and the frame's (x 72).
    DragTowards({120.0f, 628.0f, 0.0f});
    EXPECT_FALSE(fan->IsDragging());
    EXPECT_FALSE(fan->IsReturning());
    EXPECT_EQ(MagnetPlace(), MagnetStart());
    EXPECT_EQ(Sounds().Count("error"), 0);
    Release();
}

TEST_F(FanMinigame, ReleasingOrLeavingTheFrameSlidesTheMagnetBack) {
    ASSERT_NE(fan, nullptr);
    DragTowards({kCorridorX, 560.0f, 0.0f});
    ASSERT_TRUE(fan->IsDragging());
    EXPECT_NEAR(MagnetPlace().y, 768.0f - 560.0f, 0.5f);
    Release();
    EXPECT_TRUE(fan->IsReturning());
    ASSERT_TRUE(RunUntil([&] { return !fan->IsReturning(); }, 1.0f));
    EXPECT_EQ(MagnetPlace(), MagnetStart());

    // Out of the frame in one move: the pick ray misses the frame before the play area.
    DragTowards({kCorridorX, 560.0f, 0.0f});
    ASSERT_TRUE(fan->IsDragging());
    MoveTo({kCorridorX, 740.0f, 0.0f});
    EXPECT_TRUE(fan->IsReturning());
    EXPECT_EQ(Sounds().Count("error"), 0);
    Release();
}

TEST_F(FanMinigame, ClosingSilencesTheFansAndPutsTheMagnetBack) {
    ASSERT_NE(fan, nullptr);
    DragTowards({kCorridorX, 560.0f, 0.0f});
    fan->OnCloseClicked(nullptr);
    MoveTo({kCorridorX, 500.0f, 0.0f});
    EXPECT_EQ(MagnetPlace(), MagnetStart()) << "a drag does not go on while the game fades out";
    EXPECT_FALSE(cSoundPlayer::Instance()->IsPlaying(cSoundPlayer::Handle("vents")));
    Release();
    ASSERT_TRUE(RunUntilClosed(2.0f));
    EXPECT_EQ(fan->GetResult(), "");
}

TEST_F(FanMinigame, ABladeTouchedInTheMoveThatReachesTheKeyWins) {
    ASSERT_NE(fan, nullptr);
    // A bar laid across the corridor just below the key: one long move meets both.
    Matrix across;
    MakeTranslationMatrix(across, Vec3(kCorridorX, 610.0f, -20.0f));
    Find("col_4")->GetTransform().SetLocal(across);
    Step();
    DragTowards({kCorridorX, 768.0f - 500.0f, 0.0f});
    ASSERT_TRUE(fan->IsDragging());
    MoveTo({kCorridorX, 768.0f - 600.0f, 0.0f});
    EXPECT_EQ(Sounds().Count("error"), 1);
    EXPECT_TRUE(fan->IsReturning());
    EXPECT_FALSE(fan->IsSolved());
    Release();
}

}  // namespace

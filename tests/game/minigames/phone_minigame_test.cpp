// The minigame base on the phone, the game without a win of its own: the input lock, closing
// by a click outside the frame and by the close button, the skip fill, the cheat key, the
// victory sound's result, reopening; and the phone's own keys.
#include "game/minigames/phone_minigame.h"

#include "game/minigames/minigame_effect.h"
#include "game/minigames/support/minigame_harness.h"
#include "scene/window.h"

namespace {

// A point of the screen outside the frame (which spans x 72..952, y 54..714).
const Vec3 kOutside{30, 30, 0};

// The constructor only opens the game, so each test starts inside the input lock and calls Settle
// once it needs clicks to count. The pointer is null if the game could not be made, which is why
// the tests check it first.
class PhoneMinigame : public MinigameHarness {
protected:
    PhoneMinigame() { phone = dynamic_cast<cPhoneMinigame*>(Open("phone")); }

    // Opened and past its appear clips and its input lock.
    void Settle() {
        EXPECT_TRUE(RunUntilPlayable());
    }

    cPhoneMinigame* phone = nullptr;
};

TEST_F(PhoneMinigame, ClicksOutsideTheFrameCloseOnlyAfterTheInputLock) {
    ASSERT_NE(phone, nullptr);
    ClickAt(kOutside);
    RunFor(0.2f);
    // The second click comes about 0.2 s after the first and still falls inside the lock of 0.4 s.
    ClickAt(kOutside);
    EXPECT_FALSE(phone->IsClosing()) << "a click during the first 0.4 s is ignored";
    Settle();
    // These come after the lock has run out, so it is their place inside the frame that keeps the
    // game open, and the same click outside then closes it.
    ClickAt(ScreenPoint(Find("body")));
    ClickAt(ScreenPoint(Find("border/description")));
    EXPECT_FALSE(phone->IsClosing()) << "clicks inside the frame do not close";
    ClickAt(kOutside);
    EXPECT_TRUE(RunUntilClosed());
    EXPECT_EQ(phone->GetResult(), "");
}

TEST_F(PhoneMinigame, SkipWorksOnlyOnceTheFillHasRunAndWins) {
    ASSERT_NE(phone, nullptr);
    Settle();
    cSceneObject* skip = Find("border/skip");
    EXPECT_FALSE(skip->IsEnabled());
    // The button exists but is disabled, and this click must not close the game from behind it
    // either.
    Click("border/skip");
    RunFor(0.5f);
    EXPECT_TRUE(phone->IsVisible());
    EXPECT_FALSE(phone->IsClosing()) << "the skip button is disabled while it fills";
    EXPECT_TRUE(RunUntil([&] { return phone->IsFillComplete(); }, 6.0f));
    EXPECT_TRUE(skip->IsEnabled());
    EXPECT_TRUE(skip->GetMotionController().IsMotionPlaying("complete"));
    Click("border/skip");
    EXPECT_TRUE(RunUntilClosed());
    EXPECT_EQ(phone->GetResult(), "win");
}

TEST_F(PhoneMinigame, TheCheatKeySolvesOnlyInCheatMode) {
    ASSERT_NE(phone, nullptr);
    Settle();
    // Cheat mode has not been switched on yet, so the key must leave the game unsolved.
    PressKey(cMinigame::kKeySolve);
    RunFor(0.5f);
    EXPECT_FALSE(phone->IsSolved());
    EXPECT_TRUE(phone->IsVisible());
    SetCheatMode(true);
    PressKey(cMinigame::kKeySolve);
    // The key solves at once, while closing takes further frames.
    EXPECT_TRUE(phone->IsSolved());
    EXPECT_TRUE(RunUntilClosed());
    EXPECT_EQ(phone->GetResult(), "win");
}

TEST_F(PhoneMinigame, TheCloseButtonKeepsTheResultAndVictoryMakesItAWin) {
    ASSERT_NE(phone, nullptr);
    Settle();
    Click("border/close");
    EXPECT_TRUE(RunUntilClosed());
    EXPECT_EQ(phone->GetResult(), "");

    phone->Show();
    Settle();
    Sounds().Watch({"victory"});
    // Nothing solves the game here: playing this sound is what turns the result of the later close
    // button from empty into a win.
    phone->PlaySound("victory", false, true);
    Step();
    EXPECT_EQ(Sounds().Count("victory"), 1);
    ASSERT_NE(GetMinigameEffect(), nullptr);
    EXPECT_TRUE(GetMinigameEffect()->IsVisible());
    Click("border/close");
    EXPECT_TRUE(RunUntilClosed());
    EXPECT_EQ(phone->GetResult(), "win");
    // The effect may still be on the screen while it fades, so either being hidden or being in its
    // disappear state passes.
    EXPECT_FALSE(GetMinigameEffect()->IsVisible() &&
                 GetMinigameEffect()->GetState() != cWindow::kDisappear)
        << "closing hides the victory effect";
}

TEST_F(PhoneMinigame, ASolvedGameWaitsForTheVictoryEffectAndIgnoresOutsideClicks) {
    ASSERT_NE(phone, nullptr);
    cWindow* effect = GetMinigameEffect();
    ASSERT_NE(effect, nullptr);
    SetCheatMode(true);
    Settle();
    // The sound comes before the cheat key so that the effect is already playing when the game is
    // solved; the assertion on the effect below depends on this order.
    phone->PlaySound("victory", false, true);
    PressKey(cMinigame::kKeySolve);
    ASSERT_TRUE(phone->IsSolved());
    ASSERT_TRUE(effect->IsAnimating());
    ClickAt(kOutside);
    RunFor(0.2f);
    EXPECT_FALSE(phone->IsClosing()) << "held open while the effect plays; outside clicks ignored";
    // Once the effect has ended the game closes by itself, without another click.
    EXPECT_TRUE(RunUntil([&] { return !effect->IsAnimating(); }));
    EXPECT_TRUE(RunUntilClosed());
    EXPECT_EQ(phone->GetResult(), "win");
}

TEST_F(PhoneMinigame, ReopeningStartsAfresh) {
    ASSERT_NE(phone, nullptr);
    SetCheatMode(true);
    Settle();
    PressKey(cMinigame::kKeySolve);
    EXPECT_TRUE(RunUntilClosed());
    ASSERT_EQ(phone->GetResult(), "win");
    phone->Show();
    // No frame runs between Show and these checks, so Show itself has to clear the result, the
    // solved state and the skip fill.
    EXPECT_EQ(phone->GetResult(), "");
    EXPECT_FALSE(phone->IsSolved());
    EXPECT_FALSE(phone->IsFillComplete());
    EXPECT_FALSE(Find("border/skip")->IsEnabled());
    // Settle is left out on purpose, to click while the new lock is running.
    ClickAt(kOutside);
    EXPECT_FALSE(phone->IsClosing()) << "the input lock starts again";
}

TEST_F(PhoneMinigame, AHeldKeyHidesUntilTheButtonGoesUp) {
    ASSERT_NE(phone, nullptr);
    Settle();
    // The list order matters to callers that use an index: button_0 is at 0 and button_lt at 10.
    ASSERT_EQ(phone->GetButtons().size(), 18u);
    EXPECT_EQ(phone->GetButtons()[0]->GetName(), "button_0");
    EXPECT_EQ(phone->GetButtons()[10]->GetName(), "button_lt");
    cSceneObject* five = Find("button_5");
    // Unlike Click, this keeps the mouse button down until Release, so the state in between can be
    // checked.
    Press("button_5");
    EXPECT_EQ(phone->GetPressedButton(), five);
    EXPECT_FALSE(five->IsVisible());
    RunFor(0.5f);
    EXPECT_FALSE(five->IsVisible()) << "hidden while the mouse button is held";
    Release();
    EXPECT_EQ(phone->GetPressedButton(), nullptr);
    EXPECT_TRUE(five->IsVisible());

    // Beside every key (the screen above them) nothing is pressed.
    ClickAt(ScreenPoint(Find("screen")));
    EXPECT_EQ(phone->GetPressedButton(), nullptr);
    // Also shows that no key was left hidden by the earlier press.
    for (cSceneObject* button : phone->GetButtons()) EXPECT_TRUE(button->IsVisible());
    EXPECT_TRUE(phone->IsVisible());
}

}  // namespace

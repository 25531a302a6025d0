// The keypad terminal played with clicks on its keys: the display pads the entry with zeros,
// a wrong code shakes the screen and clears once that has played, the right one wins when
// "correct" has played.
#include "game/minigames/terminal_minigame.h"

#include "game/minigames/support/minigame_harness.h"
#include "scene/window.h"

namespace {

class TerminalMinigame : public MinigameHarness {
protected:
    TerminalMinigame() {
        Sounds().Watch({"victory"});
        terminal = dynamic_cast<cTerminalMinigame*>(Open("terminal"));
    }

    void WaitOpen() {
        ASSERT_TRUE(RunUntilPlayable());
    }

    void Type(const std::string& digits) {
        for (char digit : digits) Click(std::string("button") + digit);
    }

    std::string Display() {
        std::string shown;
        for (int k = 0; k < 6; ++k) shown += ShownText(Find("code" + std::to_string(k)));
        return shown;
    }

    bool MistakePlays() { return terminal->GetMotionController().IsMotionPlaying("mistake"); }

    cTerminalMinigame* terminal = nullptr;
};

TEST_F(TerminalMinigame, AWrongCodeShakesAndClearsTheRightOneWins) {
    ASSERT_NE(terminal, nullptr);
    WaitOpen();
    EXPECT_EQ(Display(), "000000");
    Type("418");
    EXPECT_EQ(Display(), "418000");
    Type("073");
    EXPECT_EQ(Display(), "418073");
    EXPECT_TRUE(MistakePlays());
    EXPECT_FALSE(terminal->IsSolved());
    // Keys pressed while the screen shakes are not typed.
    Type("5");
    EXPECT_EQ(terminal->GetEntry(), "418073");
    ASSERT_TRUE(RunUntil([&] { return !MistakePlays(); }, 2.0f));
    Step();
    EXPECT_EQ(Display(), "000000");
    EXPECT_EQ(terminal->GetEntry(), "");

    Type("418072");
    EXPECT_TRUE(terminal->IsSolved());
    EXPECT_TRUE(terminal->GetMotionController().IsMotionPlaying("correct"));
    // A key pressed while "correct" plays changes nothing and plays no "mistake".
    Type("9");
    EXPECT_EQ(terminal->GetEntry(), "418072");
    EXPECT_FALSE(MistakePlays());
    RunFor(0.6f);
    EXPECT_TRUE(terminal->IsVisible());
    EXPECT_FALSE(terminal->IsClosing()) << "the game waits out the 0.8 s of \"correct\"";
    EXPECT_TRUE(RunUntilClosed(2.0f));
    EXPECT_EQ(terminal->GetResult(), "win");
    EXPECT_EQ(Sounds().Count("victory"), 0) << "the terminal plays no victory sound";

    // Reopened after the win, the display is empty again and the code wins again.
    terminal->Show();
    WaitOpen();
    EXPECT_EQ(Display(), "000000");
    EXPECT_FALSE(terminal->IsSolved());
    Type("418072");
    EXPECT_TRUE(RunUntilClosed(2.0f));
    EXPECT_EQ(terminal->GetResult(), "win");
}

TEST_F(TerminalMinigame, ReopeningAfterACloseForgetsTheDigits) {
    ASSERT_NE(terminal, nullptr);
    WaitOpen();
    Type("41");
    Click("border/close");
    EXPECT_TRUE(RunUntilClosed());
    EXPECT_EQ(terminal->GetResult(), "");
    terminal->Show();
    WaitOpen();
    EXPECT_EQ(terminal->GetEntry(), "");
    EXPECT_EQ(Display(), "000000");
    // Without the two forgotten digits, "8072" and two more is a wrong code.
    Type("807241");
    EXPECT_FALSE(terminal->IsSolved());
    EXPECT_TRUE(MistakePlays());
}

}  // namespace

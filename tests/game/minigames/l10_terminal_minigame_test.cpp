// The button terminal played with clicks: two buttons stay down at most, a third lets the
// earliest up, a click on a selected button lets it up, a wrong pair is answered with an error
// and a red lamp, and the pair 2 and 5 wins in either order.
#include "game/minigames/l10_terminal_minigame.h"

#include <memory>

#include "core/log.h"
#include "game/minigames/support/minigame_harness.h"
#include "game/minigames/support/scene_override.h"
#include "scene/recording_objects.h"
#include "scene/window.h"

namespace {

class L10TerminalMinigame : public MinigameHarness {
protected:
    L10TerminalMinigame() { Sounds().Watch({"click", "error", "victory"}); }

    void OpenTerminal() {
        terminal = dynamic_cast<cL10TerminalMinigame*>(Open("l10_terminal"));
        ASSERT_NE(terminal, nullptr);
        ASSERT_TRUE(RunUntilPlayable());
    }

    void Select(const std::vector<std::string>& names) {
        for (const std::string& name : names) Click("button_" + name);
    }

    // The buttons that are down, by name.
    std::string Down() {
        std::string down;
        for (const char* name : {"0", "1", "2", "3", "4", "5", "6", "7", "in", "number"}) {
            if (!Find(std::string("button_") + name)->IsVisible()) down += std::string(" ") + name;
        }
        return down;
    }

    cL10TerminalMinigame* terminal = nullptr;
};

TEST_F(L10TerminalMinigame, ThePairWinsInEitherOrder) {
    for (const auto& pair : {std::vector<std::string>{"2", "5"}, {"5", "2"}}) {
        SCOPED_TRACE(pair[0]);
        OpenTerminal();
        EXPECT_EQ(Down(), "");
        Select({pair[0]});
        EXPECT_FALSE(terminal->IsSolved());
        Select({pair[1]});
        EXPECT_TRUE(terminal->IsSolved()) << "solved at the second click";
        EXPECT_EQ(Down(), " 2 5");
        RunFor(0.8f);
        EXPECT_FALSE(terminal->IsClosing());
        EXPECT_TRUE(RunUntilClosed(2.0f));
        EXPECT_EQ(terminal->GetResult(), "win");
        // Reopened after the win, nothing is selected and every button is up.
        terminal->Show();
        EXPECT_EQ(terminal->GetOlder(), nullptr);
        EXPECT_EQ(terminal->GetNewer(), nullptr);
        EXPECT_EQ(Down(), "");
        RunFor(0.5f);
        Click("border/close");
        ASSERT_TRUE(RunUntilClosed());
    }
    EXPECT_EQ(Sounds().Count("click"), 4);
    EXPECT_EQ(Sounds().Count("victory"), 0);
}

TEST_F(L10TerminalMinigame, AThirdSelectionDropsTheEarliestAndASelectedButtonComesUp) {
    OpenTerminal();
    Select({"2", "in", "5"});
    EXPECT_FALSE(terminal->IsSolved()) << "2 was let up by the third selection";
    EXPECT_EQ(Down(), " 5 in");
    // A click on a selected button lets it up; clicked again it is the newer selection.
    Select({"in"});
    EXPECT_EQ(Down(), " 5");
    EXPECT_EQ(terminal->GetOlder(), nullptr);
    EXPECT_EQ(terminal->GetNewer(), Find("button_5"));
    Select({"5"});
    EXPECT_EQ(Down(), "");
    Select({"5", "number", "5"});
    EXPECT_EQ(Down(), " number");
    Select({"5"});
    EXPECT_EQ(terminal->GetNewer(), Find("button_5"));
    EXPECT_EQ(terminal->GetOlder(), Find("button_number"));
    EXPECT_FALSE(terminal->IsSolved());
    Select({"2"});
    EXPECT_TRUE(terminal->IsSolved()) << "5 then 2, with the number button dropped";
    EXPECT_EQ(Down(), " 2 5");

    // Reopened after a close, every button is up again.
    terminal->Show();
    ASSERT_TRUE(RunUntilPlayable());
    Select({"2"});
    Click("border/close");
    EXPECT_TRUE(RunUntilClosed());
    EXPECT_EQ(terminal->GetResult(), "");
    terminal->Show();
    EXPECT_EQ(Down(), "");
    EXPECT_EQ(terminal->GetOlder(), nullptr);
}

TEST_F(L10TerminalMinigame, EveryWrongPairIsAnsweredWithAnErrorAndARedLamp) {
    OpenTerminal();
    const auto lampIsRed = [&] { return Find("lamp")->GetTransform().GetColor().b < 0.5f; };
    Select({"2"});
    EXPECT_EQ(Sounds().Count("error"), 0) << "one button is no pair yet";
    EXPECT_FALSE(lampIsRed());
    Select({"3"});
    EXPECT_EQ(Sounds().Count("error"), 1);
    EXPECT_TRUE(terminal->IsWrongPairSelected());
    EXPECT_TRUE(lampIsRed());
    RunFor(1.0f);
    EXPECT_TRUE(lampIsRed()) << "red while the wrong pair is down";
    Select({"in"});
    EXPECT_EQ(Down(), " 3 in");
    EXPECT_EQ(Sounds().Count("error"), 2) << "each new wrong pair is answered";
    Select({"in"});
    EXPECT_FALSE(lampIsRed()) << "a single button down is no wrong pair";
    Select({"5", "2"});
    EXPECT_EQ(Sounds().Count("error"), 3) << "3 and 5";
    EXPECT_TRUE(terminal->IsSolved());
    EXPECT_FALSE(lampIsRed());
}

// A scene without the named buttons: the terminal says so, and its pair still wins.
TEST_F(L10TerminalMinigame, ATerminalWithoutItsNamedButtonsStillOpens) {
    std::string nodes;
    for (int i = 0; i < 8; ++i) {
        nodes += "<geometry name=\"button_" + std::to_string(i) +
                 "\" model=\"l10_key\" local=\"1 0 0 0 1 0 0 0 1 " + std::to_string(150 + 100 * i) +
                 " 400 -30\"/>";
    }
    LogCapture log;
    auto scene = std::make_unique<SceneOverride>("l10_terminal", nodes);
    terminal = dynamic_cast<cL10TerminalMinigame*>(Open("l10_terminal"));
    scene.reset();
    ASSERT_NE(terminal, nullptr);
    EXPECT_EQ(LogCapture::Count("button_in"), 1u);
    EXPECT_EQ(LogCapture::Count("button_number"), 1u);
    RunFor(0.5f);
    ClickAt({512, 650, 0});
    Select({"5", "2"});
    EXPECT_TRUE(terminal->IsSolved());
}

}  // namespace

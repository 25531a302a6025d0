// The two code panels played with clicks on their wheels, through the window between the
// panel's halves: each click rolls a wheel to its next number (1 to 10, round again), the
// panel's code wins a second later, a click outside the window closes the panel, and a panel
// opened again counts what its wheels show.
#include <cmath>
#include <memory>
#include <string>

#include "core/log.h"
#include "game/minigames/code_enter1_minigame.h"
#include "game/minigames/code_enter2_minigame.h"
#include "game/minigames/support/minigame_harness.h"
#include "game/minigames/support/scene_override.h"
#include "scene/recording_objects.h"
#include "scene/window.h"

namespace {

using Values = cCodeWheels::Values;

class CodeEnterMinigame : public MinigameHarness {
protected:
    CodeEnterMinigame() { Sounds().Watch({"roll", "victory"}); }

    template <class Game>
    Game* OpenPanel(const std::string& key) {
        auto* game = dynamic_cast<Game*>(Open(key));
        window = key == "code_enter1" ? "square" : "okno";
        EXPECT_NE(game, nullptr);
        if (game) WaitOpen();
        return game;
    }

    void WaitOpen() {
        EXPECT_TRUE(RunUntilPlayable());
    }

    // Clicks the wheel where it shows through the window, `times` times.
    void Turn(int wheel, int times) {
        const std::string name = "vall_" + std::to_string(wheel);
        for (int i = 0; i < times; ++i) {
            const Vec3 place{ScreenPoint(Find(name)).x, ScreenPoint(Find(window)).y, 0};
            ClickAt(place);
        }
    }

    void TurnBy(const Values& clicks) {
        for (int wheel = 1; wheel <= 3; ++wheel) Turn(wheel, clicks[size_t(wheel - 1)]);
    }

    std::string Shown(int wheel) {
        return Find("vall_" + std::to_string(wheel))->GetMotionController().GetCurrentMotionName();
    }

    // The number a person reads in the window on the wheel: the text of the wheel's strip that
    // stands at the window's middle, "" when none does.
    std::string ReadInWindow(int wheel) {
        const float middle = ScreenPoint(Find(window)).y;
        std::string read;
        for (cSceneObject* number : Find("vall_" + std::to_string(wheel))->GetChildren().GetList()) {
            if (std::abs(ScreenPoint(number).y - middle) < 10.0f) read += ShownText(number);
        }
        return read;
    }

    std::string window;
};

TEST_F(CodeEnterMinigame, EitherPanelOpensOnZerosAndSaysHowToLeaveIt) {
    for (const char* key : {"code_enter1", "code_enter2"}) {
        SCOPED_TRACE(key);
        cMinigame* panel = key == std::string("code_enter1")
                               ? static_cast<cMinigame*>(OpenPanel<cCodeEnter1Minigame>(key))
                               : OpenPanel<cCodeEnter2Minigame>(key);
        ASSERT_NE(panel, nullptr);
        for (int wheel = 1; wheel <= 3; ++wheel) EXPECT_EQ(ReadInWindow(wheel), "0") << wheel;
        Turn(2, 1);
        ASSERT_TRUE(RunUntil([&] { return !panel->IsAnimating(); }));
        EXPECT_EQ(ReadInWindow(2), "1");
        Turn(2, 9);
        ASSERT_TRUE(RunUntil([&] { return !panel->IsAnimating(); }));
        EXPECT_EQ(ReadInWindow(2), "10");

        cSceneObject* wayOut = Find("way_out");
        EXPECT_TRUE(wayOut->IsVisible());
        EXPECT_NE(ShownText(wayOut).find("outside"), std::string::npos) << ShownText(wayOut);
        ClickAt({900, 700, 0});
        EXPECT_TRUE(RunUntilClosed());
    }
}

TEST_F(CodeEnterMinigame, TheFirstPanelWinsASecondAfterItsCode) {
    auto* panel = OpenPanel<cCodeEnter1Minigame>("code_enter1");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetValues(), (Values{-1, -1, -1}));
    // A fresh wheel shows 1 after its first click, and ten more bring it round to 1.
    Turn(1, 1);
    EXPECT_EQ(Shown(1), "hit1");
    EXPECT_EQ(Sounds().Count("roll"), 1);
    Turn(1, 10);
    EXPECT_EQ(Shown(1), "hit1");
    EXPECT_EQ(panel->GetValues(), (Values{1, -1, -1}));
    // A wrong code: 3, 7, 1.
    Turn(1, 2);
    TurnBy({0, 7, 1});
    EXPECT_EQ(panel->GetValues(), (Values{3, 7, 1}));
    RunFor(1.5f);
    EXPECT_FALSE(panel->IsSolved());
    // The last wheel on to 2: the code.
    Turn(3, 1);
    EXPECT_TRUE(panel->IsSolved()) << "solved in the update after the click that completes it";
    RunFor(0.8f);
    EXPECT_FALSE(panel->IsClosing());
    EXPECT_TRUE(RunUntilClosed(1.0f));
    EXPECT_EQ(panel->GetResult(), "win");
    EXPECT_EQ(Sounds().Count("victory"), 0);

    // Opened again, the wheels count what they still show: the code, at once.
    panel->Show();
    WaitOpen();
    EXPECT_EQ(panel->GetValues(), (Values{3, 7, 2}));
    EXPECT_TRUE(panel->IsSolved());
}

TEST_F(CodeEnterMinigame, AClickOutsideTheWindowClosesEitherPanelThoughItHasNoFrame) {
    for (const char* key : {"code_enter1", "code_enter2"}) {
        SCOPED_TRACE(key);
        cMinigame* panel = OpenPanel<cMinigame>(key);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->FindChild("border"), nullptr);
        // On the panel's cover, above the window.
        ClickAt(ScreenPoint(Find(window)) + Vec3(0, -150, 0));
        EXPECT_TRUE(RunUntilClosed(1.0f));
        EXPECT_EQ(panel->GetResult(), "");
    }
}

// Either panel closed one number short of its code and opened again: its wheels show what they
// were turned to and count it, so the one turn left opens it.
TEST_F(CodeEnterMinigame, EitherPanelCountsWhatItsWheelsShowWhenOpenedAgain) {
    struct Case {
        const char* key;
        Values turns;
    };
    for (const Case& c : {Case{"code_enter1", {3, 7, 1}}, Case{"code_enter2", {9, 4, 5}}}) {
        SCOPED_TRACE(c.key);
        cMinigame* panel = OpenPanel<cMinigame>(c.key);
        ASSERT_NE(panel, nullptr);
        TurnBy(c.turns);
        EXPECT_FALSE(panel->IsSolved());
        ClickAt({20, 20, 0});
        ASSERT_TRUE(RunUntilClosed(1.0f));
        EXPECT_EQ(panel->GetResult(), "");

        panel->Show();
        WaitOpen();
        EXPECT_EQ(Shown(3), "hit" + std::to_string(c.turns[2]));
        Turn(3, 1);
        EXPECT_TRUE(panel->IsSolved());
        // The win's banner is seen before the panel goes.
        EXPECT_TRUE(RunUntilClosed(3.0f));
        EXPECT_EQ(panel->GetResult(), "win");
    }
}

// A panel with a fourth wheel: the wheel turns, but the values stay three and the code of the
// first three still wins.
TEST_F(CodeEnterMinigame, AFourthWheelTurnsWithoutCounting) {
    std::string nodes =
        "<geometry name=\"square\" model=\"ce1_window\" local=\"1 0 0 0 1 0 0 0 1 512 384 -50\"/>";
    for (int i = 1; i <= 4; ++i) {
        nodes += "<geometry name=\"vall_" + std::to_string(i) +
                 "\" model=\"code_wheel\" motion=\"m_wheel10\" local=\"1 0 0 0 1 0 0 0 1 " +
                 std::to_string(337 + 70 * i) + " 384 -20\">";
        for (int n = 1; n <= 10; ++n) {
            nodes += "<add_motion name=\"hit" + std::to_string(n) + "\" first=\"" +
                     std::to_string(n - 1) + "\" last=\"" + std::to_string(n) +
                     "\" length=\"0.25\"/>";
        }
        nodes += "</geometry>";
    }
    LogCapture log;
    auto scene = std::make_unique<SceneOverride>("code_enter1", nodes);
    auto* panel = OpenPanel<cCodeEnter1Minigame>("code_enter1");
    scene.reset();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(LogCapture::Count("4 wheels"), 1u);
    Turn(4, 2);
    EXPECT_EQ(Shown(4), "hit2");
    EXPECT_EQ(panel->GetValues(), (Values{-1, -1, -1}));
    TurnBy({3, 7, 2});
    EXPECT_TRUE(panel->IsSolved());
}

// A panel without its window stays open whatever is clicked, and says why.
TEST_F(CodeEnterMinigame, APanelWithoutItsWindowIsNotClosedByClicks) {
    LogCapture log;
    auto scene = std::make_unique<SceneOverride>("code_enter2",
                                                 "<geometry name=\"plate\" model=\"ce2_band\"/>");
    cMinigame* panel = Open("code_enter2");
    scene.reset();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(LogCapture::Count("okno"), 1u);
    RunFor(0.5f);
    ClickAt({20, 20, 0});
    RunFor(0.5f);
    EXPECT_TRUE(panel->IsVisible());
}

}  // namespace

// The keypad box played with presses on its keys: the window shows the digits typed, the
// code wins at its fourth digit, four wrong ones sound an error, stand red for a moment and
// clear, a digit typed meanwhile begins the next try, "P" and "ON" only click, and a held key
// shows its pressed look until the release.
#include "game/minigames/l6_box_minigame.h"

#include <memory>

#include "core/log.h"
#include "game/minigames/support/minigame_harness.h"
#include "game/minigames/support/scene_override.h"
#include "scene/recording_objects.h"
#include "scene/window.h"

namespace {

class L6BoxMinigame : public MinigameHarness {
protected:
    L6BoxMinigame() { Sounds().Watch({"button_click", "error", "victory"}); }

    void OpenBox() { box = dynamic_cast<cL6BoxMinigame*>(Open("l6_box")); }

    void WaitOpen() {
        ASSERT_TRUE(RunUntilPlayable());
    }

    void Type(const std::string& keys) {
        for (char key : keys) Click(std::string("button_") + key);
    }

    std::string Window() {
        std::string shown;
        for (int i = 1; i <= 4; ++i) shown += ShownText(Find("code" + std::to_string(i)));
        return shown;
    }

    cL6BoxMinigame* box = nullptr;
};

TEST_F(L6BoxMinigame, FourWrongDigitsAreAnsweredAndClearedAndTheNextTryKeepsItsDigits) {
    OpenBox();
    ASSERT_NE(box, nullptr);
    WaitOpen();
    EXPECT_EQ(Window(), "    ");
    Type("1234");
    EXPECT_EQ(Window(), "1234");
    EXPECT_EQ(Sounds().Count("button_click"), 4);
    EXPECT_EQ(Sounds().Count("error"), 1) << "a wrong code is answered";
    EXPECT_TRUE(box->IsWrongShown());
    EXPECT_LT(Find("code1")->GetTransform().GetColor().b, 0.5f) << "and stands red";
    ASSERT_TRUE(RunUntil([&] { return Window() == "    "; }, 2.0f)) << "then clears by itself";
    EXPECT_GT(Find("code1")->GetTransform().GetColor().b, 0.99f);

    // A digit typed while a wrong code still shows is the first of the next try.
    Type("5555");
    ASSERT_TRUE(box->IsWrongShown());
    Type("9");
    EXPECT_EQ(Window(), "9   ");
    EXPECT_EQ(Sounds().Count("error"), 2);
    EXPECT_FALSE(box->IsSolved());

    Type("68");
    EXPECT_FALSE(box->IsSolved());
    Type("5");
    EXPECT_TRUE(box->IsSolved()) << "solved at the fourth digit";
    EXPECT_EQ(Window(), "9685");
    RunFor(0.8f);
    EXPECT_FALSE(box->IsClosing());
    EXPECT_TRUE(RunUntilClosed(2.0f));
    EXPECT_EQ(box->GetResult(), "win");
    EXPECT_EQ(Sounds().Count("victory"), 0);

    // Reopened after the win: an empty window, every key up, the code needed again.
    box->Show();
    WaitOpen();
    EXPECT_EQ(Window(), "    ");
    EXPECT_TRUE(Find("button_5")->IsVisible());
    Type("9685");
    EXPECT_TRUE(RunUntilClosed(2.0f));
    EXPECT_EQ(box->GetResult(), "win");
}

TEST_F(L6BoxMinigame, NamedKeysOnlyClickAndAHeldKeyShowsItsPressedLook) {
    OpenBox();
    ASSERT_NE(box, nullptr);
    WaitOpen();
    Type("96");
    for (const char* key : {"p", "on"}) {
        SCOPED_TRACE(key);
        Press(std::string("button_") + key);
        EXPECT_FALSE(Find(std::string("button_") + key)->IsVisible()) << "pressed look shows";
        EXPECT_EQ(box->GetEntered(), "96");
        // Released away from the key, it still comes up.
        MoveTo({900, 100, 0});
        Release();
        EXPECT_TRUE(Find(std::string("button_") + key)->IsVisible());
    }
    EXPECT_EQ(Sounds().Count("button_click"), 4);
    Type("85");
    EXPECT_TRUE(box->IsSolved()) << "the named keys did not break the code";

    // Reopened after a close, the digits typed are forgotten.
    box->Show();
    WaitOpen();
    Type("68");
    Click("border/close");
    EXPECT_TRUE(RunUntilClosed());
    EXPECT_EQ(box->GetResult(), "");
    box->Show();
    WaitOpen();
    EXPECT_EQ(box->GetEntered(), "");
    Type("85");
    EXPECT_FALSE(box->IsSolved());
}

// A scene without "P", "ON" and two of the window's cells: the box says so, clicks on nothing
// where those keys would be, and types and wins on the keys it has.
TEST_F(L6BoxMinigame, ABoxWithoutItsNamedKeysAndCellsStillTypesTheCode) {
    std::string nodes;
    for (int d = 0; d < 10; ++d) {
        nodes += "<geometry name=\"button_" + std::to_string(d) +
                 "\" model=\"l6_key\" local=\"1 0 0 0 1 0 0 0 1 " + std::to_string(150 + 80 * d) +
                 " 400 -30\"/>";
    }
    nodes +=
        "<text name=\"code1\" model=\"frame_48_64\" font_id=\"2\" text=\" \"/>"
        "<text name=\"code2\" model=\"frame_48_64\" font_id=\"2\" text=\" \"/>";
    LogCapture log;
    std::unique_ptr<SceneOverride> scene = std::make_unique<SceneOverride>("l6_box", nodes);
    OpenBox();
    scene.reset();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(LogCapture::Count("button_p"), 1u);
    EXPECT_EQ(LogCapture::Count("button_on"), 1u);
    EXPECT_EQ(LogCapture::Count("display cells"), 1u);
    WaitOpen();
    ClickAt({512, 650, 0});
    EXPECT_EQ(box->GetEntered(), "");
    Type("968");
    EXPECT_EQ(ShownText(Find("code1")) + ShownText(Find("code2")), "96");
    Type("5");
    EXPECT_TRUE(box->IsSolved());
    EXPECT_TRUE(RunUntilClosed(2.0f));
    EXPECT_EQ(box->GetResult(), "win");
}

}  // namespace

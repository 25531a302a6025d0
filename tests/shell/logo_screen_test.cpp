// The start-up chain of logos from the sample game's scenes, under fixed frame times: each logo
// closes by itself, shows the next window as it starts to disappear, and a click after the
// guard time cuts it short.
#include <cmath>

#include "scene/scene_node_desc.h"
#include "scene/window.h"
#include "shell/logo_screen.h"
#include "shell_harness.h"

namespace {

class LogoChain : public ShellHarness {
protected:
    LogoChain()
        : loading(new cWindow("loading", nullptr, true)),
          second(new cLogoScreen("quenbys_logo", loading)),
          first(new cLogoScreen("ovimex_logo", second)) {}

    cWindow* loading;
    cLogoScreen* second;
    cLogoScreen* first;
};

TEST_F(LogoChain, EachLogoShowsTheNextWhenItStartsToDisappear) {
    EXPECT_EQ(second->GetProperty("logo_end"), "false");
    EXPECT_EQ(loading->GetProperty("logo_end"), "false");
    first->Show();
    // appear 0.5 s, working 1.5 s: the disappearance starts at 2 s.
    RunFor(1.9f);
    EXPECT_EQ(first->GetState(), cWindow::kWorking);
    EXPECT_FALSE(second->IsVisible());
    ASSERT_TRUE(RunUntil([&] { return first->GetState() == cWindow::kDisappear; }, 0.3f));
    EXPECT_EQ(second->GetState(), cWindow::kAppear);
    EXPECT_EQ(second->GetProperty("logo_end"), "false");
    ASSERT_TRUE(RunUntil([&] { return !first->IsVisible(); }, 1.0f));
    EXPECT_EQ(second->GetProperty("logo_end"), "true");
    ASSERT_TRUE(RunUntil([&] { return loading->IsVisible(); }, 3.0f));
    ASSERT_TRUE(RunUntil([&] { return !second->IsVisible(); }, 1.0f));
    EXPECT_EQ(loading->GetProperty("logo_end"), "true");
}

TEST_F(LogoChain, ClicksCountOnlyAfterTheGuardTimeAndCutTheLogoShort) {
    first->Show();
    Frame();
    ClickAt(512, 384);
    EXPECT_EQ(first->GetState(), cWindow::kAppear);
    RunFor(0.3f);
    // A click at a fraction f of the 0.5 s appear clip starts the 0.5 s disappear clip at 1 - f;
    // the two frames of the click then run on from there.
    const float appeared = first->GetMotionController().GetMotionTime();
    ClickAt(512, 384);
    EXPECT_EQ(first->GetState(), cWindow::kDisappear);
    EXPECT_TRUE(second->IsVisible());
    EXPECT_NEAR(first->GetMotionController().GetMotionTime(), 0.5f - appeared + 2 * kFrame,
                0.002f);
    // A click while it disappears changes nothing.
    ClickAt(512, 384);
    EXPECT_EQ(first->GetState(), cWindow::kDisappear);
    ASSERT_TRUE(RunUntil([&] { return !first->IsVisible(); }, 0.4f));
}

TEST_F(LogoChain, AClickOnALogoWithNothingPlayingClosesItCleanly) {
    // Only a disappear clip: nothing plays while the logo waits for a click.
    cLogoScreen* bare = new cLogoScreen("no_such_logo", loading);
    auto* picture = new cSceneObject("picture", bare);
    picture->GetMotionController().SetMotion("m_fade");
    picture->GetMotionController().AddClips(
        std::vector<MotionClipDesc>{MotionClipDesc{"disappear", 1, 2, 0.5f, "", false}});
    bare->Show();
    RunFor(0.4f);
    ClickAt(100, 100);
    const float time = bare->GetMotionController().GetMotionTime();
    EXPECT_FALSE(std::isnan(time));
    EXPECT_NEAR(time, 2 * kFrame, 0.002f);
    ASSERT_TRUE(RunUntil([&] { return !bare->IsVisible(); }, 0.6f));
    EXPECT_TRUE(loading->IsVisible());
    EXPECT_EQ(loading->GetProperty("logo_end"), "true");
}

}  // namespace

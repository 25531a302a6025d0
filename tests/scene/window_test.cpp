/*
 * Drives windows through appear, working, disappear, closed and idle by calling Update() with
 * fixed times, and checks when each state is entered. The fixture builds windows whose child panel
 * plays clips from one generated motion, so the clips a test passes in decide how long the states
 * last. Show() and Hide() start the two ends of the cycle and Update() carries it on. Other tests
 * cover the order of modal windows, popups, binding events by path, and sounds.
 */
#include "scene/window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/delegate.h"
#include "format_fixtures.h"
#include "recording_objects.h"
#include "scene/modal_window.h"
#include "scene/motion_keys.h"
#include "scene/motion_resource.h"
#include "scene/popup_window.h"
#include "scene/scene_manager.h"
#include "sound/sound_manager.h"
#include "sound/sound_player.h"
#include "sound/sound_resource.h"

namespace {

// Shared by the tests because the delegate wraps a plain function; a test has to set it to 0
// before counting.
int g_clicks = 0;
void CountClick(cSceneObject*) {
    ++g_clicks;
}

// Counts OnClosed() calls, to show that the hook runs once per closing.
class CountingWindow : public cModalWindow {
public:
    using cModalWindow::cModalWindow;
    void OnClosed() override { ++closed; }
    int closed = 0;
};

// Only alpha changes: it rises from 0 to 1 between times 0 and 1, holds until 2 and falls to 0 at
// 3. Clips cut from these ranges fade in, hold and fade out.
std::string StepsMotion() {
    MotionKeys keys;
    keys.colors = {{1, 1, 1, 0}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 0}};
    keys.times = {0, 1, 2, 3};
    cMemoryStream out;
    WriteMotionKeys(out, keys);
    return BytesOf(out);
}

// A mono 16-bit WAV of 0.1 s at 22050 Hz.
std::string Wav() {
    // Writes the lowest byte first, the order WAV headers use for numbers.
    auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    // 4410 bytes are 2205 samples of two bytes, which at 22050 per second last 0.1 s.
    const std::string samples(4410, '\x10');
    // The RIFF size counts what follows its own field: 36 bytes of headers plus 4410 of samples,
    // 4446 here. The byte rate is 22050 * 2 = 44100.
    return "RIFF" + u32(36 + uint32_t(samples.size())) + "WAVEfmt " + u32(16) +
           Hex("0100 0100") + u32(22050) + u32(44100) + Hex("0200 1000") + "data" +
           u32(uint32_t(samples.size())) + samples;
}

class WindowStates : public ::testing::Test {
protected:
    WindowStates() : manager(SceneManagerWithTypes()) {
        // Added before a test builds anything, so SetMotion("steps") has a motion to find.
        resources.Add<cMotionResource>("steps", StepsMotion());
    }

    // A window below the root whose child "panel" plays "steps" with these clips.
    CountingWindow* Build(const std::vector<MotionClipDesc>& clips) {
        auto* window = new CountingWindow("window", nullptr, true);
        auto* panel = new cSceneObject("panel", window);
        panel->GetMotionController().SetMotion("steps");
        panel->GetMotionController().AddClips(clips);
        return window;
    }

    // Updates in steps of 0.25 s until the window closes; the state entered at each time.
    static std::vector<std::pair<int, float>> Run(cWindow* window, float until) {
        // The list opens with the state at the call, at time 0, so times count from this call and
        // not from Show().
        std::vector<std::pair<int, float>> entered{{window->GetState(), 0.0f}};
        // Multiples of 0.25 are exact in binary floating point, which is why the tests can compare
        // the times for equality. A step records one state at most.
        for (float t = 0.25f; t <= until; t += 0.25f) {
            window->Update(0.25f);
            if (window->GetState() != entered.back().first) entered.push_back({window->GetState(), t});
        }
        return entered;
    }

    // Before the reset, so the windows that the scene manager deletes let go of them first.
    ResourceSet resources;
    SingletonReset reset;
    cSceneManager* manager;
};

// With nothing to wait for, each transition takes a single update, however short.
TEST_F(WindowStates, WindowWithoutClipsOpensAtOnceAndClosesAfterHide) {
    CountingWindow* window = Build({});
    EXPECT_EQ(window->GetParent(), manager->GetRoot());
    EXPECT_FALSE(window->IsVisible());
    window->Show();
    EXPECT_EQ(window->GetState(), cWindow::kAppear);
    EXPECT_TRUE(window->IsVisible());
    EXPECT_TRUE(window->IsSkipDrawOnce());  // drawn only after its first update
    window->Update(0.1f);
    EXPECT_EQ(window->GetState(), cWindow::kWorking);
    EXPECT_FALSE(window->IsSkipDrawOnce());
    // A window without a working clip has no time limit: ten seconds later it is still open.
    window->Update(10);
    EXPECT_EQ(window->GetState(), cWindow::kWorking);
    window->Hide();
    EXPECT_EQ(window->GetState(), cWindow::kDisappear);
    EXPECT_TRUE(window->IsVisible());
    window->Update(0.1f);
    EXPECT_EQ(window->GetState(), cWindow::kClosed);
    EXPECT_FALSE(window->IsVisible());
    EXPECT_EQ(window->closed, 1);
    // Closed lasts for one update only, then the window is idle and can be told apart from one
    // that has just closed.
    window->Update(0.1f);
    EXPECT_EQ(window->GetState(), cWindow::kIdle);
}

TEST_F(WindowStates, FiniteWorkingClipClosesTheWindowByItself) {
    CountingWindow* window = Build({{"appear", 0, 1, 0.5f, "", false},
                                    {"working", 1, 2, 2, "", false},
                                    {"disappear", 2, 3, 0.5f, "", false}});
    window->Show();
    // The clip lengths add up: 0.5 to appear, 2 of working until 2.5, and 0.5 to disappear until
    // 3. Idle follows one step later.
    const std::vector<std::pair<int, float>> expected = {
        {cWindow::kAppear, 0.0f}, {cWindow::kWorking, 0.5f}, {cWindow::kDisappear, 2.5f},
        {cWindow::kClosed, 3.0f}, {cWindow::kIdle, 3.25f}};
    EXPECT_EQ(Run(window, 4), expected);
    EXPECT_EQ(window->closed, 1);
    // The panel faded out with the disappear clip.
    EXPECT_FLOAT_EQ(window->FindChild("panel")->GetTransform().GetColor().a, 0);
}

TEST_F(WindowStates, LoopingWorkingClipKeepsTheWindowOpenUntilHidden) {
    CountingWindow* window = Build({{"appear", 0, 1, 0.5f, "", false},
                                    {"working", 1, 2, 2, "", true},
                                    {"disappear", 2, 3, 0.5f, "", false}});
    window->Show();
    const std::vector<std::pair<int, float>> open = {{cWindow::kAppear, 0.0f},
                                                     {cWindow::kWorking, 0.5f}};
    // The working clip repeats, so Run() finds no further change in 10 s although a single pass
    // takes 2 s.
    EXPECT_EQ(Run(window, 10), open);
    window->Hide();
    // Times start again at the Hide() just before, so the 0.5 s clip ends at 0.5.
    const std::vector<std::pair<int, float>> closing = {
        {cWindow::kDisappear, 0.0f}, {cWindow::kClosed, 0.5f}, {cWindow::kIdle, 0.75f}};
    EXPECT_EQ(Run(window, 2), closing);
}

// A looping clip on another child holds back the end of appear, but not that of disappear.
TEST_F(WindowStates, AppearWaitsForEveryMotionOfTheSubtreeAndDisappearOnlyForItsOwn) {
    CountingWindow* window = Build({{"appear", 0, 1, 0.5f, "", false},
                                    {"disappear", 2, 3, 0.5f, "", false}});
    auto* sparkle = new cSceneObject("sparkle", window);
    sparkle->GetMotionController().SetMotion("steps");
    sparkle->GetMotionController().AddClips({{"idle", 0, 3, 1, "", true}});
    window->Show();
    sparkle->GetMotionController().PlayMotion("idle");
    // Two seconds, four times the length of the appear clip, so only the sparkle can be holding
    // the window back.
    for (int i = 0; i < 8; ++i) window->Update(0.25f);
    EXPECT_EQ(window->GetState(), cWindow::kAppear);
    sparkle->GetMotionController().StopMotion();
    window->Update(0.25f);
    EXPECT_EQ(window->GetState(), cWindow::kWorking);
    // The same loop plays again during the closing; the window must still close when its 0.5 s
    // clip is over.
    sparkle->GetMotionController().PlayMotion("idle");
    window->Hide();
    window->Update(0.5f);
    EXPECT_EQ(window->GetState(), cWindow::kClosed);
}

// The window shown last holds the slot, and hiding it hands the slot back to the one before. This
// happens in Hide() itself, while the window is still visible and fading.
TEST_F(WindowStates, ModalWindowsTakeInputWhileShownAndGiveItUpWhenTheyStartToHide) {
    CountingWindow* first = Build({{"disappear", 2, 3, 0.5f, "", false}});
    CountingWindow* second = Build({{"disappear", 2, 3, 0.5f, "", false}});
    first->Show();
    second->Show();
    EXPECT_EQ(manager->GetModalObject(), second);
    second->Hide();
    EXPECT_EQ(manager->GetModalObject(), first);
    EXPECT_TRUE(second->IsVisible());
    // The clip belongs to the panel, so the window's controller answers for its children too.
    EXPECT_TRUE(second->GetMotionController().IsMotionPlaying("disappear"));
    first->Hide();
    EXPECT_EQ(manager->GetModalObject(), nullptr);
}

// Opened means shown at least once: Hide() does not clear it. Unlike a modal window, a popup
// leaves the modal slot empty.
TEST_F(WindowStates, PopupWindowGoesBelowTheRootAndRemembersItWasOpened) {
    cSceneObject* holder = new cSceneObject("holder", manager->GetRoot());
    cPopupWindow* popup = new cPopupWindow("popup", nullptr);
    cPopupWindow* inside = new cPopupWindow("inside", holder);
    EXPECT_EQ(popup->GetParent(), manager->GetRoot());
    EXPECT_EQ(inside->GetParent(), holder);
    EXPECT_FALSE(popup->IsOpened());
    popup->Show();
    EXPECT_TRUE(popup->IsOpened());
    popup->Hide();
    EXPECT_TRUE(popup->IsOpened());
    EXPECT_EQ(manager->GetModalObject(), nullptr);
}

TEST_F(WindowStates, ConnectEventBindsOnlyAnExistingChild) {
    CountingWindow* window = Build({});
    new cSceneObject("ok", window->FindChild("panel"));
    g_clicks = 0;
    const cSceneObject::EventDelegate delegate = MakeDelegate(&CountClick);
    window->ConnectEvent("panel/ok", "on_click", delegate);
    // The path stops at an existing panel. Binding there instead would make the panel's event
    // below count and give 2.
    window->ConnectEvent("panel/missing", "on_click", delegate);
    window->FindChildByPath("panel/ok")->RaiseEvent("on_click");
    window->FindChild("panel")->RaiseEvent("on_click");
    EXPECT_EQ(g_clicks, 1);
}

TEST_F(WindowStates, ShowAndHideSoundsPlayAndMissingOnesLeaveTheWindowSilent) {
    // The variable is set just around the creation of the sound manager and removed again, so it
    // does not affect tests that run later in the same process.
    setenv("GAME_AUDIO_BACKEND", "manual", 1);
    // With the device's thread stopped, a 0.1 s sound cannot run out between Show() and the
    // checks.
    cSoundManager::CreateInstance()->GetDevice().StopThread();
    unsetenv("GAME_AUDIO_BACKEND");
    RegisterSoundResourceType();
    resources.Add<cSoundResource>("menu_appear", Wav());
    resources.Add<cSoundResource>("menu_close", Wav());
    CountingWindow* window = Build({});
    window->SetShowSound("menu_appear");
    window->SetHideSound("menu_close");
    const cSoundPlayer::Handle appear("menu_appear");
    const cSoundPlayer::Handle close("menu_close");
    window->Show();
    EXPECT_TRUE(cSoundPlayer::Instance()->IsPlaying(appear));
    EXPECT_FALSE(cSoundPlayer::Instance()->IsPlaying(close));
    window->Hide();
    EXPECT_TRUE(cSoundPlayer::Instance()->IsPlaying(close));

    // Capturing starts after the windows with sounds, so the count covers the quiet window's
    // message: one, and the window still opens.
    LogCapture log;
    CountingWindow* quiet = Build({});
    quiet->SetShowSound("no_such_sound");
    quiet->Show();
    EXPECT_EQ(quiet->GetState(), cWindow::kAppear);
    EXPECT_EQ(LogCapture::Count("sound[no_such_sound] not found"), 1u);
    cSoundPlayer::Instance()->StopAll();
}

}  // namespace

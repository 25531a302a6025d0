// The options window over the sample game's "options" scene: showing it puts the configuration
// into the controls, and every control writes its value back, resetting the device only when
// the display really changes.
#include <string>

#include "core/config.h"
#include "scene/cursor_manager.h"
#include "shell/options_menu.h"
#include "shell_harness.h"

namespace {

// The tests set values in the shared configuration, show the window, change its controls through
// their properties and read the configuration back. Display changes are also measured by how often
// the graphics device was reset, counted from a baseline taken in ShowOptions. The fixture starts
// each test windowed at 1024 by 768, so the checkboxes begin from a known state.
std::vector<std::string> g_events;

// The sender is cast without a check, so this handler suits only events whose sender is the window
// itself. It reads the state during the call, which shows how far the window had got when the
// event fired.
void Record(cSceneObject* window) {
    auto* options = static_cast<cWindow*>(window);
    g_events.push_back("close in state " + std::to_string(options->GetState()));
}

class OptionsMenu : public ShellHarness {
protected:
    OptionsMenu() : options(new cOptionsMenu("options")), config(cConfig::Instance()) {
        g_events.clear();
        config->SetValue("video.window", "true");
        config->SetValue("video.width", "1024");
        config->SetValue("video.height", "768");
        Frame();
    }

    // Resets since the window was shown (making the device may count one).
    int Resets() { return Graphics().device().ResetCount() - m_resetsBefore; }
    void ShowOptions() {
        options->Show();
        // Taken after Show, so a reset made by the showing itself is not counted.
        m_resetsBefore = Graphics().device().ResetCount();
    }
    cSceneObject* Control(const char* name) {
        return Child(options, std::string("window_options/") + name);
    }

    cOptionsMenu* options;
    cConfig* config;

private:
    int m_resetsBefore = 0;
};

TEST_F(OptionsMenu, ShowingPutsTheVolumesOnTheSlidersAndWritesThemBack) {
    config->SetValue("sound_volume", "0.5");
    config->SetValue("music_volume", "0.25");
    options->Show();
    EXPECT_EQ(options->GetParent(), Root());
    // The sliders run in percent: 0.5 becomes 50 and 0.25 becomes 25.
    EXPECT_EQ(Control("sound")->GetProperty("cur"), "50");
    EXPECT_EQ(Control("music")->GetProperty("cur"), "25");
    // The value was set as "0.5", so the six decimals show that it has been written back during
    // the showing.
    EXPECT_EQ(config->GetValue("sound_volume"), "0.500000");
    EXPECT_FLOAT_EQ(options->GetTransform().GetWorld()._43, -1000.0f);
    Control("sound")->SetProperty("cur", "30");
    EXPECT_EQ(config->GetValue("sound_volume"), "0.300000");
    // A position past the end is held to full volume: 150 is stored as 1.000000, not 1.500000.
    Control("music")->SetProperty("cur", "150");
    EXPECT_EQ(config->GetValue("music_volume"), "1.000000");
}

TEST_F(OptionsMenu, FullScreenSwitchesBackAndForthWithOneResetEach) {
    ShowOptions();
    EXPECT_EQ(Control("fullscreen")->GetProperty("checked"), "false");
    EXPECT_EQ(Resets(), 0);
    // The checkbox is the inverse of video.window, so checking it stores "false".
    Control("fullscreen")->SetProperty("checked", "true");
    EXPECT_EQ(config->GetValue("video.window"), "false");
    EXPECT_EQ(Resets(), 1);
    Control("fullscreen")->SetProperty("checked", "false");
    EXPECT_EQ(config->GetValue("video.window"), "true");
    EXPECT_EQ(Resets(), 2);
    // Showing again finds the configuration matching: nothing is reset.
    options->Hide();
    // Lets the hide run before the window is shown again.
    RunFor(0.5f);
    options->Show();
    EXPECT_EQ(Resets(), 2);
}

TEST_F(OptionsMenu, LowQualityPicksTheSmallSizeAndTheSystemCursors) {
    ShowOptions();
    EXPECT_EQ(Control("low_quality")->GetProperty("checked"), "false");
    Control("low_quality")->SetProperty("checked", "true");
    EXPECT_EQ(config->GetValue("video.width"), "800");
    EXPECT_EQ(config->GetValue("video.height"), "600");
    // Width and height are two separate values, yet changing both must cost a single reset.
    EXPECT_EQ(Resets(), 1);
    EXPECT_TRUE(cCursorManager::Instance()->IsHardwareMode());
    Control("low_quality")->SetProperty("checked", "false");
    EXPECT_EQ(config->GetValue("video.width"), "1024");
    EXPECT_EQ(config->GetValue("video.height"), "768");
    EXPECT_EQ(Resets(), 2);
    EXPECT_FALSE(cCursorManager::Instance()->IsHardwareMode());
}

TEST_F(OptionsMenu, CloseFiresOnceTheWindowHasStartedToHide) {
    options->SetEvent("close", MakeDelegate(&Record));
    options->Show();
    RunFor(0.5f);
    Click(Control("close"));
    // The number is the window's state at the moment of the call, so a close fired before the hide
    // began would record a different string. The single element also proves that one click fires
    // the event once.
    EXPECT_EQ(g_events, std::vector<std::string>{"close in state 3"});
    ASSERT_TRUE(RunUntil([&] { return !options->IsVisible(); }, 1.0f));
}

}  // namespace

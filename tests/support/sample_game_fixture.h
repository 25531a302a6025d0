// The base of the fixtures that run the sample game without a window: the recording render
// device over the logical screen (1024 x 768), the sample game's services as the game starts
// them (cSampleServices) over a profile folder of the test's own, fixed-length frames
// (cFrameDriver) and input injected as window events. The derived fixtures choose the resource
// groups, the players' profiles, the camera and the coordinates their tests speak in.
//
// Input here is in the logical screen's coordinates, as the window reports them: x 0..1024 to
// the right, y 0..768 downwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "game/support/frame_driver.h"
#include "game/support/sample_services.h"
#include "platform/events.h"
#include "scene/scene_object.h"
#include "support/graphics_fixture.h"
#include "support/temp_dir.h"

namespace testing_support {

class SampleGameFixture : public testing::Test {
protected:
    static constexpr float kFrame = cFrameDriver::kFrame;
    static constexpr int kScreenWidth = 1024;
    static constexpr int kScreenHeight = 768;

    // The setup's profile folder is the fixture's own; `drop` is where frames let the sound
    // player drop the sounds that have ended.
    explicit SampleGameFixture(cSampleServices::Setup setup = {},
                               cFrameDriver::SoundDrop drop = cFrameDriver::SoundDrop::kNever);
    ~SampleGameFixture() override;

    void Frame(float dt = kFrame);
    // Frames until the condition holds; false when it still fails after `seconds` of game time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10.0f);
    void RunFor(float seconds);

    // A mouse event at the screen point, without a frame, happening now (EventTime).
    void SendMouse(platform::EventType type, int x, int y, int button = 0);
    // The time of an event sent now: the game time of the frames so far and the time that
    // passed outside them.
    double EventTime() const { return m_frames.Time() + m_elapsed; }
    // Time passes that no frame counts, as on a slow machine, where a frame takes longer than
    // the longest step of game time the main loop gives it.
    void Elapse(double seconds) { m_elapsed += seconds; }
    // A key event (DirectInput key codes), without a frame.
    static void SendKey(platform::EventType type, int code);
    // The mouse moves to the point; one frame runs.
    void MoveTo(int x, int y);
    // The mouse moves to the point and the button goes down; one frame runs.
    void PressAt(int x, int y, int button = 0);
    // The button goes up at the point, the mouse not moved; one frame runs.
    void ReleaseAt(int x, int y, int button = 0);
    // PressAt, then ReleaseAt the same point.
    void ClickAt(int x, int y, int button = 0);
    // A key going down (one frame) and up again (one frame).
    void PressKey(int code);

    // Makes the player of that name the current one (the profile the game saves into), made
    // first unless there is one.
    void SelectPlayer(const std::string& name = "tester");
    static void SetCheatMode(bool on);

    cSceneObject* Root() const;
    const std::filesystem::path& ProfileFolder() const { return m_profiles.path(); }
    GraphicsFixture& Graphics() { return m_graphics; }
    cFrameDriver& Frames() { return m_frames; }

private:
    cSampleServices::LeftoverSingletons m_singletonsLeft;
    TempDir m_profiles;
    GraphicsFixture m_graphics;
    std::unique_ptr<cSampleServices> m_services;
    cFrameDriver m_frames;
    double m_elapsed = 0.0;
};

// The child at path below object, failing the test when it is missing.
cSceneObject* Child(cSceneObject* object, const std::string& path);
// What a text widget shows (its "text" property cannot be read back), as UTF-8.
std::string ShownText(cSceneObject* object);

}  // namespace testing_support

// The sample game's data, as the game windows see it, without a window: the recording render
// device, the engine's and the game's scene types, the texts and fonts, a player whose progress
// is current, the start-up camera, and frames of fixed length with injected mouse input.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/support/frame_driver.h"
#include "game/support/sample_services.h"
#include "scene/window.h"
#include "support/graphics_fixture.h"
#include "support/temp_dir.h"

class cGameProgress;

class GameWindowTest : public testing::Test {
protected:
    static constexpr float kFrame = cFrameDriver::kFrame;

    GameWindowTest();
    ~GameWindowTest() override;

    void Frame(float dt = kFrame);
    // Frames until the condition holds; false when it still fails after `seconds`.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10.0f);
    void RunFor(float seconds);
    // Moves the mouse to the logical screen point (y downwards) and runs a frame.
    void MoveTo(int x, int y);
    // A left click at the logical screen point (y downwards): a frame with the button down, one
    // with it up.
    void ClickAt(int x, int y);
    // A key press and its release (DirectInput key codes), each followed by a frame.
    void PressKey(int code);

    // A shown stand-in for a page window ("page_rotate", with "rt/target") below the root.
    cWindow* MakePageWindow(const std::string& name);
    // Creates the player and makes it current.
    cGameProgress* SelectPlayer(const std::string& name);
    cSceneObject* Root() const;
    platform::RecordingDevice& Device() { return m_graphics.device(); }

private:
    void SendMouse(int type, int x, int y);

    cSampleServices::LeftoverSingletons m_singletonsLeft;
    testing_support::TempDir m_profiles;
    testing_support::GraphicsFixture m_graphics;
    std::unique_ptr<cSampleServices> m_services;
    cFrameDriver m_frames;
};

// The child at path below object, failing the test when it is missing.
cSceneObject* ChildAt(cSceneObject* object, const std::string& path);
// What a text widget shows, as UTF-8.
std::string TextOf(cSceneObject* object);

// The sample game's shell as the game runs it, without a window: the data builder's output for
// the sample game, the recording render device, the scene manager with the engine's types, the
// texts, a profile manager over a fresh folder, and frames driven with fixed times and injected
// input events.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "game/support/frame_driver.h"
#include "game/support/sample_services.h"
#include "scene/scene_object.h"
#include "support/graphics_fixture.h"
#include "support/temp_dir.h"

// The sample game's services with the splash group, the texts and the fonts, and a profile
// manager of the engine's own profiles writing into profileFolder; the graphics device must
// outlive them.
std::unique_ptr<cSampleServices> LoadSampleGame(const std::filesystem::path& profileFolder);

class ShellHarness : public testing::Test {
protected:
    static constexpr float kFrame = cFrameDriver::kFrame;

    ShellHarness();
    ~ShellHarness() override;

    // One frame: input snapshot, input walk, update walk, cursor.
    void Frame(float dt = kFrame);
    // Frames until the condition holds; false when it still fails after `seconds`.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10.0f);
    void RunFor(float seconds);

    // A key press and its release (DirectInput key codes), each followed by a frame.
    void PressKey(int code);
    // Typed text as the window reports it: the key goes down with its text, then up.
    void Type(int code, const std::string& text);
    // A key going down (with the text it types) or up, without a frame.
    void KeyDown(int code, const std::string& text = "");
    void KeyUp(int code);
    // Letters and digits typed as people type: each key goes down before the one before it is
    // up, and every third is a tap that starts and ends within one frame.
    void TypeQuickly(const std::string& word);
    // A left click at the logical screen point (y downwards).
    void ClickAt(int x, int y);
    // The mouse moves to the logical screen point (y downwards), then a frame runs.
    void MoveTo(int x, int y);
    // What the widget would report for a completed click on it.
    static void Click(cSceneObject* object);

    const std::filesystem::path& ProfileFolder() const { return m_profiles.path(); }
    cSceneObject* Root() const;
    testing_support::GraphicsFixture& Graphics() { return m_graphics; }

private:
    void Send(int type, int key, int button, const std::string& text);

    cSampleServices::LeftoverSingletons m_singletonsLeft;
    testing_support::TempDir m_profiles;
    testing_support::GraphicsFixture m_graphics;
    std::unique_ptr<cSampleServices> m_services;
    cFrameDriver m_frames;
};

// The child at path below object, failing the test when it is missing.
cSceneObject* Child(cSceneObject* object, const std::string& path);
// What a text widget shows (its "text" property cannot be read back), as UTF-8.
std::string ShownText(cSceneObject* object);

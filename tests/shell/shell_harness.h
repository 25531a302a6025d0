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
#include <vector>

#include "core/resources/resource_group.h"
#include "scene/scene_object.h"
#include "support/graphics_fixture.h"
#include "support/temp_dir.h"

// The sample game's folder, made by the build (the demo_data target) and only read by tests.
const std::string& SampleGameFolder();
// Registers every type, loads the groups, the texts and the fonts, and starts a profile
// manager writing into profileFolder; the groups must outlive the scene tree.
std::vector<std::unique_ptr<cResourceGroup>> LoadSampleGame(const std::filesystem::path& profileFolder);
// Frees, in order, what holds resources of the groups: the tree, the cursor manager, the
// profiles, the fonts and the sounds.
void ReleaseSampleGameUsers();
// The game's start-up camera below the scene root: the logical screen, y up, seen from z -1800.
void AddScreenCamera();
// One frame: input snapshot, input walk, update walk, cursor.
void RunFrame(float dt);

class ShellHarness : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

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

    // Destroyed last: every service the graphics fixture does not delete itself.
    struct SingletonsLeft {
        ~SingletonsLeft();
    } m_singletonsLeft;
    testing_support::TempDir m_profiles;
    testing_support::GraphicsFixture m_graphics;
    std::vector<std::unique_ptr<cResourceGroup>> m_groups;
};

// The child at path below object, failing the test when it is missing.
cSceneObject* Child(cSceneObject* object, const std::string& path);
// What a text widget shows (its "text" property cannot be read back), as UTF-8.
std::string ShownText(cSceneObject* object);

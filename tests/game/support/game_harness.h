// The shared fixture of the game-logic tests: the sample game as the data builder makes it,
// loaded over the recording render device, with the engine's and the game's scene types, the
// texts and fonts, the start-up camera over the logical screen and a fresh profile folder.
// Frames run with a fixed 1/60 s and input is injected as window events, so nothing depends on
// timing. Players are game progresses (the game's profile class); the random generator starts
// from seed 1 and the game's process-wide values (Game()) start fresh.
//
// Typical use:
//   class MyTest : public GameHarness {};
//   TEST_F(MyTest, Something) {
//       SelectPlayer();                                // the profile the game saves into
//       auto* menu = ...;                              // build the objects under Root()
//       ClickOn(menu->FindChild("start"));             // press and release over its centre
//       RunUntil([&] { return ...; });
//   }
// Coordinates are those of the game's scenes: x 0..1024 to the right, y 0..768 upwards.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/support/frame_driver.h"
#include "game/support/sample_services.h"
#include "scene/scene_object.h"
#include "support/graphics_fixture.h"
#include "support/temp_dir.h"

namespace game_testing {

class GameHarness : public testing::Test {
protected:
    static constexpr float kFrame = cFrameDriver::kFrame;

    GameHarness();
    ~GameHarness() override;

    // One game frame: finished sounds dropped, input snapshot, input walk, update walk, cursor.
    // The sounds the frame started are still listed afterwards.
    void Frame(float dt = kFrame);
    // Frames until the condition holds; false when it still fails after `seconds` of game time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10.0f);
    void RunFor(float seconds);

    // A key going down (one frame) and up again (one frame); DirectInput key codes.
    void PressKey(int code);
    // The mouse moves to the point; one frame runs.
    void MoveTo(float x, float y);
    // The left button goes down at the point (one frame) and up again (one frame).
    void ClickAt(float x, float y);
    // ClickAt the object's world position.
    void ClickOn(const cSceneObject* object);

    // Creates a player of that name and makes it the current one (the profile the game saves
    // into).
    void SelectPlayer(const std::string& name = "tester");
    void SetCheatMode(bool on);

    cSceneObject* Root() const;
    testing_support::GraphicsFixture& Graphics() { return m_graphics; }

private:
    void SendMouse(int type, float x, float y);

    cSampleServices::LeftoverSingletons m_singletonsLeft;
    testing_support::TempDir m_profiles;
    testing_support::GraphicsFixture m_graphics;
    std::unique_ptr<cSampleServices> m_services;
    // Sounds that have ended go first, so the sounds a frame starts stay listed until the next.
    cFrameDriver m_frames{cFrameDriver::SoundDrop::kFirst};
};

}  // namespace game_testing

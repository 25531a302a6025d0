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

#include <string>

#include "scene/scene_object.h"
#include "support/sample_game_fixture.h"

namespace game_testing {

class GameHarness : public testing_support::SampleGameFixture {
protected:
    // Each frame first drops the sounds that have ended, so the sounds a frame started are
    // still listed after it.
    GameHarness();

    // The game's tests place the mouse where objects stand in the scenes (y upwards), not
    // where the window reports it (y downwards).
    // The mouse moves to the point; one frame runs.
    void MoveTo(float x, float y);
    // The mouse moves to the point and the left button goes down; one frame runs.
    void PressAt(float x, float y);
    // The left button goes up at the point, the mouse not moved; one frame runs.
    void ReleaseAt(float x, float y);
    // The left button goes down at the point (one frame) and up again (one frame).
    void ClickAt(float x, float y);
    // ClickAt the object's world position.
    void ClickOn(const cSceneObject* object);

private:
    static int ScreenY(float y) { return kScreenHeight - int(y); }
};

}  // namespace game_testing

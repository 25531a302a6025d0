// The red a wrong move leaves: up for a second of the game's time from the first frame that
// draws it, however few frames that takes, and off at once when the next move ends it.
#include <gtest/gtest.h>

#include "game/minigames/minigame_hits.h"
#include "scene/scene_object.h"

namespace {

using minigame_hits::cWrongTint;

constexpr Color kOwn{0.8f, 0.6f, 0.6f, 0.6f};

TEST(WrongTint, TheRedStaysASecondFromItsFirstFrameOrUntilTheNextMove) {
    cSceneObject piece("piece", nullptr);
    piece.SetColor(kOwn);
    struct Case {
        const char* what;
        float frame;  // each frame's step of game time
        int framesShown;
    };
    // The main loop steps at most 0.1 s a frame, so a slow machine shows ten frames of red.
    const Case cases[] = {{"a slow machine", 0.1f, 10}, {"a quick one", 0.02f, 50}};
    for (const Case& c : cases) {
        cWrongTint tint;
        tint.Start(&piece);
        // The update of the frame that made the move: nobody has seen the red yet.
        tint.Update(c.frame);
        for (int frame = 1; frame < c.framesShown; ++frame) {
            ASSERT_EQ(tint.Object(), &piece) << c.what << ", frame " << frame;
            EXPECT_EQ(piece.GetTransform().GetColor(), cWrongTint::kRed) << c.what;
            tint.Update(c.frame);
        }
        tint.Update(c.frame * 1.01f);
        EXPECT_EQ(tint.Object(), nullptr) << c.what;
        EXPECT_EQ(piece.GetTransform().GetColor(), kOwn) << c.what;
    }

    cWrongTint tint;
    tint.Start(&piece);
    tint.Update(0.1f);
    tint.Update(0.1f);
    tint.End();
    EXPECT_EQ(tint.Object(), nullptr) << "the next move";
    EXPECT_EQ(piece.GetTransform().GetColor(), kOwn);
}

}  // namespace

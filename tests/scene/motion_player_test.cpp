/*
 * Encodes motion keys in memory, registers them as a named resource, plays them through a scene
 * object's motion controller and compares the object's transform and the player's state with
 * values worked out by hand. The object's local matrix at the moment SetMotion is called becomes
 * the base that the keys act on, so a test places the object first, then sets the motion, adds
 * clips and plays one. One test skips the controller and builds a player straight on the
 * transform, because it looks only at how the base is captured.
 */
#include "scene/motion_player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/resources/resource_manager.h"
#include "format_fixtures.h"
#include "recording_objects.h"
#include "scene/motion_keys.h"
#include "scene/motion_resource.h"
#include "scene/scene_manager.h"

namespace {

// A fade-in: no placement keys, colours (1, 1, 1, 0) and (1, 1, 1, 1) at the times 0 and 1.
const std::string kFadeIn = Hex(
    "00000000 00000000 00000000"
    "02000000"
    "0000803f 0000803f 0000803f 00000000"
    "0000803f 0000803f 0000803f 0000803f"
    "02000000 00000000 0000803f");

// Goes through the same key format that the resource is read from, so every test using it also
// depends on writer and reader agreeing.
std::string Encoded(const MotionKeys& keys) {
    cMemoryStream out;
    WriteMotionKeys(out, keys);
    return BytesOf(out);
}

// Positions 0, 10 and 30 along x at the times 0, 1 and 2.
MotionKeys Track() {
    MotionKeys keys;
    keys.positions = {{0, 0, 0, 0}, {10, 0, 0, 0}, {30, 0, 0, 0}};
    keys.times = {0, 1, 2};
    return keys;
}

class MotionPlayback : public ::testing::Test {
protected:
    MotionPlayback() { SceneManagerWithTypes(); }

    // An object playing `keys` with the given clips.
    cMotionPlayer& Player(const MotionKeys& keys, const std::vector<MotionClipDesc>& clips) {
        // A new name on each call ("m0", "m1" and so on) keeps a second motion in the same test
        // from sharing a resource name with the first.
        const std::string name = "m" + std::to_string(m_count++);
        resources.Add<cMotionResource>(name, Encoded(keys));
        object.GetMotionController().SetMotion(name);
        object.GetMotionController().AddClips(clips);
        // The player belongs to the object's controller and is dereferenced without a null test,
        // so pass keys that can be loaded; the test of unusable motions goes through the
        // controller instead.
        return *object.GetMotionController().GetPlayer();
    }
    float X() const { return object.GetTransform().GetLocal().Translation().x; }

    // Declared first and therefore destroyed last: the object and the resources are gone before
    // the singletons are deleted.
    SingletonReset reset;
    ResourceSet resources;
    cSceneObject object{"object", nullptr};

private:
    int m_count = 0;
};

TEST_F(MotionPlayback, HandWrittenFadeInChangesOnlyTheColour) {
    MotionKeys keys;
    ASSERT_TRUE(ReadMotionKeys(*StreamOf(kFadeIn), keys));
    // Three empty counts take 12 bytes, the colour count 4, two colours of four floats 32, and the
    // time count with its two times 12: 60 in all.
    ASSERT_EQ(kFadeIn.size(), 60u);
    EXPECT_EQ(keys.colors.size(), 2u);
    EXPECT_EQ(keys.times, (std::vector<float>{0, 1}));
    // Writing what was read must give back the same bytes, which ties the writer to the
    // hand-written layout and not just to its own reader.
    EXPECT_EQ(Encoded(keys), kFadeIn);

    Matrix placed = kIdentityMatrix;
    MakeScaleTranslationMatrix(placed, {100, 200, 0}, {2, 2, 2});
    object.GetTransform().SetLocal(placed);
    resources.Add<cMotionResource>("fade_in", kFadeIn);
    object.GetMotionController().SetMotion("fade_in");
    object.GetMotionController().AddClips({{"appear", 0, 1, 0.5f, "", false}});
    object.GetMotionController().PlayMotion("appear");
    // Color lists alpha first while the keys store it last, so the key (1, 1, 1, 0) is expected
    // here as {0, 1, 1, 1}. The first key shows as soon as the clip is played, before any update.
    EXPECT_EQ(object.GetTransform().GetColor(), (Color{0, 1, 1, 1}));
    // The clip spreads key times 0 to 1 over 0.5 s, so 0.25 s is key time 0.5 and alpha is
    // halfway, 0.5.
    object.Update(0.25f);
    EXPECT_EQ(object.GetTransform().GetColor(), (Color{0.5f, 1, 1, 1}));
    EXPECT_EQ(object.GetTransform().GetLocal(), placed);
}

// Times 0, 1, 2 played as a clip over 0..2 that lasts 4 s.
TEST_F(MotionPlayback, ClipTimesAndPosesAtChosenSteps) {
    // One update by dt, then the expected clip time in seconds, x position and playing state.
    struct Step {
        float dt;
        float time;
        float x;
        bool playing;
    };
    struct Case {
        const char* name;
        bool loop;
        // The direction flips after the first update but before its checks, so the first row of
        // such a case still shows forward play.
        bool backwardAfterFirstStep;
        std::vector<Step> steps;
    };
    // Key time k is clip time times 2 / 4. In "loop", 5 s wraps to 1 (k = 0.5, x = 5), and 3.5 s
    // more reaches 4.5, which wraps to 0.5 (k = 0.25, x = 2.5). Without looping, time is held at
    // the end it runs into, 4 or 0, and the player stops there.
    const Case cases[] = {
        // k = 0.5 halfway between the first two keys; the end stops at the last key.
        {"once", false, false, {{1, 1, 5, true}, {4, 4, 30, false}}},
        {"loop", true, false, {{5, 1, 5, true}, {3.5f, 0.5f, 2.5f, true}}},
        // From 0.5 backwards by 1: 4 - 0.5 = 3.5, k = 1.75, three quarters from 10 to 30.
        {"back", true, true, {{0.5f, 0.5f, 2.5f, true}, {1, 3.5f, 25, true}, {2, 1.5f, 7.5f, true}}},
        {"back once", false, true, {{2, 2, 10, true}, {1, 1, 5, true}, {5, 0, 0, false}}},
    };
    for (const Case& c : cases) {
        // Position keys are offsets from where the object stands when its motion is set.
        object.GetTransform().SetLocal(kIdentityMatrix);
        cMotionPlayer& player = Player(Track(), {{c.name, 0, 2, 4, "", c.loop}});
        player.PlayClip(c.name);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            player.Update(step.dt);
            if (i == 0 && c.backwardAfterFirstStep) player.SetForward(false);
            EXPECT_FLOAT_EQ(player.GetTime(), step.time) << c.name << " step " << i;
            EXPECT_FLOAT_EQ(X(), step.x) << c.name << " step " << i;
            EXPECT_EQ(player.IsPlaying(), step.playing) << c.name << " step " << i;
        }
    }
}

TEST_F(MotionPlayback, PlayingAgainRestartsOnlyAClipThatDoesNotLoop) {
    cMotionPlayer& player =
        Player(Track(), {{"spin", 0, 2, 4, "", true}, {"once", 0, 2, 4, "", false}});
    player.PlayClip("spin");
    player.Update(1);
    // Playing the looping clip that is already running leaves its time at 1, while the same
    // request for "once" below starts again from 0.
    player.PlayClip("spin");
    EXPECT_FLOAT_EQ(player.GetTime(), 1);
    player.PlayClip("once");
    player.Update(1);
    player.PlayClip("once");
    EXPECT_FLOAT_EQ(player.GetTime(), 0);
    // An unknown name changes nothing: "once" stays current and keeps playing.
    player.PlayClip("never added");
    EXPECT_EQ(player.GetCurrentName(), "once");
    EXPECT_TRUE(player.IsPlaying());
}

TEST_F(MotionPlayback, SetTimeShowsThePoseAndKeepsAStoppedPlayerStopped) {
    cMotionPlayer& player = Player(Track(), {{"walk", 0, 2, 4, "", false}});
    player.PlayClip("walk");
    player.Stop();
    // 3 s of 4 is key time 1.5, halfway from 10 to 30, so x is 20. The pose is applied by SetTime
    // itself, without an update.
    player.SetTime(3);
    EXPECT_FLOAT_EQ(X(), 20);
    EXPECT_FALSE(player.IsPlaying());
    player.Update(1);
    EXPECT_FLOAT_EQ(X(), 20);
    // Resume goes on from the time that was set: 3 + 0.5 = 3.5 s is key time 1.75, and 10 + 0.75 *
    // 20 = 25.
    player.Resume();
    player.Update(0.5f);
    EXPECT_FLOAT_EQ(X(), 25);
    player.SetTime(9);  // past the end of a clip that does not loop: its end
    EXPECT_FLOAT_EQ(player.GetTime(), 4);
    EXPECT_FLOAT_EQ(X(), 30);
}

TEST_F(MotionPlayback, ClipRangeCutsTheKeys) {
    // The clip covers key times 1 to 2 in 1 s, so it opens on the middle key at x = 10, and 0.5 s
    // later is at key time 1.5, x = 20.
    cMotionPlayer& player = Player(Track(), {{"second half", 1, 2, 1, "", false}});
    player.PlayClip("second half");
    EXPECT_FLOAT_EQ(X(), 10);
    player.Update(0.5f);
    EXPECT_FLOAT_EQ(X(), 20);
}

TEST_F(MotionPlayback, KeysActOnTheCapturedBase) {
    Matrix placed = kIdentityMatrix;
    MakeScaleTranslationMatrix(placed, {100, 200, 0}, {2, 2, 2});
    object.GetTransform().SetLocal(placed);
    MotionKeys turn;
    const float h = std::sqrt(0.5f);
    // Quaternions are stored x, y, z, w: no turn, then a quarter turn about z. Turned that way,
    // the base scale of 2 moves from the diagonal to _12 = 2 and _21 = -2, and the translation
    // stays.
    turn.rotations = {{0, 0, 0, 1}, {0, 0, h, h}};
    turn.times = {0, 1};
    cMotionPlayer& player = Player(turn, {{"turn", 0, 1, 1, "", false}});
    player.PlayClip("turn");
    EXPECT_EQ(object.GetTransform().GetLocal(), placed);
    player.Update(1);
    const Matrix& local = object.GetTransform().GetLocal();
    EXPECT_NEAR(local._11, 0, 1e-5);
    EXPECT_NEAR(local._12, 2, 1e-5);
    EXPECT_NEAR(local._21, -2, 1e-5);
    EXPECT_NEAR(local._22, 0, 1e-5);
    EXPECT_EQ(local.Translation(), (Vec3{100, 200, 0}));

    // Scale keys are added to the base scale; a zero key keeps it.
    object.GetTransform().SetLocal(kIdentityMatrix);
    MotionKeys grow;
    grow.scales = {{0, 0, 0, 0}, {1, 1, 1, 0}};
    grow.times = {0, 1};
    // Setting the second motion captures the base again, now from the identity matrix, so the turn
    // and scale of the first part do not leak in. At the end the y row is 1 + 1 = 2 long.
    cMotionPlayer& grower = Player(grow, {{"grow", 0, 1, 1, "", false}});
    grower.PlayClip("grow");
    EXPECT_EQ(object.GetTransform().GetLocal(), kIdentityMatrix);
    grower.Update(1);
    EXPECT_EQ(object.GetTransform().GetLocal().Row(1), (Vec3{0, 2, 0}));
}

TEST_F(MotionPlayback, ZeroRowGivesAnIdentityBaseWithZeroScaleOnThatAxis) {
    Matrix flat = kIdentityMatrix;
    flat.SetRow(0, {0, 0, 0});
    flat.SetRow(1, {0, 3, 0});
    flat.SetRow(3, {7, 8, 9});
    cMotionPlayer player(&object.GetTransform(), nullptr);
    // The base keeps unit rows and the scale is held apart: (0, 3, 0) becomes (0, 1, 0) with scale
    // 3. A zero row has no direction to normalize, so it takes the identity row with scale 0.
    player.CaptureBase(flat);
    Matrix expected = kIdentityMatrix;
    expected.SetRow(3, {7, 8, 9});
    EXPECT_EQ(player.GetBase(), expected);
    EXPECT_EQ(player.GetBaseScale(), (Vec3{0, 3, 1}));
}

TEST_F(MotionPlayback, ClipsWithoutLengthStopAtTheirEndWithoutNaN) {
    // Turning clip time into key time divides by the clip's length, which is 0 here. Both clips
    // must go straight to their end and stop, even the looping one, and any time set is held at 0.
    cMotionPlayer& player =
        Player(Track(), {{"flash", 0, 2, 0, "", true}, {"blink", 0, 1, 0, "", false}});
    for (const char* name : {"flash", "blink"}) {
        player.PlayClip(name);
        EXPECT_FALSE(player.IsPlaying()) << name;
        player.SetTime(5);
        EXPECT_EQ(player.GetTime(), 0.0f) << name;
        player.Resume();
        player.Update(0.5f);
        EXPECT_FALSE(std::isnan(X())) << name;
    }
    // "blink" was played last and its range ends at key time 1, so x is 10 and not the 30 of the
    // last key.
    EXPECT_FLOAT_EQ(X(), 10);
}

TEST_F(MotionPlayback, MotionsThatCannotPlayAreIgnored) {
    LogCapture log;
    MotionKeys noTimes;
    noTimes.positions = {{50, 0, 0, 0}};
    MotionKeys equalTimes = Track();
    // The last two keys share a time, so the span between them is zero; this motion must still
    // play without dividing by it.
    equalTimes.times = {0, 1, 1};
    struct Case {
        const char* what;
        std::string bytes;
        bool plays;
    };
    // The 40 bytes of "cut short" end inside the second colour, which takes up bytes 32 to 47.
    const Case cases[] = {
        {"no key times", Encoded(noTimes), false},
        {"cut short", kFadeIn.substr(0, 40), false},
        {"count past the end", Hex("ffffffff"), false},
        {"equal key times", Encoded(equalTimes), true},
    };
    for (const Case& c : cases) {
        object.GetTransform().SetLocal(kIdentityMatrix);
        resources.Add<cMotionResource>(c.what, c.bytes);
        object.GetMotionController().SetMotion(c.what);
        object.GetMotionController().AddClips({{"go", 0, 2, 1, "", false}});
        object.GetMotionController().PlayMotion("go");
        object.Update(2);
        EXPECT_EQ(object.GetMotionController().IsCurrentMotion("go"), c.plays) << c.what;
        EXPECT_FALSE(std::isnan(X())) << c.what;
    }
    EXPECT_EQ(LogCapture::Count("is damaged"), 2u);
    // The case before left "go" current, so this also shows that setting a motion that is not
    // found does not keep the old clip.
    object.GetMotionController().SetMotion("missing");
    object.GetMotionController().AddClips({{"go", 0, 2, 1, "", false}});
    object.GetMotionController().PlayMotion("go");
    EXPECT_FALSE(object.GetMotionController().IsCurrentMotion("go"));
    EXPECT_EQ(LogCapture::Count("motion_resource[missing] not found"), 1u);
}

}  // namespace

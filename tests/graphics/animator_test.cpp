// The three animators against values worked out by hand at chosen times.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <utility>

#include "graphics/model/model_controller.h"
#include "graphics/model/skeletal_animator.h"
#include "graphics/model/texture_animator.h"
#include "graphics/vertex_buffer.h"
#include "math_expect.h"
#include "model_fixtures.h"
#include "support/graphics_fixture.h"

namespace {

using namespace model_test;
using testing_support::GraphicsFixture;

// Plays small models through a cModelController, advances them by chosen steps and compares the
// outcome with fixed numbers. A test registers a fixture model, builds an instance from its holder
// and takes the instance's animator; Play picks a clip by name, Update on the instance moves time
// and poses, and the checks then read the frame, the material offsets, the vertices or a bone
// matrix. Options such as SetSpeedByName and SetLoopByName are set before the Play they affect.
// The graphics fixture has to exist first, because posed vertices are read back from the
// instance's own vertex buffer.
AnimationParams Params(const std::string& name, float fadeTime = 0.0f) {
    return AnimationParams{1.0f, name, fadeTime, 0.0f, false};
}

class AnimatorTest : public testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test touches a device that was
    // not created.
    void SetUp() override { ASSERT_TRUE(m_fixture.Create(1024, 768)); }

    // Reads the instance's private vertices, the ones its animator writes, from the buffer's
    // shadow data. The index is not checked here, so it must lie within the model's vertices.
    QuadVertex Vertex(const cModelController& instance, int i) {
        return VertexOf(instance.GetPrivateVertices()->GetDeviceBuffer()->Shadow().Data(), i);
    }

    // gtest builds a new AnimatorTest for each test, and the models and instances are locals of
    // the test body, so they are destroyed before this member.
    GraphicsFixture m_fixture;
};

struct SheetCase {
    const char* name;
    uint32_t frames;
    AnimationRange range;
    float speed;  // per-name duration; negative: none
    float dt;     // one update, or two when `again` is set
    bool again;
    int frame;
    // Expected texture offset of the frame, on a sheet four frames wide: u is the column times
    // 0.25 and v the row times 0.25. Frame 5 is column 1 of row 1, so both are 0.25.
    float u, v;
    bool playing;
    float time;
};

TEST_F(AnimatorTest, SpriteSheetsShowTheFrameOfTheTime) {
    // A range reads as first frame, last frame, duration and loop, and the frame is first + (last
    // - first) * time / duration: 0.5 s of a 1 s pass over 0 to 8 gives 4. Past the end, a range
    // that does not loop stops with its time held at the duration, while a looping one wraps, so
    // 1.25 s becomes 0.25 s and frame 2. A sheet of 6 frames cuts frame 8 down to its last, 5.
    // With zero duration the first frame stays and the time remains 0; only the looping range goes
    // on playing.
    const SheetCase cases[] = {
        {"half way", 16, {0, 8, 1, false}, -1, 0.5f, false, 4, 0, 0.25f, true, 0.5f},
        {"past the end", 16, {0, 8, 1, false}, -1, 2, false, 8, 0, 0.5f, false, 1},
        {"past the end of a short sheet", 6, {0, 8, 1, false}, -1, 2, false, 5, 0.25f, 0.25f,
         false, 1},
        {"looping past the end", 16, {0, 8, 1, true}, -1, 1.25f, false, 2, 0.5f, 0, true, 0.25f},
        {"a pass of 2 s", 16, {0, 8, 1, false}, 2, 1, false, 4, 0, 0.25f, true, 1},
        {"zero duration, looping", 16, {3, 8, 1, true}, 0, 0.3f, true, 3, 0.75f, 0, true, 0},
        {"zero duration", 16, {3, 8, 1, false}, 0, 0.3f, false, 3, 0.75f, 0, false, 0},
    };
    for (const SheetCase& c : cases) {
        RegisteredModel model("sheet", Sheet(c.frames, "walk", c.range));
        cModelController instance(model.Holder());
        auto* animator = dynamic_cast<cTextureAnimator*>(instance.GetAnimator());
        // Fatal, because the rest of the loop body goes through this pointer; the cast gives null
        // if the sheet model got another kind of animator.
        ASSERT_NE(animator, nullptr) << c.name;
        // The "speed" is the length of one pass in seconds, as the GetLength check below shows.
        // Zero is a real setting, so only a negative value leaves the range's own duration in
        // force.
        if (c.speed >= 0) animator->SetSpeedByName("walk", c.speed);
        animator->Play(0, Params("walk"));
        EXPECT_EQ(animator->GetCurrentName(), "walk") << c.name;
        EXPECT_EQ(animator->GetLength(), c.speed >= 0 ? c.speed : c.range.duration) << c.name;
        instance.Update(c.dt);
        if (c.again) instance.Update(c.dt);
        EXPECT_EQ(animator->GetFrame(), c.frame) << c.name;
        // Exact comparison works here because the offsets are multiples of 0.25, which a float
        // holds without rounding.
        EXPECT_EQ(instance.GetMaterials()[0].offsetU, c.u) << c.name;
        EXPECT_EQ(instance.GetMaterials()[0].offsetV, c.v) << c.name;
        EXPECT_EQ(animator->IsPlaying(), c.playing) << c.name;
        EXPECT_EQ(animator->GetTime(), c.time) << c.name;
    }
}

// A sheet of more frames than an int counts, and ranges far outside it, give frames inside
// both (the sanitizer build checks every float cast).
TEST_F(AnimatorTest, AHugeSheetOrRangeGivesAFrameAnIntHolds) {
    // The first sheet has more frames than INT_MAX (2147483647), and its range ends at 4e9. The
    // other two keep a 16-frame sheet but put one or both ends of the range far outside it, where
    // converting the float to an int before limiting it would be undefined behaviour.
    const std::pair<uint32_t, AnimationRange> cases[] = {{3000000000u, {0, 4e9f, 1, false}},
                                                         {16, {-1e30f, 1e30f, 1, false}},
                                                         {16, {1e30f, 1e30f, 1, true}}};
    // Floats just below 2^31 are 128 apart, so 2147483520 (2^31 - 128) is the largest one an int
    // can hold. The 16-frame sheets end at their last frame, 15.
    const int expected[] = {2147483520, 15, 15};
    for (size_t i = 0; i < std::size(cases); ++i) {
        RegisteredModel model("sheet", Sheet(cases[i].first, "walk", cases[i].second));
        cModelController instance(model.Holder());
        auto* animator = dynamic_cast<cTextureAnimator*>(instance.GetAnimator());
        ASSERT_NE(animator, nullptr);
        animator->Play(0, Params("walk"));
        // The first step lands inside the 1 s pass and the second takes the total to 1.25 s, so
        // the frame is computed both part way and after the end or the wrap.
        instance.Update(0.75f);
        instance.Update(0.5f);
        EXPECT_EQ(animator->GetFrame(), expected[i]) << i;
    }
}

TEST_F(AnimatorTest, ASpriteSheetIgnoresUnknownNamesAndSeeksWithinThePass) {
    RegisteredModel model("sheet", Sheet(16, "walk", {0, 8, 1, false}));
    cModelController instance(model.Holder());
    auto* animator = dynamic_cast<cTextureAnimator*>(instance.GetAnimator());
    // The sheet only has "walk". Playing a name it lacks leaves the animator idle with an empty
    // current name, rather than falling back to another range.
    animator->Play(0, Params("run"));
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(animator->GetCurrentName(), "");
    animator->Play(0, Params("walk"));
    // SetTime wraps even though this range does not loop, whereas Update stops such a range at its
    // end. 0.75 of a pass over 8 frames is frame 6.
    animator->SetTime(1.75f);  // wraps to 0.75 of the pass
    EXPECT_EQ(animator->GetFrame(), 6);
    animator->Stop(0);
    instance.Update(0.1f);
    EXPECT_EQ(animator->GetFrame(), 6);
}

TEST_F(AnimatorTest, MorphingBlendsTheCurrentKeyPairIntoTheInstancesVertices) {
    RegisteredModel model("morph", Morph(2, false));
    cModelController instance(model.Holder());
    cAnimator* animator = instance.GetAnimator();
    animator->Play(0, Params("open"));
    EXPECT_EQ(animator->GetCurrentName(), "open");
    EXPECT_EQ(animator->GetLength(), 2.0f);
    instance.Update(0.5f);  // key time 0.5: half way from key 0 to key 1
    // Vertex 2 has x = 50 in key 0 and 100 in key 1, so half way between them it stands at 75.
    QuadVertex right = Vertex(instance, 2);
    EXPECT_FLOAT_EQ(right.x, 75);
    EXPECT_FLOAT_EQ(right.y, 50);
    EXPECT_FLOAT_EQ(right.u, 1.5f);
    EXPECT_FLOAT_EQ(right.v, 0);  // two floats written; the key's third value is not
    EXPECT_FLOAT_EQ(Vertex(instance, 0).v, 1);
    // The animator's own vertex data and the instance's device buffer must hold the same pose.
    EXPECT_EQ(VertexOf(animator->GetVertexData(), 2).x, right.x);
    // The time would reach 3.5 s, but it is held at the 2 s length, so the pose is exactly that of
    // the last key.
    instance.Update(3);  // past the end of a range that does not loop
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(animator->GetTime(), 2.0f);
    EXPECT_FLOAT_EQ(Vertex(instance, 2).x, 150);
    animator->SetTime(1.5f);  // poses without starting
    EXPECT_FLOAT_EQ(Vertex(instance, 3).x, 125);
    EXPECT_FALSE(animator->IsPlaying());
}

TEST_F(AnimatorTest, PlayingTheCurrentLoopingMorphAgainKeepsItRunning) {
    RegisteredModel model("morph", Morph(2, true));
    cModelController instance(model.Holder());
    cAnimator* animator = instance.GetAnimator();
    animator->Play(0, Params("open"));
    instance.Update(0.5f);
    // Play on the looping clip that is already running must not rewind it, so a caller may ask for
    // the same clip repeatedly without a visible jump.
    animator->Play(0, Params("open"));
    EXPECT_EQ(animator->GetTime(), 0.5f);
    instance.Update(2.0f);  // wraps to 0.5
    EXPECT_FLOAT_EQ(animator->GetTime(), 0.5f);
    EXPECT_FLOAT_EQ(Vertex(instance, 2).x, 75);
    animator->Stop(0);
    // Once stopped, the same clip does start over. No Update comes before the checks, so Play
    // itself has to write the first key's pose, x = 50, in place of the 75 left from before.
    animator->Play(0, Params("open"));
    EXPECT_EQ(animator->GetTime(), 0.0f);
    EXPECT_FLOAT_EQ(Vertex(instance, 2).x, 50);
}

TEST_F(AnimatorTest, AZeroMorphDurationHoldsTheFirstKey) {
    RegisteredModel model("morph", Morph(2, true));
    cModelController instance(model.Holder());
    cAnimator* animator = instance.GetAnimator();
    // With a pass of no length there is nothing to wrap or divide by, so a looping clip must stay
    // at time 0 through repeated updates and keep the pose of key 0.
    animator->SetSpeedByName("open", 0);
    animator->Play(0, Params("open"));
    instance.Update(0.1f);
    instance.Update(0.1f);
    EXPECT_EQ(animator->GetTime(), 0.0f);
    EXPECT_FLOAT_EQ(Vertex(instance, 2).x, 50);
}

// The strip's expected vertices at 45 degrees and scale 1.5 (half way through "wave").
void ExpectHalfWave(const std::function<QuadVertex(int)>& vertex) {
    // Vertices 0 and 1 follow the root alone, so they are scaled by 1.5 and not turned: x goes
    // from -100 to -150. The tolerance covers the four decimals the expected values are rounded
    // to.
    ExpectVecNear({vertex(0).x, vertex(0).y, vertex(0).z}, {-150, 0, 0}, 1e-3f);
    ExpectVecNear({vertex(1).x, vertex(1).y, vertex(1).z}, {-150, 15, 0}, 1e-3f);
    // Vertex 2 is shared equally by both bones. From (0, 10) the root alone gives (0, 15) and the
    // turned bone (-10.6066, 10.6066); their average is (-5.3033, 12.8033).
    ExpectVecNear({vertex(2).x, vertex(2).y, vertex(2).z}, {-5.3033f, 12.8033f, 0}, 1e-3f);
    // Vertex 4 follows the turned bone alone: (100, 10) turned by 45 degrees is (63.640, 77.782),
    // and 1.5 times that is (95.459, 116.673).
    ExpectVecNear({vertex(4).x, vertex(4).y, vertex(4).z}, {95.4594f, 116.6726f, 0}, 1e-3f);
    ExpectVecNear({vertex(5).x, vertex(5).y, vertex(5).z}, {106.0660f, 106.0660f, 0}, 1e-3f);
}

TEST_F(AnimatorTest, SkeletalSetsPoseScaleAndRotationAndSkinTheInfluencedVertices) {
    RegisteredModel model("strip", SkinnedStrip());
    cModelController instance(model.Holder());
    auto* animator = dynamic_cast<cSkeletalAnimator*>(instance.GetAnimator());
    ASSERT_NE(animator, nullptr);
    animator->Play(0, Params("wave"));
    EXPECT_EQ(animator->GetCurrentName(), "wave");
    EXPECT_EQ(animator->GetLength(), 1.0f);
    instance.Update(0.5f);
    ExpectHalfWave([&](int i) { return Vertex(instance, i); });
    // The root's scale goes from 1 to 2 over the pass, so half way it is 1.5.
    EXPECT_EQ(animator->GetBoneMatrix("root")._11, 1.5f);
    // Comparing addresses shows that a name without a bone yields a reference to the shared
    // identity matrix itself, not to a temporary or a copy.
    EXPECT_EQ(&animator->GetBoneMatrix("elbow"), &kIdentityMatrix);
    instance.Update(1.0f);  // every set wraps: 1.5 s is 0.5 s into the second pass
    ExpectHalfWave([&](int i) { return Vertex(instance, i); });
}

TEST_F(AnimatorTest, SkeletalTracksStopFadeAndIgnoreWhatIsOutOfRange) {
    RegisteredModel model("strip", SkinnedStrip());
    cModelController instance(model.Holder());
    cAnimator* animator = instance.GetAnimator();
    // Track 8 is past the last track and "flap" names no set. Both calls must be ignored, and the
    // queries on track 8 must answer false and 0 instead of reading outside the tracks.
    animator->Play(8, Params("wave"));
    animator->Play(0, Params("flap"));
    EXPECT_FALSE(animator->IsTrackPlaying(0));
    EXPECT_FALSE(animator->IsTrackPlaying(8));
    EXPECT_EQ(animator->GetTrackSpeed(8), 0.0f);
    animator->SetSpeedByName("wave", 2);
    // The second argument is the fade time: a later Stop lets the track run on for 0.5 s before it
    // ends.
    animator->Play(0, Params("wave", 0.5f));
    EXPECT_TRUE(animator->IsTrackPlaying(0));
    EXPECT_EQ(animator->GetTrackSpeed(0), 2.0f);
    instance.Update(0.5f);
    // Stop only begins the fade. The track stays active and its time keeps moving, so 0.25 s later
    // it still counts as playing.
    animator->Stop(0);
    instance.Update(0.25f);
    animator->Play(0, Params("wave"));  // fading out: not restarted
    EXPECT_TRUE(animator->IsTrackPlaying(0));
    instance.Update(0.25f);  // 1 s into a 2 s pass, and the fade is over
    EXPECT_FALSE(animator->IsTrackPlaying(0));
    // The updates add up to 0.5 + 0.25 + 0.25 = 1 s, half of the 2 s pass. Had the second Play
    // restarted the set, it would be only 0.25 s in and show another pose. The last pose also
    // stays in the vertices after the track has ended.
    ExpectHalfWave([&](int i) { return Vertex(instance, i); });
}

TEST_F(AnimatorTest, AZeroSkeletalDurationHoldsTheFirstKey) {
    RegisteredModel model("strip", SkinnedStrip());
    cModelController instance(model.Holder());
    cAnimator* animator = instance.GetAnimator();
    animator->SetSpeedByName("wave", 0);
    animator->Play(0, Params("wave"));
    instance.Update(0.3f);
    instance.Update(0.3f);
    // Vertex 4 keeps its unposed place, (100, 10), since the first key neither scales nor turns
    // it. A division by the zero length would show up here as a value that is not a number.
    const QuadVertex tip = Vertex(instance, 4);
    EXPECT_EQ(tip.x, 100.0f);
    EXPECT_EQ(tip.y, 10.0f);
}

TEST_F(AnimatorTest, ASkeletalSetStartsAtTheFirstKeyAtOrAfterItsStart) {
    ModelData data = SkinnedStrip();
    data.keyTimes = {0, 1, 2};
    data.tracks[0].scales = {{1, 1, 1}, {3, 3, 3}, {5, 5, 5}};
    // Three key times need three rotations, so the last one is repeated; the scales above already
    // have three.
    data.tracks[1].rotations.push_back(data.tracks[1].rotations[1]);
    // The set runs from 0.5 to 2, and 0.5 falls between two keys. Playing begins at the next key,
    // time 1, not at a blend of the first two.
    data.animationSets["late"] = SkeletonAnimationDesc{"late", 0.5f, 2};
    // A frame whose bone index is the bone count drives no bone.
    data.frames.push_back(ModelFrameDesc{"loose", 2, {}});
    RegisteredModel model("strip", data);
    cModelController instance(model.Holder());
    cAnimator* animator = instance.GetAnimator();
    animator->SetSpeedByName("late", 2);
    animator->Play(0, Params("late"));
    // An update of zero length poses without moving time, which exposes the starting key: scale 3,
    // where a blend at 0.5 would give 2.
    instance.Update(0.0f);
    EXPECT_EQ(animator->GetBoneMatrix("root")._11, 3.0f);
    // One second of a 2 s pass is half way from key time 1 to 2, so the scale is half way from 3
    // to 5. Counting from 0.5 instead would give key time 1.25 and scale 3.5.
    instance.Update(1.0f);  // key time 1.5
    EXPECT_EQ(animator->GetBoneMatrix("root")._11, 4.0f);
}

// Windows wait for a clip by asking whether it plays by name: a skeletal set answers yes for
// one pass, or until it is stopped when it loops, and not at all when it is not on a track.
TEST_F(AnimatorTest, ASkeletalSetCountsAsPlayingForOnePassUnlessItLoops) {
    ModelData data = SkinnedStrip();
    data.animationSets["disappear"] = SkeletonAnimationDesc{"disappear", 0, 1};
    data.animationSets["working"] = SkeletonAnimationDesc{"working", 0, 1};
    RegisteredModel model("strip", data);
    cModelController instance(model.Holder());
    cAnimator* animator = instance.GetAnimator();
    EXPECT_FALSE(animator->IsPlaying("disappear"));
    animator->Play(0, Params("disappear"));
    EXPECT_TRUE(animator->IsPlaying("disappear"));
    EXPECT_FALSE(animator->IsPlaying("working"));
    instance.Update(0.5f);
    EXPECT_TRUE(animator->IsPlaying("disappear"));
    EXPECT_TRUE(animator->IsPlaying());
    // The time now equals the 1 s length exactly, and that already counts as the end of the pass.
    instance.Update(0.5f);
    EXPECT_FALSE(animator->IsPlaying("disappear")) << "its one pass is over";
    EXPECT_FALSE(animator->IsPlaying());
    // Having finished and being off the track are separate states: the name query turns false
    // after one pass, but the track stays active until it is stopped.
    EXPECT_TRUE(animator->IsTrackPlaying(0)) << "the track still poses";

    animator->SetLoopByName("working", true);
    // Track 1 runs beside the finished set on track 0, so IsPlaying without a name must turn true
    // again because of this one set.
    animator->Play(1, Params("working"));
    instance.Update(2.5f);
    EXPECT_TRUE(animator->IsPlaying("working"));
    EXPECT_TRUE(animator->IsPlaying());
    animator->Stop(1);
    // No time passes between the stop and the checks, so the looping set must end because of Stop
    // and not because a pass ran out.
    instance.Update(0.0f);
    EXPECT_FALSE(animator->IsPlaying("working"));
    EXPECT_FALSE(animator->IsPlaying());
}

// Tracks bind to the first frame of their name depth first, in child order; a track naming no
// frame binds nothing; and every set shares the one list of bindings.
TEST_F(AnimatorTest, SkeletalTracksBindOnceToTheFirstFrameOfTheirName) {
    ModelData data = SkinnedStrip();
    // A second frame with a name already used by a child frame. Its bone index, 2, equals the bone
    // count, so binding to it instead would leave the real bone unmoved.
    data.frames.push_back(ModelFrameDesc{"tip_frame", 2, {}});
    data.tracks.push_back(SkeletonTrack{"nowhere", {{1, 1, 1}, {2, 2, 2}}, {}, {}});
    data.animationSets["still"] = SkeletonAnimationDesc{"still", 0, 0};
    RegisteredModel model("strip", data);
    cModelController instance(model.Holder());
    auto* animator = dynamic_cast<cSkeletalAnimator*>(instance.GetAnimator());
    ASSERT_NE(animator, nullptr);
    const cSkeletalAnimationSet* wave = animator->FindSet("wave");
    const cSkeletalAnimationSet* still = animator->FindSet("still");
    ASSERT_TRUE(wave && still);
    // The same address, not just equal contents: the sets refer to a single list.
    EXPECT_EQ(&wave->GetBindings(), &still->GetBindings());
    // One binding each for the strip's own two tracks; "nowhere" matches no frame and adds none.
    ASSERT_EQ(wave->GetBindings().size(), 2u);
    EXPECT_EQ(wave->GetBindings()[1].frame->boneIndex, 1u) << "the child comes first";
    animator->Play(0, Params("wave"));
    instance.Update(0.5f);
    ExpectHalfWave([&](int i) { return Vertex(instance, i); });
}

// A crafted file with as many frames, tracks and sets as it can hold in a few hundred
// kilobytes: the instances bind each track once, whatever the number of sets.
TEST_F(AnimatorTest, AModelWithThousandsOfSetsAndTracksInstancesWithOneBindingPerTrack) {
    // With a list per set, 3000 sets of 3000 tracks would take about nine million bindings for
    // each instance; the shared list needs 3002.
    constexpr int kCount = 3000;
    ModelData data = SkinnedStrip();
    for (int i = 0; i < kCount; ++i) {
        const std::string name = "f" + std::to_string(i);
        data.frames.push_back(ModelFrameDesc{name, 2, {}});
        data.tracks.push_back(SkeletonTrack{name, {{1, 1, 1}, {2, 2, 2}}, {}, {}});
        data.animationSets["s" + std::to_string(i)] =
            SkeletonAnimationDesc{"s" + std::to_string(i), 0, 1};
    }
    RegisteredModel model("crowd", data);
    cModelController first(model.Holder());
    // Copied from the first instance, so the checks below cover cloning as well as building from
    // the model.
    cModelController second(first);
    for (const cModelController* instance : {&first, &second}) {
        auto* animator = dynamic_cast<const cSkeletalAnimator*>(instance->GetAnimator());
        ASSERT_NE(animator, nullptr);
        const cSkeletalAnimationSet* last = animator->FindSet("s" + std::to_string(kCount - 1));
        ASSERT_NE(last, nullptr);
        // The added tracks plus the strip's own two.
        EXPECT_EQ(last->GetBindings().size(), size_t(kCount) + 2);
        EXPECT_EQ(&last->GetBindings(), &animator->FindSet("wave")->GetBindings());
    }
}

TEST_F(AnimatorTest, ACloneAnimatesOnItsOwnAfterTheSourceIsGone) {
    RegisteredModel model("strip", SkinnedStrip());
    // Held by pointer so that it can be destroyed while the clone lives on.
    auto source = std::make_unique<cModelController>(model.Holder());
    source->GetAnimator()->Play(0, Params("wave"));
    source->Update(0.25f);
    cModelController clone(*source);
    // From here on, a pointer the clone still kept into the source's animator, frames or vertices
    // would dangle.
    source.reset();
    EXPECT_FALSE(clone.GetAnimator()->IsTrackPlaying(0));  // clones start without tracks
    clone.GetAnimator()->Play(0, Params("wave"));
    // The clone starts at time 0, so 0.5 s gives the half-way pose; carrying over the source's
    // 0.25 s would give the pose at 0.75 s.
    clone.Update(0.5f);
    ExpectHalfWave([&](int i) { return Vertex(clone, i); });
}

}  // namespace

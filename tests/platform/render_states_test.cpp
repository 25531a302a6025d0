/*
 * Checks the block that holds the draw states: its defaults, the values it refuses, the pipeline
 * key made from it and the dirty bits that tell what has to be applied again. Setters store a
 * value and mark its group dirty, ClearDirty removes the marks, and Key condenses the states that
 * shape the shader program. Every test builds its own blocks, so none depends on another. Where
 * dirty bits are compared, they are cleared first.
 */
#include "platform/render_states.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(RenderStateBlock, DefaultsAreTheClassicOnes) {
    RenderStateBlock block;
    EXPECT_EQ(block.Get(RenderState::ZEnable), 1u);
    EXPECT_EQ(block.Get(RenderState::ZFunc), kCmpLessEqual);
    EXPECT_EQ(block.Get(RenderState::CullMode), kCullCcw);
    EXPECT_EQ(block.Get(RenderState::AlphaBlendEnable), 0u);
    EXPECT_EQ(block.Get(RenderState::TextureFactor), 0xffffffffu);
    EXPECT_EQ(block.Get(0, StageState::ColorOp), kTopModulate);
    // Colour is modulated by default, but alpha comes from the first argument alone.
    EXPECT_EQ(block.Get(0, StageState::AlphaOp), kTopSelectArg1);
    // Starts at 1 because stage 0 is the one stage that is on by default. Each later stage is off,
    // yet already points at the texture set of its own number.
    for (int stage = 1; stage < kMaxStages; ++stage) {
        EXPECT_EQ(block.Get(stage, StageState::ColorOp), kTopDisable);
        EXPECT_EQ(block.Get(stage, StageState::TexCoordIndex), static_cast<uint32_t>(stage));
        EXPECT_EQ(block.Get(stage, SamplerState::AddressU), kAddressWrap);
        EXPECT_EQ(block.Get(stage, SamplerState::MipFilter), kFilterNone);
    }
    const float* world = block.Transform(TransformType::World);
    EXPECT_EQ(world[0], 1.0f);
    EXPECT_EQ(world[1], 0.0f);
    EXPECT_EQ(world[15], 1.0f);
}

TEST(RenderStateBlock, BadIndicesAndValuesAreIgnored) {
    RenderStateBlock block;
    // A refused call returns false and leaves the stored value alone, as the last two checks
    // confirm. Stage and sampler numbers are checked as well as values.
    EXPECT_FALSE(block.SetStageState(8, StageState::ColorOp, kTopModulate));
    EXPECT_FALSE(block.SetStageState(-1, StageState::ColorOp, kTopModulate));
    EXPECT_FALSE(block.SetStageState(0, StageState::ColorOp, 99));
    EXPECT_FALSE(block.SetStageState(0, StageState::ColorArg1, 9));
    EXPECT_FALSE(block.SetSamplerState(8, SamplerState::MinFilter, kFilterLinear));
    EXPECT_FALSE(block.SetRenderState(RenderState::CullMode, 0));
    // 16 is the bit of plane 4, which SetClipPlane below refuses as well.
    EXPECT_FALSE(block.SetRenderState(RenderState::ClipPlaneEnable, 16));
    const float plane[4] = {1, 0, 0, 0};
    EXPECT_FALSE(block.SetClipPlane(4, plane));
    EXPECT_EQ(block.Get(0, StageState::ColorOp), kTopModulate);
    EXPECT_EQ(block.Get(RenderState::CullMode), kCullCcw);
}

TEST(PipelineKey, EqualPipelinesShareAKeyAndOpsChangeIt) {
    RenderStateBlock a, b;
    EXPECT_EQ(a.Key(), b.Key());
    EXPECT_EQ(a.Key().ActiveStages(), 1);

    // States of stages after the first disabled one do not matter.
    b.SetStageState(3, StageState::ColorArg1, kTaDiffuse);
    EXPECT_EQ(a.Key(), b.Key());

    // Stage 0 is active, so a change of its argument must give another key, unlike the change to
    // stage 3 above.
    b.SetStageState(0, StageState::ColorArg2, kTaTFactor);
    EXPECT_NE(a.Key(), b.Key());
    EXPECT_EQ(b.Key().Stage(0, StageState::ColorArg2), kTaTFactor);

    // Stages count up to the first disabled one: with stage 1 on and stage 2 still off, two are
    // active.
    a.SetStageState(1, StageState::ColorOp, kTopSelectArg1);
    EXPECT_EQ(a.Key().ActiveStages(), 2);
    EXPECT_EQ(a.Key().Stage(1, StageState::TexCoordIndex), 1u);

    // Blending and depth are not part of the program.
    RenderStateBlock c;
    c.SetRenderState(RenderState::AlphaBlendEnable, 1);
    c.SetRenderState(RenderState::ZEnable, 0);
    EXPECT_EQ(c.Key(), RenderStateBlock().Key());
    // The alpha test does belong to the program: core OpenGL 3.3 has no fixed alpha test, so the
    // shader has to discard the pixels itself.
    c.SetRenderState(RenderState::AlphaTestEnable, 1);
    EXPECT_NE(c.Key(), RenderStateBlock().Key());
}

TEST(RenderStateBlock, ResetRestoresDefaultsAndMarksEverythingDirty) {
    RenderStateBlock block;
    block.ClearDirty(kDirtyAll);
    block.SetRenderState(RenderState::ZEnable, 0);
    // The braces turn the enumerator into the unsigned type that Dirty returns, so both sides
    // compare alike.
    EXPECT_EQ(block.Dirty(), uint32_t{kDirtyFixedStates});
    block.SetStageState(2, StageState::ColorOp, kTopModulate);
    block.ResetToDefaults();
    EXPECT_EQ(block.Get(RenderState::ZEnable), 1u);
    EXPECT_EQ(block.Get(2, StageState::ColorOp), kTopDisable);
    // Everything is marked, including states that already held their default.
    EXPECT_EQ(block.Dirty(), uint32_t{kDirtyAll});
}

// Setting a state to the value it holds leaves nothing to apply, so per-draw callers cost
// nothing; each kind of matrix has its own bit, so a new world matrix alone is told apart.
TEST(RenderStateBlock, OnlyChangesMarkStatesDirty) {
    RenderStateBlock block;
    block.Key();
    block.ClearDirty(kDirtyAll);
    // These three write the defaults back, so no bit may appear.
    block.SetRenderState(RenderState::ZEnable, 1);
    block.SetStageState(0, StageState::ColorOp, kTopModulate);
    block.SetSamplerState(0, SamplerState::MinFilter, kFilterPoint);
    EXPECT_EQ(block.Dirty(), 0u);
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const float moved[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 0, 1};
    const struct {
        TransformType type;
        uint32_t bit;
    } cases[] = {{TransformType::World, kDirtyWorld},
                 {TransformType::View, kDirtyTransforms},
                 {TransformType::Projection, kDirtyTransforms},
                 {TextureTransform(3), kDirtyTextureMatrices}};
    // Each kind goes through three steps: its default identity marks nothing, a new matrix marks
    // exactly its own bit, and the same matrix again marks nothing. View and projection share a
    // bit. The matrices stay moved afterwards, which is harmless because each row uses a different
    // kind.
    for (const auto& c : cases) {
        block.ClearDirty(kDirtyAll);
        block.SetTransform(c.type, identity);
        EXPECT_EQ(block.Dirty(), 0u) << static_cast<int>(c.type);
        block.SetTransform(c.type, moved);
        EXPECT_EQ(block.Dirty(), c.bit) << static_cast<int>(c.type);
        block.ClearDirty(kDirtyAll);
        block.SetTransform(c.type, moved);
        EXPECT_EQ(block.Dirty(), 0u) << static_cast<int>(c.type);
    }
}

}  // namespace

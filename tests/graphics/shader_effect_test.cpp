// Shader effects on the recording device: the file format, the pass loop, parameters that an
// effect does or does not name, shared copies, unusable effects and the resource type.
#include <gtest/gtest.h>

#include <functional>

#include "core/resources/resource_manager.h"
#include "effect_fixtures.h"
#include "graphics/effect_file.h"
#include "graphics/shader_effect.h"
#include "graphics/shader_resource.h"
#include "graphics/texture.h"
#include "graphics/texture_stages.h"
#include "image_fixtures.h"
#include "support/graphics_fixture.h"

namespace {

using effect_fixtures::Bytes;
using effect_fixtures::EffectFile;
using platform::EffectParameter;

// The parser is tested on bare text first, then cShaderEffect on a device that logs its calls.
// Effects are built from a list of fragment bodies, one per pass, and driven through NextPass,
// which begins the effect, steps through its passes and ends it. Results are read in two places:
// the device's call log, cleared just before the step under test, and the values held by the
// device effect.
const char* const kTint = "o_color = texture(g_Texture0, v_tc) * g_Color.yzwx;";

TEST(EffectFile, ReadsThePassesOfTheFirstTechniqueWithTheirSourcesAsWritten) {
    std::vector<platform::EffectPassSource> passes;
    std::string error;
    ASSERT_TRUE(ParseEffectFile(Bytes(EffectFile({"o_color = vec4(1);", kTint})), passes, error))
        << error;
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_NE(passes[0].vertex.find("g_WorldViewProj * vec4"), std::string::npos);
    EXPECT_NE(passes[1].fragment.find(kTint), std::string::npos);
}

TEST(EffectFile, RefusesFilesWithoutACompletePass) {
    const std::string noFragment =
        "<effect><technique><pass><vertex>void main() {}</vertex></pass></technique></effect>";
    // The four texts fail one level deeper each time: no XML, no technique, no pass, and a pass
    // without a fragment shader. Each has to give a message and leave the list of passes empty.
    for (const std::string& text :
         {std::string("not xml <"), std::string("<effect/>"),
          std::string("<effect><technique/></effect>"), noFragment}) {
        std::vector<platform::EffectPassSource> passes;
        std::string error;
        EXPECT_FALSE(ParseEffectFile(Bytes(text), passes, error)) << text;
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(passes.empty());
    }
}

class ShaderEffectTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterGraphicsResourceTypes();
        ASSERT_TRUE(fixture.Create(800, 600));
    }
    testing_support::GraphicsFixture fixture;
};

TEST_F(ShaderEffectTest, TwoPassesGiveTrueTrueFalseAndTheNextDrawBeginsAgain) {
    cShaderEffect effect(Bytes(EffectFile({"o_color = vec4(1);", kTint})));
    ASSERT_TRUE(effect.IsUsable());
    Matrix world = kIdentityMatrix;
    // _41 is the first value of the fourth row, so it turns up at index 12 of the flat matrix read
    // below.
    world._41 = 7.0f;
    fixture.graphics().SetWorldMatrix(world);
    auto& device = fixture.device();
    // Clearing after the world matrix is set leaves only the effect's own calls in the log.
    device.ClearCalls();
    EXPECT_TRUE(effect.NextPass());
    EXPECT_EQ(effect.GetDeviceEffect()->Matrix(EffectParameter::World)[12], 7.0f);
    EXPECT_TRUE(effect.NextPass());
    // The third call asks for pass 2, gets none, ends the effect and returns false. That also
    // resets the loop, so the call after it begins the effect anew at pass 0.
    EXPECT_FALSE(effect.NextPass());
    EXPECT_TRUE(effect.NextPass());
    EXPECT_EQ(device.CallTexts(),
              (std::vector<std::string>{"BeginEffect() = 2", "BeginEffectPass(0)",
                                        "BeginEffectPass(1)", "BeginEffectPass(2) none",
                                        "EndEffect()", "BeginEffect() = 2",
                                        "BeginEffectPass(0)"}));
}

TEST_F(ShaderEffectTest, DrawsBetweenPassesRunThePassAndStageStatesAfterTheEnd) {
    cShaderEffect effect(Bytes(EffectFile({kTint})));
    auto& device = fixture.device();
    // Three vertices of 24 bytes, just enough for the one triangle drawn below; the stream's
    // stride has to be the same 24.
    auto buffer = device.CreateVertexBuffer(3 * 24, 0, 0x142, platform::Pool::Managed);
    device.SetStreamSource(buffer, 0, 24);
    device.SetFVF(0x142);
    device.ClearCalls();
    while (effect.NextPass()) device.DrawPrimitive(platform::PrimitiveType::TriangleList, 0, 1);
    // The loop above drew once, in pass 0, and its last NextPass ended the effect. This draw must
    // therefore be logged without a pass.
    device.DrawPrimitive(platform::PrimitiveType::TriangleList, 0, 1);
    EXPECT_EQ(device.CallsStartingWith("Draw"),
              (std::vector<std::string>{"DrawPrimitive(0, 1) effect pass 0", "DrawPrimitive(0, 1)"}));
}

TEST_F(ShaderEffectTest, OnlyParametersTheEffectNamesAreFed) {
    cShaderEffect plain(Bytes(EffectFile({"o_color = vec4(1);"})));
    EXPECT_FALSE(plain.HasParameter(EffectParameter::Color));
    plain.SetColor(Color{1, 1, 1, 1});
    // The colour was dropped because the effect doesn't name it, so the stored value is still
    // zero.
    EXPECT_EQ(plain.GetDeviceEffect()->Color()[0], 0.0f);

    cShaderEffect tint(Bytes(EffectFile({kTint})));
    EXPECT_TRUE(tint.HasParameter(EffectParameter::Color));
    EXPECT_TRUE(tint.HasParameter(EffectParameter::Texture0));
    EXPECT_FALSE(tint.HasParameter(EffectParameter::Texture1));
    EXPECT_FALSE(tint.HasParameter(EffectParameter::World));
    // Color lists alpha first, and the device effect keeps that order. The .yzwx in kTint turns
    // these values into red 0.25, green 0.75, blue 1 and alpha 0.5 for the shader.
    tint.SetColor(Color{0.5f, 0.25f, 0.75f, 1.0f});
    const float* argb = tint.GetDeviceEffect()->Color();
    EXPECT_EQ((std::vector<float>{argb[0], argb[1], argb[2], argb[3]}),
              (std::vector<float>{0.5f, 0.25f, 0.75f, 1.0f}));
}

TEST_F(ShaderEffectTest, CopiesShareOneEffectAndItsValues) {
    cShaderEffect original(Bytes(EffectFile({kTint})));
    cShaderEffect copy(original);
    cShaderEffect assigned(Bytes(EffectFile({"o_color = vec4(0);"})));
    // Assignment replaces the effect that assigned was built with, so all three objects now refer
    // to the original's.
    assigned = original;
    const cTexture texture(image_fixtures::Png(image_fixtures::Solid(100, 60, ~0u)), 0, true);
    // Set through one copy and read through another, which works only if the texture and its
    // matrix live in the shared effect.
    copy.SetStageTexture(0, &texture, texture.MatrixWithOffset(0.5f, 0.25f));
    const auto& shared = *assigned.GetDeviceEffect();
    EXPECT_EQ(shared.Texture(0), texture.GetDeviceTexture());
    EXPECT_FLOAT_EQ(shared.Matrix(EffectParameter::TextureOffset0)[8], 0.5f);  // _31
    copy.SetStageTexture(0, nullptr);
    EXPECT_EQ(shared.Texture(0), nullptr);
    // The reference makes this a self-assignment that compilers don't warn about. The shared
    // effect has to survive it.
    cShaderEffect& self = assigned;
    assigned = self;
    EXPECT_EQ(assigned.GetDeviceEffect(), original.GetDeviceEffect());
}

TEST_F(ShaderEffectTest, ARenderTargetNamedByAnEffectDoesNotHoldUpAReset) {
    cShaderEffect effect(Bytes(EffectFile({kTint})));
    std::unique_ptr<cTexture> target(cTexture::CreateScreenTarget());
    effect.SetStageTexture(0, target.get());
    DisplaySettings settings;
    settings.width = 1024;
    settings.height = 768;
    settings.windowed = true;
    // The reset must succeed while the effect still has the target set. The target follows the
    // screen, so its width goes from the fixture's 800 to 1024.
    ASSERT_TRUE(fixture.graphics().Reset(settings));
    EXPECT_EQ(target->GetDesc().width, 1024);
}

TEST_F(ShaderEffectTest, AnEffectThatDoesNotParseDrawsNothingAndFailsNothing) {
    cShaderEffect broken(Bytes("<effect><technique/></effect>"));
    EXPECT_FALSE(broken.IsUsable());
    fixture.device().ClearCalls();
    // False on the very first call means a drawing loop over NextPass runs zero times. The setters
    // below must also accept their values without a device call.
    EXPECT_FALSE(broken.NextPass());
    broken.SetColor(Color{1, 1, 1, 1});
    broken.SetStageTexture(0, nullptr);
    EXPECT_TRUE(fixture.device().Calls().empty());
}

TEST_F(ShaderEffectTest, ShaderResourcesLoadFxFilesAndUnknownNamesGiveNone) {
    ResourceSource source;
    // No data is needed, since only the type chosen for the extension is checked.
    source.SetStream(nullptr);
    std::unique_ptr<cResource> resource(cResourceManager::Instance()->CreateResourceByExtension(
        "fx", "tint", source));
    EXPECT_STREQ(resource->GetTypeName(), "shader");
    EXPECT_EQ(GetShader("no_such_shader"), nullptr);
}

TEST_F(ShaderEffectTest, MaterialStagesTakeTheOffsetAndEmptyStagesReadWhite) {
    cTexture texture(image_fixtures::Png(image_fixtures::Solid(4, 4, ~0u)), 0, true);
    fixture.graphics().BeginFrame();
    // Leaves a texture on stage 4, beyond the two stages applied below. ApplyTextureStages has to
    // clear it, which is the third call expected; stages 2 and 3 were never set and stay out of
    // the log.
    cTexture(image_fixtures::Png(image_fixtures::Solid(4, 4, ~0u)), 0, true).Apply(4);
    auto& device = fixture.device();
    device.ClearCalls();
    ApplyTextureStages({nullptr, &texture}, TextureOffset{0.5f, 0.0f});
    EXPECT_EQ(device.CallsStartingWith("SetTexture("),
              (std::vector<std::string>{"SetTexture(0, null)", "SetTexture(1, texture)",
                                        "SetTexture(4, null)"}));
    EXPECT_FLOAT_EQ(device.States().Transform(platform::TextureTransform(1))[8], 0.5f);  // _31
    // The offset went into the matrix given to the device; the texture's own matrix, which other
    // users share, is unchanged.
    EXPECT_EQ(texture.GetMatrix()._31, 0.0f);

    cShaderEffect effect(Bytes(EffectFile({kTint})));
    ApplyTextureStagesToEffect(&effect, {&texture}, TextureOffset{0.5f, 0.25f});
    // Indices 8 and 9 are _31 and _32, the x and y parts of the offset.
    EXPECT_FLOAT_EQ(effect.GetDeviceEffect()->Matrix(EffectParameter::TextureOffset0)[8], 0.5f);
    EXPECT_FLOAT_EQ(effect.GetDeviceEffect()->Matrix(EffectParameter::TextureOffset0)[9], 0.25f);
}

}  // namespace

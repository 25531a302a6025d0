// Draws through shader effects on the OpenGL device, beside draws with the stage states: the
// samplers an effect's textures are read through, and the program each draw runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gl_device_fixture.h"

namespace {

using namespace platform;
using namespace gl_device_fixture;
using testing_support::QuadVertices;

const char kVertex[] =
    "#version 330 core\n"
    "layout(location = 0) in vec3 a_position;\n"
    "layout(location = 3) in vec2 a_tc0;\n"
    "uniform mat4 g_WorldViewProj;\n"
    "out vec2 v_tc;\n"
    "void main() {\n"
    "    gl_Position = g_WorldViewProj * vec4(a_position, 1.0);\n"
    "    v_tc = a_tc0;\n"
    "}\n";

std::string Fragment(const std::string& body) {
    return "#version 330 core\nin vec2 v_tc;\nuniform sampler2D g_Texture0;\n"
           "out vec4 o_color;\nvoid main() { " +
           body + " }\n";
}

class GlDeviceEffectTest : public GlDeviceTest {
protected:
    std::shared_ptr<DeviceEffect> Effect(const std::vector<std::string>& fragmentBodies) {
        std::vector<EffectPassSource> passes;
        for (const std::string& body : fragmentBodies) passes.push_back({kVertex, Fragment(body)});
        auto effect = device().CreateEffect(std::move(passes));
        float projection[16];
        testing_support::PixelProjection(kWidth, kHeight, projection);
        effect->SetMatrix(EffectParameter::WorldViewProj, projection);
        return effect;
    }

    // Draws the rectangle once through each pass of the effect.
    void DrawThrough(const std::shared_ptr<DeviceEffect>& effect,
                     const std::vector<testing_support::ColorVertex>& vertices) {
        const int passes = device().BeginEffect(effect);
        ASSERT_GT(passes, 0);
        for (int pass = 0; pass < passes; ++pass) {
            ASSERT_TRUE(device().BeginEffectPass(pass));
            Draw(vertices);
        }
        device().EndEffect();
    }
};

// Red and blue texels stretched over the whole width: point filtering shows red on the left
// half, linear filtering a mix there.
TEST_F(GlDeviceEffectTest, EffectTexturesAreReadWithTheSamplerFilters) {
    auto redBlue = Texture(2, 1, {0xffff0000, 0xff0000ff});
    const auto quad = QuadVertices(0, 0, 64, 48, 0.5f, 0xffffffff);
    const struct {
        const char* name;
        bool linearBefore;  // a fixed-function draw with linear filtering comes first
    } cases[] = {{"first draw of the device", false}, {"after a linear draw", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        device().SetTexture(0, redBlue);
        if (c.linearBefore) {
            device().SetSamplerState(0, SamplerState::MagFilter, kFilterLinear);
            device().SetSamplerState(0, SamplerState::MinFilter, kFilterLinear);
            Draw(QuadVertices(0, 0, 8, 8, 0.5f, 0xffffffff));
            device().SetSamplerState(0, SamplerState::MagFilter, kFilterPoint);
            device().SetSamplerState(0, SamplerState::MinFilter, kFilterPoint);
        }
        device().Clear(kClearTarget | kClearZBuffer, 0xff000000, 1.0f, 0);
        auto effect = Effect({"o_color = texture(g_Texture0, v_tc);"});
        effect->SetTexture(0, redBlue);
        DrawThrough(effect, quad);
        ExpectRgb(20, 24, 0xff0000);
        ExpectRgb(44, 24, 0x0000ff);
    }
}

// An effect is compiled at its first BeginEffect, which binds its programs. When its first
// pass then draws nothing, the next draw with the stage states must still run its own program.
TEST_F(GlDeviceEffectTest, DrawsAfterAnEffectThatDrewNothingRunTheirOwnProgram) {
    const auto red = QuadVertices(0, 0, 64, 48, 0.5f, 0xffff0000);
    const auto stream = VertexBuffer(red);
    const struct {
        const char* name;
        std::vector<std::string> passes;
        void (*pass)(RenderDevice& device);
    } cases[] = {
        {"no draw", {"o_color = vec4(0.0, 0.0, 1.0, 1.0);"}, [](RenderDevice&) {}},
        {"a draw of no triangles",
         {"o_color = vec4(0.0, 0.0, 1.0, 1.0);"},
         [](RenderDevice& device) { device.DrawPrimitive(PrimitiveType::TriangleList, 0, 0); }},
        {"a draw refused by validation",
         {"o_color = vec4(0.0, 0.0, 1.0, 1.0);"},
         [](RenderDevice& device) { device.DrawPrimitive(PrimitiveType::TriangleList, 6, 2); }},
        {"a later pass that does not compile",
         {"o_color = vec4(0.0, 0.0, 1.0, 1.0);", "o_color = vec4(1.0) +;"},
         [](RenderDevice&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        device().SetRenderState(RenderState::ZEnable, 0);
        device().SetStreamSource(stream, 0, sizeof(testing_support::ColorVertex));
        device().SetFVF(0x142);
        device().Clear(kClearTarget, 0xff000000, 1.0f, 0);
        ASSERT_EQ(device().DrawPrimitive(PrimitiveType::TriangleList, 0, 2), RenderResult::Ok);
        device().Clear(kClearTarget, 0xff000000, 1.0f, 0);
        auto effect = Effect(c.passes);
        if (device().BeginEffect(effect) > 0) {
            ASSERT_TRUE(device().BeginEffectPass(0));
            c.pass(device());
            device().EndEffect();
        }
        ASSERT_EQ(device().DrawPrimitive(PrimitiveType::TriangleList, 0, 2), RenderResult::Ok);
        ExpectRgb(32, 24, 0xff0000);
    }
}

}  // namespace

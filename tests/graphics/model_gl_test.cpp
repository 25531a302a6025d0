// A textured quad model drawn through the OpenGL backend under SDL's offscreen driver: the
// picture's corners land where the model's coordinates put them, the colour modulates the
// texture, and a texture offset wraps the picture across the quad.
#include <gtest/gtest.h>

#include "core/config.h"
#include "graphics/graphics.h"
#include "graphics/support/hidden_window.h"
#include "graphics/model/model_controller.h"
#include "graphics/texture_resource.h"
#include "image_fixtures.h"
#include "model_fixtures.h"
#include "platform/platform_factory.h"
#include "platform/support/gl_support.h"
#include "support/gl_test_window.h"

namespace {

using namespace model_test;
using testing_support::ColorNear;

// The logical screen with y growing upwards, depth 0..1.
Matrix ScreenProjection() {
    Matrix m = kIdentityMatrix;
    m._11 = 2.0f / 1024;
    m._22 = 2.0f / 768;
    m._41 = -1;
    m._42 = -1;
    return m;
}

// Draws the instance centred on the screen and reads the given pixels (from the top left).
std::vector<uint32_t> DrawAndRead(cGraphics& graphics, cModelController& instance,
                                  const Color& color, const std::vector<std::pair<int, int>>& at) {
    platform::RenderDevice& device = *graphics.GetDevice();
    graphics.BeginFrame();
    const Matrix projection = ScreenProjection();
    device.SetTransform(platform::TransformType::Projection, &projection._11);
    Matrix world;
    MakeTranslationMatrix(world, Vec3(512, 384, 0.5f));
    graphics.SetWorldMatrix(world);
    instance.Render(color);
    std::vector<uint32_t> pixels;
    for (const auto& [x, y] : at) {
        std::vector<uint32_t> one;
        EXPECT_TRUE(platform::gl::ReadRenderTargetPixels(device, x, y, 1, 1, one));
        pixels.push_back(one.empty() ? 0 : one[0]);
    }
    device.EndScene();
    device.Present();
    return pixels;
}

void ExpectColors(const std::vector<uint32_t>& actual, const std::vector<uint32_t>& expected,
                  const char* what) {
    for (size_t i = 0; i < expected.size(); ++i) {
        std::string why;
        EXPECT_TRUE(ColorNear(actual[i] | 0xff000000u, expected[i], 3, &why))
            << what << " pixel " << i << ": " << why;
    }
}

TEST(ModelOnGl, TexturedQuadShowsThePictureModulatedByTheColour) {
    cHiddenWindow window(1024, 768);
    if (!window.IsOpen()) GTEST_SKIP() << "no OpenGL window here";
    cGraphics* graphics = cGraphics::CreateInstance();
    graphics->SetRenderSystem(platform::CreateRenderSystem({4096, 4096}));
    graphics->SetWindow(&window);
    DisplaySettings settings;
    settings.width = 1024;
    settings.height = 768;
    settings.windowed = true;
    ASSERT_TRUE(graphics->Create(settings));
    {
        // Red, green / blue, half-transparent white (blended over black): the quadrants'
        // centres sample one texel each.
        RegisteredResource<cResourceTexture> texture(
            "corners", image_fixtures::Png(image_fixtures::Quad2x2()));
        RegisteredModel model("corners_quad", Quad(200, 200, "corners"));
        cModelController instance(model.Holder());
        // Top left, top right, bottom left of the quad (rows 284..484 from the top), outside.
        const std::vector<std::pair<int, int>> at = {{462, 334}, {562, 334}, {462, 434}, {300, 384}};
        ExpectColors(DrawAndRead(*graphics, instance, Color{1, 1, 1, 1}, at),
                     {0xffff0000, 0xff00ff00, 0xff0000ff, 0xff000000}, "white");
        ExpectColors(DrawAndRead(*graphics, instance, Color{1, 0.5f, 1, 0}, at),
                     {0xff800000, 0xff00ff00, 0xff000000, 0xff000000}, "tinted");
        instance.SetTextureOffset(0.5f, 0);
        ExpectColors(DrawAndRead(*graphics, instance, Color{1, 1, 1, 1}, at),
                     {0xff00ff00, 0xffff0000, 0xff808080, 0xff000000}, "offset");
    }
    delete graphics;
    delete cConfig::InstancePointer();
}

}  // namespace

// A textured quad model drawn through the OpenGL backend under SDL's offscreen driver: the
// picture's corners land where the model's coordinates put them, the colour modulates the
// texture, and a texture offset wraps the picture across the quad.
#include "gl_graphics_test.h"
#include "graphics/model/model_controller.h"
#include "graphics/texture_resource.h"
#include "image_fixtures.h"
#include "model_fixtures.h"
#include "support/gl_test_window.h"

namespace {

using namespace model_test;
using testing_support::ColorNear;

class ModelOnGl : public GlGraphicsTest {
protected:
    // Draws the instance centred on the logical screen (y up) over black and reads the given
    // pixels (from the top left).
    std::vector<uint32_t> DrawAndRead(cModelController& instance, const Color& color,
                                      const std::vector<std::pair<int, int>>& at) {
        graphics->Clear(0xff000000);
        Matrix projection = kIdentityMatrix;
        projection._11 = 2.0f / 1024;
        projection._22 = 2.0f / 768;
        projection._41 = -1;
        projection._42 = -1;
        Device().SetTransform(platform::TransformType::Projection, &projection._11);
        Matrix world;
        MakeTranslationMatrix(world, Vec3(512, 384, 0.5f));
        graphics->SetWorldMatrix(world);
        instance.Render(color);
        std::vector<uint32_t> pixels;
        for (const auto& [x, y] : at) pixels.push_back(Pixel(x, y));
        return pixels;
    }
};

void ExpectColors(const std::vector<uint32_t>& actual, const std::vector<uint32_t>& expected,
                  const char* what) {
    for (size_t i = 0; i < expected.size(); ++i) {
        std::string why;
        EXPECT_TRUE(ColorNear(actual[i] | 0xff000000u, expected[i], 3, &why))
            << what << " pixel " << i << ": " << why;
    }
}

TEST_F(ModelOnGl, TexturedQuadShowsThePictureModulatedByTheColour) {
    // Red, green / blue, half-transparent white (blended over black): the quadrants' centres
    // sample one texel each.
    RegisteredResource<cResourceTexture> texture(
        "corners", image_fixtures::Png(image_fixtures::Quad2x2()));
    RegisteredModel model("corners_quad", Quad(200, 200, "corners"));
    cModelController instance(model.Holder());
    // Top left, top right, bottom left of the quad (rows 284..484 from the top), outside.
    const std::vector<std::pair<int, int>> at = {{462, 334}, {562, 334}, {462, 434}, {300, 384}};
    ExpectColors(DrawAndRead(instance, Color{1, 1, 1, 1}, at),
                 {0xffff0000, 0xff00ff00, 0xff0000ff, 0xff000000}, "white");
    ExpectColors(DrawAndRead(instance, Color{1, 0.5f, 1, 0}, at),
                 {0xff800000, 0xff00ff00, 0xff000000, 0xff000000}, "tinted");
    instance.SetTextureOffset(0.5f, 0);
    ExpectColors(DrawAndRead(instance, Color{1, 1, 1, 1}, at),
                 {0xff00ff00, 0xffff0000, 0xff808080, 0xff000000}, "offset");
}

}  // namespace

// A few particles drawn through the OpenGL backend under SDL's offscreen driver: each quad
// lands where its system stands, in its key colour, blended by the key's alpha, and nothing
// is drawn around it.
#include <memory>

#include "gl_graphics_test.h"
#include "graphics/camera.h"
#include "graphics/particles/particle_system.h"
#include "particle_fixtures.h"
#include "support/gl_test_window.h"

namespace {

using ParticlesOnGl = GlGraphicsTest;

struct Spot {
    float x, y;
    Color colour;
    uint32_t expected;  // 0xRRGGBB over black
};

TEST_F(ParticlesOnGl, QuadsShowTheirKeyColourWhereTheirSystemsStand) {
    const Spot spots[] = {
        {200, 150, {1, 1, 0, 0}, 0xff0000},
        {512, 384, {1, 0, 1, 0}, 0x00ff00},
        {800, 600, {0.5f, 0, 0, 1}, 0x00007f},
    };
    // The game's screen camera: y upwards, standing at z -1800 and looking along +z.
    cCamera camera;
    camera.SetOrtho(0, 0, 1024, 768, 1, 4000);
    Matrix stand;
    MakeTranslationMatrix(stand, {0, 0, -1800});
    camera.SetView(stand);
    camera.Apply(*graphics);
    std::vector<ParticleDefinition> definitions;
    definitions.reserve(3);
    std::vector<std::unique_ptr<cParticleSystem>> systems;
    for (const Spot& spot : spots) {
        ParticleDefinition& d = definitions.emplace_back(particle_test::Steady(1, 10, 10, true));
        d.size = 40;
        d.keys = {{0, spot.colour}, {1, spot.colour}};
        auto& system = systems.emplace_back(std::make_unique<cParticleSystem>(d));
        Matrix placement;
        MakeTranslationMatrix(placement, {spot.x, spot.y, 0});
        system->SetWorldMatrix(placement);
        system->Play("main");
        system->Update(1.0f);
        ASSERT_EQ(system->GetParticles().size(), 1u);
    }
    graphics->Clear(0xff000000);
    for (const auto& system : systems) system->Render();
    for (const Spot& spot : spots) {
        // Pixels count rows from the top.
        const int x = static_cast<int>(spot.x), y = 768 - static_cast<int>(spot.y);
        std::string why;
        EXPECT_TRUE(testing_support::ColorNear(Pixel(x, y) | 0xff000000u,
                                               spot.expected | 0xff000000u, 2, &why))
            << x << "," << y << ": " << why;
        EXPECT_TRUE(testing_support::ColorNear(Pixel(x + 15, y - 15) | 0xff000000u,
                                               spot.expected | 0xff000000u, 2, &why))
            << "inside the corner: " << why;
        EXPECT_EQ(Pixel(x + 25, y) & 0xffffff, 0u) << "beside " << x << "," << y;
        EXPECT_EQ(Pixel(x, y - 25) & 0xffffff, 0u) << "above " << x << "," << y;
    }
}

}  // namespace

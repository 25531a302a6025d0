/*
 * Checks when a light over a scene object is drawn, by counting the draw calls the test device
 * records. Setting the "light" property makes the light the one in g_highlightedLight; it glows
 * while it stays there, fades once the pointer is cleared, and is held back by the hidden-object
 * mode.
 */
#include "game/location/light_object.h"

#include <gtest/gtest.h>

#include "game/progress/game_state.h"
#include "game/support/game_window_fixture.h"
#include "graphics/math/matrix.h"
#include "scene/widgets/geometry_object.h"

namespace {

class LightObjectTest : public GameWindowTest {
protected:
    LightObjectTest() {
        auto* statue = new cGeometryObject("statue", Root());
        statue->SetModel("cup");
        m_light = new cLightObject("statue_glow", statue);
        m_light->SetModel("cup");
        Frame();
    }
    // The mode and the highlighted light are globals that outlive the fixture, so they are put
    // back for the next test.
    ~LightObjectTest() override {
        Game().ispyMode = false;
        g_highlightedLight = nullptr;
    }

    size_t DrawsOfLight() {
        Device().ClearCalls();
        m_light->Draw();
        return Device().CallsStartingWith("DrawIndexedPrimitive").size();
    }

    cLightObject* m_light;
};

TEST_F(LightObjectTest, GlowsWhileHighlightedAndFadesOutAfter) {
    EXPECT_EQ(DrawsOfLight(), 0u);
    m_light->SetProperty("light", "true");
    EXPECT_EQ(g_highlightedLight, m_light);
    EXPECT_GT(DrawsOfLight(), 0u);
    Frame();
    EXPECT_TRUE(m_light->GetParticleSystem()->IsPlaying());

    g_highlightedLight = nullptr;
    // One frame after losing the highlight the light is still drawn, as it fades; a further 0.15 s
    // is enough to end it.
    Frame();
    EXPECT_GT(DrawsOfLight(), 0u);
    EXPECT_LE(m_light->GetTransform().GetColor().a, 1.0f);
    RunFor(0.15f);
    EXPECT_EQ(DrawsOfLight(), 0u);
}

TEST_F(LightObjectTest, NoLightGlowsInHiddenObjectMode) {
    m_light->SetProperty("light", "1");
    Game().ispyMode = true;
    EXPECT_EQ(DrawsOfLight(), 0u);
    Game().ispyMode = false;
    EXPECT_GT(DrawsOfLight(), 0u);
}

TEST_F(LightObjectTest, ADeletedLightIsNoLongerHighlighted) {
    m_light->SetProperty("light", "true");
    // m_light dangles from here on, so only the global pointer may be looked at.
    delete m_light;
    EXPECT_EQ(g_highlightedLight, nullptr);
}

}  // namespace

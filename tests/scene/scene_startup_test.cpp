#include "scene/scene_startup.h"

#include <gtest/gtest.h>

#include "graphics/math/math_helpers.h"
#include "scene/recording_objects.h"
#include "scene/scene_manager.h"
#include "support/graphics_fixture.h"

namespace {

// The start-up the game runs connects the scene to the graphics device: drawing the scene
// applies the camera there, so the device knows the current camera and the last view.
TEST(SceneStartup, CamerasOfTheSceneAreAppliedOnTheGraphicsDevice) {
    EventLog log;  // outlives the scene, whose objects write into it when deleted
    SingletonReset reset;
    testing_support::GraphicsFixture fixture;
    ASSERT_TRUE(fixture.Create(1024, 768));
    cSceneManager* scene = StartScene();
    auto* camera = new CameraHolder("camera", scene->GetRoot());
    Matrix placement;
    MakeTranslationMatrix(placement, {512, 384, -1800});
    camera->m_camera.SetView(placement);
    GiveVisual(new cSceneObject("sprite", camera), &log);

    fixture.graphics().BeginFrame();
    scene->Update(0.0f);
    scene->Draw();
    EXPECT_EQ(fixture.graphics().GetCurrentCamera(), &camera->m_camera);
    EXPECT_EQ(fixture.graphics().GetLastView(), camera->m_camera.GetView());
    EXPECT_EQ(log.back(), "sprite.draw");
    const float* view = fixture.device().States().Transform(platform::TransformType::View);
    EXPECT_FLOAT_EQ(view[14], 1800.0f);  // the device draws through the camera's view
}

}  // namespace

/*
 * Checks how a camera in the scene tree governs picking and drawing for the objects walked after
 * it. Camera() builds an orthographic one, MoveCursor feeds the input manager, and the scene
 * manager's walk writes one shared pick ray as it meets each camera. Neither the ray nor the
 * drawing camera is restored when a subtree ends, so the order of siblings decides which camera an
 * object gets.
 */
#include "scene/widgets/camera_object.h"

#include <gtest/gtest.h>

#include "graphics/math/matrix.h"
#include "scene/widgets/button.h"
#include "widget_fixtures.h"

namespace {

// The game's cameras: the logical screen seen from (0, 0, z) along +z, world y upwards.
cCameraObject* Camera(const std::string& name, cSceneObject* parent, float left) {
    auto* object = new cCameraObject(name, parent);
    // The width stays 1024 whatever left is: with left 2000 the view covers x 2000 to 3024, and
    // cursor x 512 lands on 2512.
    object->GetCamera().SetOrtho(left, 0, 1024, 768, 1, 2000);
    Matrix placement;
    MakeTranslationMatrix(placement, {0, 0, -1800});
    LookAt(placement, {0, 0, 0});
    object->GetCamera().SetView(placement);
    return object;
}

class CameraObjectTest : public WidgetTest {
protected:
    void MoveCursor(int x, int y) {
        platform::Event event;
        event.type = platform::EventType::MouseMotion;
        event.x = x;
        event.y = y;
        input->HandleEvent(event);
        input->Update(0.016f);
    }
};

TEST_F(CameraObjectTest, ThePickRayComesFromTheCursorThroughTheCamera) {
    Camera("camera", manager->GetRoot(), 0);
    struct Case {
        int x, y;
        float worldX, worldY;
    };
    // Screen y runs down and world y up, so the cursor at (100, 700) gives world y 768 - 700 = 68.
    const Case cases[] = {
        {512, 384, 512, 384}, {0, 0, 0, 768}, {1024, 768, 1024, 0}, {100, 700, 100, 68}};
    for (const Case& c : cases) {
        MoveCursor(c.x, c.y);
        manager->ProcessInput();
        const Ray& ray = manager->GetPickRay();
        EXPECT_NEAR(ray.origin.x, c.worldX, 0.01f) << c.x << "," << c.y;
        EXPECT_NEAR(ray.origin.y, c.worldY, 0.01f) << c.x << "," << c.y;
        // The ray starts on the near plane, one unit in front of the eye: -1800 + 1 = -1799.
        EXPECT_NEAR(ray.origin.z, -1799.0f, 0.01f);
        EXPECT_GT(ray.direction.z, 0.0f);
    }
}

TEST_F(CameraObjectTest, ObjectsPickThroughTheCameraBeforeThemInTheWalk) {
    cCameraObject* a = Camera("a", manager->GetRoot(), 0);
    auto* button = new cButton("button", a);
    FakeBox(button, BoxAt(512, 384, 100, 100));
    // Shifted by a whole screen, so its ray would miss the button.
    Camera("b", manager->GetRoot(), 2000);
    MoveCursor(512, 384);
    manager->ProcessInput();
    EXPECT_TRUE(button->IsHover());
    EXPECT_NEAR(manager->GetPickRay().origin.x, 2512.0f, 0.01f)
        << "b writes the ray after a's subtree";
}

TEST_F(CameraObjectTest, EachObjectIsDrawnThroughTheLastCameraBeforeItInTheWalk) {
    cCameraObject* a = Camera("a", manager->GetRoot(), 0);
    GiveVisual(new cSceneObject("a1", a), nullptr);
    cCameraObject* b = Camera("b", manager->GetRoot(), 0);
    GiveVisual(new cSceneObject("b1", b), nullptr);
    // A child of the root and not of b, yet b's camera still applies because it was the last one
    // met.
    GiveVisual(new cSceneObject("after", manager->GetRoot()), nullptr);
    cDrawList list;
    const cCamera* current = nullptr;
    manager->GetRoot()->CollectDrawables(list, current);
    ASSERT_EQ(list.GetEntries().size(), 3u);
    const std::pair<const char*, const cCamera*> expected[] = {
        {"a1", &a->GetCamera()}, {"b1", &b->GetCamera()}, {"after", &b->GetCamera()}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(list.GetEntries()[i].object->GetName(), expected[i].first);
        EXPECT_EQ(list.GetEntries()[i].camera, expected[i].second) << expected[i].first;
    }
}

}  // namespace

// Carries a camera into the scene tree. Everything collected after it in the draw walk (its
// subtree and later siblings, until the next camera object) is drawn through its camera, and
// the input walk's pick ray is made through it from the cursor, so objects below it pick in
// its world. Made by code; the owner configures the camera.
#pragma once

#include "graphics/camera.h"
#include "scene/scene_object.h"

class cCameraObject : public cSceneObject {
public:
    // The size of the logical screen the cursor is reported in.
    static constexpr uint32_t kScreenWidth = 1024;
    static constexpr uint32_t kScreenHeight = 768;

    cCameraObject(const std::string& name, cSceneObject* parent) : cSceneObject(name, parent) {}

    cCamera& GetCamera() { return m_camera; }

    // The scene manager's pick ray becomes the cursor's ray through this camera and this
    // object's world; a camera that cannot unproject leaves the ray as it was.
    void PreInput() override;
    void CollectDrawables(cDrawList& list, const cCamera*& camera) override;

private:
    cCamera m_camera;
};

// What a camera needs from the graphics device to become the current one. The graphics
// device implements it; tests record the calls. Keeps the camera free of the device itself.
#pragma once

#include "graphics/math/bounding_box.h"
#include "graphics/math/matrix.h"

class cCamera;

class cCameraTarget {
public:
    virtual ~cCameraTarget() = default;

    // Sets the device viewport to the device's current (4:3) viewport.
    virtual void ApplyViewport() = 0;
    // The device's view and projection transforms.
    virtual void SetViewProjectionTransforms(const Matrix& view, const Matrix& projection) = 0;
    // Stores view x projection as the current view-projection matrix and derives the current
    // world-view-projection matrix from the current world matrix.
    virtual void SetViewProjectionMatrix(const Matrix& viewProjection) = 0;
    virtual void SetClipRect(bool on, const BoundingBox& box) = 0;
    virtual void EnableDepth(bool on) = 0;
    virtual void SetCurrentCamera(const cCamera* camera) = 0;
};

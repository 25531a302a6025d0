// The debug overlay: frames per second and the frame's triangle count as one line of text in
// font 0, drawn over everything else while it is switched on. Frames are counted only while
// it is drawn, so the first rate after switching it on is low, and the rate reads 0 while it
// is hidden. Main thread.
#pragma once

#include <memory>

#include "graphics/camera.h"
#include "graphics/math/vec3.h"

class cDebugManager {
public:
    cDebugManager(float width, float height, float nearZ, float farZ, const Vec3& position);
    virtual ~cDebugManager();

    // Every frame, shown or not.
    void Update(float dt);
    // Only while shown.
    void Draw();

    float GetFramesPerSecond() const { return m_framesPerSecond; }

private:
    std::unique_ptr<cCamera> m_camera;
    Vec3 m_position;
    int m_frames = 0;
    float m_time = 0.0f;
    float m_framesPerSecond = 0.0f;
};

/*
 * Counts drawn frames, turns them into a rate about once a second, and prints that rate with the
 * triangle count through an orthographic camera of its own. Draw raises the frame counter; Update
 * divides it by the elapsed time and clears it.
 */
#include "graphics/debug_manager.h"

#include "graphics/graphics.h"
#include "graphics/math/color.h"
#include "graphics/text/graphics_text.h"

namespace {

const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

cDebugManager::cDebugManager(float width, float height, float nearZ, float farZ,
                             const Vec3& position)
    : m_camera(std::make_unique<cCamera>()), m_position(position) {
    m_camera->SetOrtho(0.0f, 0.0f, width, height, nearZ, farZ);
    Matrix placement;
    MakeTranslationMatrix(placement, Vec3{0.0f, 0.0f, -1000.0f});
    LookAt(placement, Vec3{0.0f, 0.0f, 0.0f});
    m_camera->SetView(placement);
}

cDebugManager::~cDebugManager() = default;

void cDebugManager::Update(float dt) {
    m_time += dt;
    if (m_time < 1.0f) return;
    // Divides by the time that really passed, not by one second: 90 frames in 1.5 s give 60.
    m_framesPerSecond = static_cast<float>(m_frames) / m_time;
    m_frames = 0;
    m_time = 0.0f;
}

void cDebugManager::Draw() {
    ++m_frames;
    cGraphics* graphics = cGraphics::InstancePointer();
    if (!graphics) return;
    m_camera->Apply(*graphics);
    cGraphicsText* text = cGraphicsText::Instance();
    text->SelectFont(0);
    Matrix world;
    MakeTranslationMatrix(world, m_position);
    graphics->SetWorldMatrix(world);
    // The previous depth state is put back after the text, so later draws find what they had set.
    const bool depth = graphics->IsDepthOn();
    graphics->EnableDepth(false);
    text->Print(kTextAlignTop, kWhite, "FPS=%3.2f, tri: %i", static_cast<double>(m_framesPerSecond),
                graphics->GetTriangleCount());
    graphics->EnableDepth(depth);
}

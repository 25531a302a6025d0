/*
 * Works in two steps: CollectDrawables diverts the children into a private list, and Draw later
 * renders that list between BeginTarget and EndTarget. Both ask the visual whether it is playing;
 * if not, collecting is the ordinary walk and Draw does nothing.
 */
#include "scene/widgets/render_target_object.h"

#include "graphics/graphics.h"
#include "scene/visuals/render_target_visual.h"

cRenderTargetObject::cRenderTargetObject(const std::string& name, cSceneObject* parent)
    : cSceneObject(name, parent) {
    auto visual = std::make_unique<cRenderTargetVisual>(this);
    m_visual = visual.get();
    SetVisual(std::move(visual));
    m_captured.Reserve(kReservedEntries);
    SetLayer(10);
}

bool cRenderTargetObject::IsCapturing() const {
    return m_visual->IsPlaying();
}

void cRenderTargetObject::CollectDrawables(cDrawList& list, const cCamera*& camera) {
    if (!IsCapturing()) {
        cSceneObject::CollectDrawables(list, camera);
        return;
    }
    // Added before the children are walked, since a camera object among them replaces the camera.
    list.Add(this, camera);
    m_captured.Clear();
    for (cSceneObject* child : GetChildren().GetList()) {
        if (child->IsVisible()) child->CollectDrawables(m_captured, camera);
    }
    m_captured.Sort();
}

void cRenderTargetObject::Draw() {
    if (!IsCapturing()) return;
    cGraphics* graphics = cGraphics::InstancePointer();
    m_visual->BeginTarget();
    m_captured.Draw(graphics);
    cSceneObject::Draw();
    if (graphics) graphics->EnableDepth(false);
    m_visual->EndTarget();
    if (graphics) graphics->EnableDepth(true);
}

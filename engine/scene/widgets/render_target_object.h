// Captures its subtree into a texture while its model animates, for page-turn transitions of
// whole windows: the subtree is then seen only on the animated model, drawn 100 units nearer;
// before and after, the subtree is drawn as usual. Layer 10 unless the description says
// otherwise.
#pragma once

#include "scene/draw_list.h"
#include "scene/scene_object.h"

class cRenderTargetVisual;

class cRenderTargetObject : public cSceneObject {
public:
    static constexpr size_t kReservedEntries = 30000;

    cRenderTargetObject(const std::string& name, cSceneObject* parent);
    const char* GetTypeName() const override { return "render_target"; }

    // While capturing: itself into the main list, its visible children (also those not yet
    // updated) into its own list, sorted there, with the walk's current camera.
    void CollectDrawables(cDrawList& list, const cCamera*& camera) override;
    void Draw() override;

    bool IsCapturing() const;
    const cDrawList& GetCapturedList() const { return m_captured; }

private:
    cRenderTargetVisual* m_visual;
    cDrawList m_captured;
};

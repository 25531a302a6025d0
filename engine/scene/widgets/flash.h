// A model that blinks: shown for "visible_time" seconds, hidden for a random pause between
// "random_min" and "random_max". A "manual" flash stays hidden until "show_model" is written,
// then shows once. Its local alpha hides its whole subtree.
#pragma once

#include "scene/scene_object.h"

class cFlash : public cSceneObject {
public:
    cFlash(const std::string& name, cSceneObject* parent);

    void Update(float dt) override;
    const char* GetTypeName() const override { return "flash"; }

    bool IsShown() const { return m_shown; }
    // Shows it now for the visible time.
    void Show();

private:
    void ShowModel(bool*) { Show(); }
    void ApplyShown();

    float m_timer = 0.0f;
    float m_visibleTime = 0.3f;
    float m_randomMin = 5.0f;
    float m_randomMax = 10.0f;
    bool m_shown = true;
    bool m_manual = false;
};

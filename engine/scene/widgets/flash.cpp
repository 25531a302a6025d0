/*
 * One countdown times both phases: when it falls below zero, Update picks the next phase and loads
 * its length. Show cuts in by starting the visible phase afresh.
 */
#include "scene/widgets/flash.h"

#include "core/properties/property_value_modifier.h"
#include "graphics/math/math_helpers.h"
#include "scene/visuals/model_visual.h"

namespace {

// Read as the C library reads a float, written back with "%f".
void BindFloat(PropertyMap& map, const char* name, float* member) {
    map[name].Bind(SharedPtr<PropertyValue>(new PropertyValueModifier<float>(member)));
}

}  // namespace

cFlash::cFlash(const std::string& name, cSceneObject* parent) : cSceneObject(name, parent) {
    SetVisual(std::make_unique<cModelVisual>(this));
    PropertyMap& map = GetProperties().GetMap();
    map.BindBool("manual", &m_manual);
    BindFloat(map, "visible_time", &m_visibleTime);
    BindFloat(map, "random_min", &m_randomMin);
    BindFloat(map, "random_max", &m_randomMax);
    map.BindBoolWithDelegates("show_model", {}, MakeDelegate(this, &cFlash::ShowModel));
}

void cFlash::Update(float dt) {
    m_timer -= dt;
    if (m_timer < 0.0f) {
        // Manual forces the hidden state at each expiry, so it takes Show to bring the model back.
        m_shown = !m_manual && !m_shown;
        // With the default range, a Random01 of 0.4 hides it for 5 + 0.4 * 5 = 7 seconds.
        m_timer = m_shown ? m_visibleTime : m_randomMin + Random01() * (m_randomMax - m_randomMin);
        ApplyShown();
    }
    cSceneObject::Update(dt);
}

void cFlash::Show() {
    m_shown = true;
    m_timer = m_visibleTime;
    ApplyShown();
}

void cFlash::ApplyShown() {
    // The first component is the alpha.
    SetColor({m_shown ? 1.0f : 0.0f, 1.0f, 1.0f, 1.0f});
}

// A knob that moves along a track and sets an integer between "min" and "max" ("cur").
// Its parts are direct children: the knob reads "button" in its property "object", the track
// "tracker". While the cursor is over the knob or drags it, the slider is the newest modal
// object, holding the slot for the cursor (cSceneManager::SetHoverModal): out of the input's
// reach (hidden or disabled, or below a hidden object) it gives that up, and a press elsewhere
// goes on to what it lands on. A drag follows the cursor up to the frame of the release.
// "on_change" is raised with the slider on every SetValue. It never consumes input.
#pragma once

#include "graphics/math/bounding_box.h"
#include "graphics/math/vec3.h"
#include "scene/scene_object.h"

class cSlider : public cSceneObject {
public:
    cSlider(const std::string& name, cSceneObject* parent);

    // Finds the parts and puts the knob where the value stored so far says.
    void OnBuilt() override;
    bool ProcessInput() override;
    void OnEnabledChanged() override { ReleaseWhenUnreachable(); }
    void OnVisibleChanged() override { ReleaseWhenUnreachable(); }
    const char* GetTypeName() const override { return "slider"; }

    // Clamps to min..max, stores, moves the knob (once it is known) and raises "on_change".
    void SetValue(int value);
    int GetValue() const { return m_cur; }
    bool IsDragging() const { return m_dragging; }
    const Vec3& GetStart() const { return m_start; }
    const Vec3& GetTravel() const { return m_travel; }

private:
    void SetMin(int* value);
    void SetMax(int* value);
    void GetCur(int* out) { *out = m_cur; }
    void SetCur(int* value) { SetValue(*value); }
    void MoveKnob();
    bool KnobHit() const;
    void Drag();
    void ReleaseWhenUnreachable();
    void SetHoverModal(bool on);

    EventDelegate* m_change;
    cSceneObject* m_tracker = nullptr;
    cSceneObject* m_knob = nullptr;
    Vec3 m_start;
    Vec3 m_travel;
    Vec3 m_offset;
    int m_cur = 0;
    int m_min = 0;
    int m_max = 100;
    BoundingBox m_trackBox;
    bool m_vertical = false;
    bool m_dragging = false;
};

#include "scene/widgets/slider.h"

#include <algorithm>

#include "scene/scene_manager.h"
#include "scene/visuals/model_visual.h"
#include "scene/widgets/widget_input.h"

namespace {

// A part without a model has no extent rather than an infinite one.
BoundingBox SizedOrZero(const BoundingBox& box) {
    if (box.min.x <= box.max.x && box.min.y <= box.max.y && box.min.z <= box.max.z) return box;
    BoundingBox zero;
    zero.FromPoints({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    return zero;
}

}  // namespace

cSlider::cSlider(const std::string& name, cSceneObject* parent)
    : cSceneObject(name, parent), m_change(GetEventEntry("on_change")) {
    SetVisual(std::make_unique<cModelVisual>(this));
    PropertyMap& map = GetProperties().GetMap();
    map.BindBool("vertical", &m_vertical);
    map.BindIntWithDelegates("min", {}, MakeDelegate(this, &cSlider::SetMin));
    map.BindIntWithDelegates("max", {}, MakeDelegate(this, &cSlider::SetMax));
    map.BindIntWithDelegates("cur", MakeDelegate(this, &cSlider::GetCur),
                             MakeDelegate(this, &cSlider::SetCur));
}

void cSlider::SetMin(int* value) {
    m_min = *value;
    SetValue(m_cur);
}

void cSlider::SetMax(int* value) {
    m_max = *value;
    SetValue(m_cur);
}

void cSlider::OnBuilt() {
    m_knob = FindChildByProperty("object", "button");
    m_tracker = FindChildByProperty("object", "tracker");
    m_trackBox = SizedOrZero(m_tracker ? m_tracker->GetLocalBounds() : GetLocalBounds());
    const BoundingBox knob = SizedOrZero(m_knob ? m_knob->GetLocalBounds() : BoundingBox{});
    const Vec3 track = m_trackBox.Extent();
    const Vec3 size = knob.Extent();
    m_start = m_trackBox.min + knob.max;
    m_travel = {track.x - size.x / 2.0f, track.y - size.y / 2.0f, track.z};
    // The value may have been set while the description was applied, before the knob was known.
    MoveKnob();
}

void cSlider::SetValue(int value) {
    m_cur = value < m_min ? m_min : value > m_max ? m_max : value;
    MoveKnob();
    widget_input::Raise(this, m_change);
}

void cSlider::MoveKnob() {
    if (!m_knob) return;
    // Equal ends leave the knob at the start.
    const double span = static_cast<double>(m_max) - m_min;
    const float t =
        span > 0.0 ? static_cast<float>((m_cur - static_cast<double>(m_min)) / span) : 0.0f;
    const Vec3 d = m_vertical ? Vec3{0.0f, m_travel.y * t, 0.0f} : Vec3{m_travel.x * t, 0.0f, 0.0f};
    Matrix move;
    MakeTranslationMatrix(move, d - m_offset);
    cObjectTransform& knob = m_knob->GetTransform();
    knob.SetWorldMatrix(knob.GetWorld() * move);
    m_offset = d;
}

bool cSlider::KnobHit() const {
    return m_knob && m_knob->HitTestVisualBox();
}

bool cSlider::ProcessInput() {
    // The slot may have been taken from it while it was out of reach (its window closed, an
    // object above it hidden): whatever it held then is over.
    const cSceneManager* manager = cSceneManager::InstancePointer();
    if (m_dragging && (!manager || manager->GetModalObject() != this)) {
        m_dragging = false;
        SetHoverModal(false);
    }
    const bool down = widget_input::LeftDown();
    const bool fresh = widget_input::LeftPressed();
    // A drag follows the cursor also in the frame of its release, which may hold its last move.
    if (m_dragging && (down ? !fresh : widget_input::LeftReleased())) {
        Drag();
        if (down) return false;
    }
    // A press is judged where it happened, not by the hover of the frame before: the cursor may
    // have come to it from elsewhere within one frame.
    const bool hit = KnobHit();
    if (hit != m_dragging) {
        m_dragging = hit;
        SetHoverModal(hit);
    }
    if (hit && fresh) Drag();
    return false;
}

void cSlider::SetHoverModal(bool on) {
    cSceneManager::Instance()->SetHoverModal(this, on);
}

void cSlider::ReleaseWhenUnreachable() {
    if (!m_dragging || (IsVisible() && IsEnabled())) return;
    m_dragging = false;
    SetHoverModal(false);
}

void cSlider::Drag() {
    const cSceneManager* manager = cSceneManager::InstancePointer();
    if (!manager) return;
    const Vec3 p = manager->GetPickRay().origin - GetTransform().GetWorld().Translation();
    const float s = m_vertical ? p.y - m_start.y : p.x - m_start.x;
    const float range = m_vertical ? m_travel.y : m_travel.x;
    // A track no longer than the knob gives no travel to map onto the values.
    if (!(range > 0.0f)) return;
    const double span = static_cast<double>(m_max) - m_min;
    const double step = static_cast<double>(std::clamp(s, 0.0f, range)) * span / range;
    const int value = static_cast<int>(m_min + static_cast<long long>(step));
    if (value != m_cur) SetValue(value);
}

/*
 * Fans animation commands and queries out over a scene object and its descendants by depth-first
 * recursion. Three templates do the walking: one stops at the first visual that passes a test, one
 * folds a maximum, and one applies a command; the public methods differ only in the template they
 * pick and the small lambda they give it. No result is cached, so each call walks the tree as it
 * stands at that moment.
 */
#include "scene/animation_controller.h"

#include <algorithm>

#include "scene/object_visual.h"
#include "scene/scene_object.h"

namespace {

// Whether test holds for the visual of object or of a descendant reached through visible
// children only.
template <class Test>
bool AnyVisible(const cSceneObject& object, const Test& test) {
    // Only children are asked whether they are visible, so a hidden owner still answers for its
    // own visual.
    if (const cObjectVisual* visual = object.GetVisual(); visual && test(*visual)) return true;
    for (const cSceneObject* child : object.GetChildren().GetList()) {
        // A hidden child cuts off its whole branch, even where objects below it are marked
        // visible.
        if (child->IsVisible() && AnyVisible(*child, test)) return true;
    }
    return false;
}

// The largest value over the visuals of the whole subtree; 0 when none gives more.
template <class Value>
float MaxOverAll(const cSceneObject& object, const Value& value) {
    float result = 0.0f;
    if (const cObjectVisual* visual = object.GetVisual()) result = value(*visual);
    for (const cSceneObject* child : object.GetChildren().GetList()) {
        // Hidden children count here too. With 2.0 on the object and 3.5 and 1.0 on two children,
        // result goes 2.0, 3.5, 3.5.
        result = std::max(result, MaxOverAll(*child, value));
    }
    return result;
}

template <class Command>
void ForAll(cSceneObject& object, const Command& command) {
    if (cObjectVisual* visual = object.GetVisual()) command(*visual);
    for (cSceneObject* child : object.GetChildren().GetList()) ForAll(*child, command);
}

}  // namespace

bool cAnimationController::IsLoopingAnimation(const std::string& name) const {
    // Both conditions must hold for the same visual; one that plays the name and another that
    // loops something else do not add up to true.
    return AnyVisible(*m_owner,
                      [&](const cObjectVisual& v) { return v.IsPlaying(name) && v.IsLooping(); });
}

bool cAnimationController::IsAnimationPlaying(const std::string& name) const {
    return AnyVisible(*m_owner, [&](const cObjectVisual& v) { return v.IsPlaying(name); });
}

bool cAnimationController::IsAnyAnimationPlaying() const {
    return AnyVisible(*m_owner, [](const cObjectVisual& v) { return v.IsPlaying(); });
}

float cAnimationController::GetAnimationLength() const {
    return MaxOverAll(*m_owner,
                      [](const cObjectVisual& v) { return v.IsPlaying() ? v.AnimLength() : 0.0f; });
}

float cAnimationController::GetAnimationLengthOf(const std::string& name) const {
    return MaxOverAll(*m_owner, [&](const cObjectVisual& v) {
        return v.IsCurrent(name) ? v.AnimLength() : 0.0f;
    });
}

float cAnimationController::GetAnimationTime() const {
    // The largest time and the largest length may come from different visuals: one at 1.0 of 4.0
    // and another at 1.5 of 2.0 give time 1.5 and length 4.0, so their quotient is no visual's
    // progress.
    return MaxOverAll(*m_owner,
                      [](const cObjectVisual& v) { return v.IsPlaying() ? v.AnimTime() : 0.0f; });
}

void cAnimationController::PlayAnimation(const std::string& name) {
    ForAll(*m_owner, [&](cObjectVisual& v) { v.Play(name); });
}

void cAnimationController::SetAnimationLoop(const std::string& name, bool loop) {
    ForAll(*m_owner, [&](cObjectVisual& v) { v.SetLoop(name, loop); });
}

void cAnimationController::StopAnimation() {
    ForAll(*m_owner, [](cObjectVisual& v) { v.Stop(); });
}

void cAnimationController::StopAnimationOf(const std::string& name) {
    ForAll(*m_owner, [&](cObjectVisual& v) {
        // A visual that has moved on to another animation is left running.
        if (v.IsCurrent(name)) v.Stop();
    });
}

void cAnimationController::SeekAnimation(float fraction) {
    ForAll(*m_owner, [&](cObjectVisual& v) { v.Seek(fraction); });
}

void cAnimationController::SeekAnimationOf(const std::string& name, float fraction) {
    ForAll(*m_owner, [&](cObjectVisual& v) {
        if (v.IsCurrent(name)) v.Seek(fraction);
    });
}

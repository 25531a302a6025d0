// Model animations by name over an object and its whole subtree: commands reach every
// descendant, the playing queries look at visible objects only, and the length and time
// queries take the maximum over all. An object without a visual adds false or 0.
#pragma once

#include <string>

class cSceneObject;

class cAnimationController {
public:
    explicit cAnimationController(cSceneObject* owner) : m_owner(owner) {}
    virtual ~cAnimationController() = default;

    bool IsLoopingAnimation(const std::string& name) const;
    bool IsAnimationPlaying(const std::string& name) const;
    bool IsAnyAnimationPlaying() const;
    float GetAnimationLength() const;
    float GetAnimationLengthOf(const std::string& name) const;
    float GetAnimationTime() const;

    void PlayAnimation(const std::string& name);
    void SetAnimationLoop(const std::string& name, bool loop);
    void StopAnimation();
    void StopAnimationOf(const std::string& name);
    void SeekAnimation(float fraction);
    void SeekAnimationOf(const std::string& name, float fraction);

private:
    cSceneObject* m_owner;
};

// One animation set of a skeletal animator: a range of the model's key times that poses the
// frames named by the model's tracks. Fades only change its state; poses are not weighted.
#pragma once

#include <vector>

#include "graphics/model/animator.h"
#include "graphics/model/model_records.h"

struct SkeletonFrame {
    std::string name;
    uint32_t boneIndex = 0;
    Matrix local = kIdentityMatrix;
    Matrix combined = kIdentityMatrix;
    bool changed = false;
    std::vector<SkeletonFrame> children;
};

// A model track and the frame of the animator's tree it poses.
struct SkeletonBinding {
    SkeletonFrame* frame;
    const SkeletonTrack* track;
};

class cSkeletalAnimationSet {
public:
    enum State { kFadingIn = 0, kPlaying = 1, kFadingOut = 2, kStopped = 3 };

    // `bindings`: the animator's tracks bound to its frames, shared by all its sets; they
    // outlive the set.
    cSkeletalAnimationSet(const SkeletonAnimationDesc& desc, const ModelData& model,
                          const std::vector<SkeletonBinding>& bindings);
    virtual ~cSkeletalAnimationSet() = default;

    // Only a stopped set starts; `duration` is the length of one pass in seconds.
    void Start(const AnimationParams& params, float duration);
    void FadeOut();
    void Update(float dt);
    // Poses the bound frames at the current time, wrapping it into one pass.
    void Apply();

    const SkeletonAnimationDesc& GetDesc() const { return *m_desc; }
    int GetState() const { return m_state; }
    // Whether the set counts as playing for those who wait for it: until it is stopped, and
    // for one pass only unless it loops (it keeps posing after that all the same).
    bool IsPlaying() const { return m_state != kStopped && (m_loop || !m_passOver); }
    float GetDuration() const { return m_duration; }
    float GetTime() const { return m_time; }
    float GetWeight() const { return m_weight; }
    const std::vector<SkeletonBinding>& GetBindings() const { return *m_bindings; }

private:
    void ResetCursor();

    const SkeletonAnimationDesc* m_desc;
    const std::vector<float>* m_keyTimes;
    const std::vector<SkeletonBinding>* m_bindings;
    int m_state = kStopped;
    size_t m_firstKey = 0;
    size_t m_lastKey = 0;
    size_t m_previous = 0;
    size_t m_next = 0;
    bool m_loop = false;
    bool m_passOver = false;
    float m_weight = 1.0f;
    float m_fadeTime = 0.0f;
    float m_reserved = 0.0f;
    float m_time = 0.0f;
    float m_fadeTimer = 0.0f;
    float m_duration = 1.0f;
};

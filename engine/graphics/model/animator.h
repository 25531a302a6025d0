// The animator of a model instance: it animates the instance from its model's animation data.
// Three kinds (sprite sheet, morphing, skeletal) share this interface; the model visual drives
// them by name and reads the current name, the play state, the time and the length.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "graphics/math/matrix.h"

class cModelControllerBase;
class cShaderEffect;

struct AnimationParams {
    float weight = 1.0f;
    std::string name;
    float fadeTime = 0.0f;
    float reserved = 0.0f;  // kept by skeletal sets; nothing reads it
    bool loop = false;
};

class cAnimator {
public:
    explicit cAnimator(cModelControllerBase* owner) : m_owner(owner) {}
    virtual ~cAnimator() = default;

    virtual bool NeedsOwnVertices() const { return false; }
    virtual const uint8_t* GetVertexData() const { return nullptr; }
    virtual bool IsLooping() const = 0;
    virtual bool IsTrackPlaying(int /*track*/) const { return false; }
    virtual float GetTrackSpeed(int /*track*/) const { return 0.0f; }
    virtual const Matrix& GetBoneMatrix(const std::string& /*name*/) const {
        return kIdentityMatrix;
    }
    virtual void SetTime(float seconds) = 0;
    virtual void Update(float dt) = 0;
    virtual void Play(int track, const AnimationParams& params) = 0;
    virtual void SetLoopByName(const std::string& name, bool loop) { m_loops[name] = loop; }
    virtual void SetLoop(bool /*loop*/) {}
    virtual void Stop(int track) = 0;
    // The duration in seconds of one pass through the named animation (larger plays slower).
    virtual void SetSpeedByName(const std::string& name, float seconds) {
        m_durations[name] = seconds;
    }
    virtual void ApplyToEffect(cShaderEffect* /*effect*/) {}
    // A new animator of the same kind on the same model data, for another instance.
    virtual std::unique_ptr<cAnimator> Clone(cModelControllerBase* owner) const = 0;

    // The instance it animates (copies of an instance hand their animator over).
    void SetOwner(cModelControllerBase* owner) { m_owner = owner; }

    const std::string& GetCurrentName() const { return m_currentName; }
    bool IsPlaying() const { return m_playing; }
    // Whether the named animation plays.
    virtual bool IsPlaying(const std::string& name) const {
        return m_playing && m_currentName == name;
    }
    float GetTime() const { return m_time; }
    float GetLength() const { return m_length; }

protected:
    // Clones copy everything and then take their new owner.
    cAnimator(const cAnimator&) = default;
    cAnimator& operator=(const cAnimator&) = delete;

    // The per-name duration or loop flag when one was set.
    bool FindDuration(const std::string& name, float& seconds) const;
    bool FindLoop(const std::string& name, bool& loop) const;

    cModelControllerBase* m_owner;
    std::map<std::string, float> m_durations;
    std::map<std::string, bool> m_loops;
    std::string m_currentName;
    bool m_playing = false;
    float m_time = 0.0f;
    float m_length = 0.0f;
};

// Time wrapped into one pass of `duration`; 0 for a duration that is not positive, so a zero
// duration never gives NaN.
float WrapTime(float time, float duration);
// time / duration, or 0 for a duration that is not positive.
float PassFraction(float time, float duration);
// The first index at or after `from` whose key time is at least `t`, else the last index (0
// for no key times).
size_t FirstKeyAtLeast(const std::vector<float>& times, size_t from, float t);

// Plays one clip of a motion at a time on one object, forward or backward, looping or not, and
// writes the pose into the object's local matrix and local colour. Clips are named ranges of
// the motion's key times with a duration in seconds; the object's description adds them.
// Position keys are offsets from the placement captured as the base, scale keys are added to
// the base scale, rotation keys replace the base rotation.
// A player whose motion is missing or has no key times plays nothing.
// Owned by the object's motion controller; main thread once the object is attached.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "graphics/math/matrix.h"

class cMotionResource;
class cObjectTransform;
struct MotionClipDesc;
struct MotionKeys;

struct MotionClip {
    // The range in key-time units.
    float first = 0.0f;
    float last = 0.0f;
    // Seconds.
    float length = 0.0f;
    bool loop = false;
};

class cMotionPlayer {
public:
    // Takes over one reference on the resource (which may be null) and captures the base from
    // the target's local matrix. A null target is allowed only with a null resource.
    cMotionPlayer(cObjectTransform* target, cMotionResource* resource);
    virtual ~cMotionPlayer();
    cMotionPlayer(const cMotionPlayer&) = delete;
    cMotionPlayer& operator=(const cMotionPlayer&) = delete;

    // Base rotation and translation, and the lengths of rows 0..2 as the base scale. A row of
    // length 0 makes the base rotation the identity.
    void CaptureBase(const Matrix& local);
    // Adds or overwrites clips by name; their targets are not used.
    virtual void AddClips(const std::vector<MotionClipDesc>& clips);
    // Starts the clip forward from its start, unless it is the looping clip playing already.
    void PlayClip(const std::string& name);
    // Moves to a time of the current clip and shows its pose; a stopped player stays stopped.
    void SetTime(float seconds);
    virtual void Update(float dt);
    void Stop() { m_playing = false; }
    void Resume();
    void SetForward(bool forward) { m_forward = forward; }
    void SetClipLoop(const std::string& name, bool loop);

    virtual bool IsPlaying() const { return m_playing; }
    // Empty while no clip was played.
    virtual const std::string& GetCurrentName() const { return m_currentName; }
    const MotionClip* GetCurrentClip() const { return m_current; }
    float GetTime() const { return m_time; }
    bool IsForward() const { return m_forward; }
    // 0 for a clip that was never added.
    float GetClipLength(const std::string& name) const;
    // The time when name is the current clip, else 0.
    float GetTimeOf(const std::string& name) const;
    const Matrix& GetBase() const { return m_base; }
    const Vec3& GetBaseScale() const { return m_baseScale; }

private:
    // The keys when there is at least one key time; null otherwise.
    const MotionKeys* Keys() const;
    // One advance and the pose it gives; nothing unless a clip plays.
    void Step(float dt);
    // Moves the time on, wrapping a looping clip and stopping at the end of any other.
    void AdvanceTime(float dt);
    void FindRange(const std::vector<float>& times);
    void StepCursor(const std::vector<float>& times, float k);
    void ApplyPose(const MotionKeys& keys, float u);

    std::map<std::string, MotionClip> m_clips;
    cMotionResource* m_resource;
    cObjectTransform* m_target;
    Matrix m_base = kIdentityMatrix;
    Vec3 m_baseScale{1.0f, 1.0f, 1.0f};
    // Points into m_clips, whose entries are never removed.
    MotionClip* m_current = nullptr;
    std::string m_currentName;
    // The key cursor: the clip range's first and last key, and the pair around the time.
    size_t m_firstKey = 0;
    size_t m_lastKey = 0;
    size_t m_previous = 0;
    size_t m_next = 0;
    bool m_playing = false;
    bool m_forward = true;
    float m_time = 0.0f;
};

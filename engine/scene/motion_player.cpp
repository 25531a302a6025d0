/*
 * Turns elapsed seconds into an interpolated pose. PlayClip chooses a clip and rewinds it through
 * SetTime, and Update moves it on; both end in Step, which advances the time, maps it to a key
 * time, moves the key cursor and writes the pose to the target. The cursor is kept between steps,
 * so a normal update moves it only a little, while SetTime rebuilds it along with the clip's key
 * range. All searches rely on ascending key times.
 */
#include "scene/motion_player.h"

#include <cmath>

#include "graphics/math/quaternion.h"
#include "scene/motion_keys.h"
#include "scene/motion_resource.h"
#include "scene/object_transform.h"
#include "scene/scene_node_desc.h"

namespace {

float Lerp(float a, float b, float u) {
    return a + u * (b - a);
}

Vec3 Lerp(const MotionVectorKey& a, const MotionVectorKey& b, float u) {
    return {Lerp(a.x, b.x, u), Lerp(a.y, b.y, u), Lerp(a.z, b.z, u)};
}

}  // namespace

cMotionPlayer::cMotionPlayer(cObjectTransform* target, cMotionResource* resource)
    : m_resource(resource), m_target(target) {
    if (m_target) CaptureBase(m_target->GetLocal());
}

cMotionPlayer::~cMotionPlayer() {
    if (m_resource) m_resource->Release();
}

// The scale is split off into m_baseScale, and m_base keeps rotation and translation only, so that
// scale keys can be added: a base scale of 2 with a key of 0.5 gives 2.5.
void cMotionPlayer::CaptureBase(const Matrix& local) {
    m_baseScale = {local.Row(0).Length(), local.Row(1).Length(), local.Row(2).Length()};
    Matrix rotation = kIdentityMatrix;
    if (m_baseScale.x != 0.0f && m_baseScale.y != 0.0f && m_baseScale.z != 0.0f) {
        rotation.SetRow(0, local.Row(0) * (1.0f / m_baseScale.x));
        rotation.SetRow(1, local.Row(1) * (1.0f / m_baseScale.y));
        rotation.SetRow(2, local.Row(2) * (1.0f / m_baseScale.z));
    }
    Quaternion q;
    rotation.GetRotation(q);
    q.Normalize();
    m_base.SetRotation(q);
    m_base.SetRow(3, local.Translation());
}

// Overwriting assigns into the existing entry, so m_current stays valid and a playing clip changes
// in place. Its key range is found again only at the next SetTime.
void cMotionPlayer::AddClips(const std::vector<MotionClipDesc>& clips) {
    for (const MotionClipDesc& clip : clips) {
        m_clips[clip.name] = {clip.first, clip.last, clip.length, clip.loop};
    }
}

void cMotionPlayer::PlayClip(const std::string& name) {
    const auto found = m_clips.find(name);
    if (found == m_clips.end() || !Keys()) return;
    MotionClip* clip = &found->second;
    if (clip == m_current && clip->loop && m_playing) return;
    m_current = clip;
    m_currentName = name;
    m_forward = true;
    m_playing = true;
    // Must come last: SetTime needs m_current to find the key range, and it leaves only a player
    // that was already playing in the playing state.
    SetTime(0.0f);
}

void cMotionPlayer::SetTime(float seconds) {
    m_time = seconds;
    const MotionKeys* keys = Keys();
    if (!m_current || !keys) return;
    const MotionClip& clip = *m_current;
    // With a length of 2, a time of 5 becomes 1 in a looping clip and 2 in any other.
    if (seconds > clip.length) {
        // A looping clip without length stays at its end instead of taking fmod's NaN.
        m_time = clip.loop && clip.length > 0.0f ? std::fmod(seconds, clip.length) : clip.length;
    }
    const float f = clip.length == 0.0f ? 1.0f : m_time / clip.length;
    // For a clip from 10 to 30 with length 2, time 0.5 gives key time 15. With keys at 10, 20 and
    // 30 the cursor then settles on the pair 10 and 20.
    const float k = clip.first + (clip.last - clip.first) * f;
    FindRange(keys->times);
    m_previous = m_firstKey;
    m_next = m_firstKey;
    while (keys->times[m_next] < k && m_next < m_lastKey) m_previous = m_next++;
    // Step does nothing on a stopped player, so playing is switched on for this one call. The
    // result is combined with the old state because Step itself stops a clip that has reached its
    // end.
    const bool wasPlaying = m_playing;
    m_playing = true;
    Step(0.0f);
    m_playing = wasPlaying && m_playing;
}

void cMotionPlayer::Update(float dt) {
    Step(dt);
}

void cMotionPlayer::Resume() {
    if (m_current) m_playing = true;
}

void cMotionPlayer::SetClipLoop(const std::string& name, bool loop) {
    const auto found = m_clips.find(name);
    if (found != m_clips.end()) found->second.loop = loop;
}

float cMotionPlayer::GetClipLength(const std::string& name) const {
    const auto found = m_clips.find(name);
    return found == m_clips.end() ? 0.0f : found->second.length;
}

float cMotionPlayer::GetTimeOf(const std::string& name) const {
    return m_current && m_currentName == name ? m_time : 0.0f;
}

// Asked afresh at each use, since the resource can drop its keys on unload. A non-null result has
// at least one key time, which FindRange needs for its size() - 1.
const MotionKeys* cMotionPlayer::Keys() const {
    const MotionKeys* keys = m_resource ? m_resource->GetKeys() : nullptr;
    return keys && !keys->times.empty() ? keys : nullptr;
}

// Picks the first key at or after the clip's start and the last at or before its end: times 0, 10,
// 20, 30 and a clip from 5 to 25 give keys 1 and 2. A clip that falls between two keys gets a
// single key.
void cMotionPlayer::FindRange(const std::vector<float>& times) {
    const MotionClip& clip = *m_current;
    const size_t last = times.size() - 1;
    m_firstKey = 0;
    while (m_firstKey < last && times[m_firstKey] < clip.first) ++m_firstKey;
    m_lastKey = last;
    while (m_lastKey > m_firstKey && times[m_lastKey] > clip.last) --m_lastKey;
}

void cMotionPlayer::Step(float dt) {
    const MotionKeys* keys = Keys();
    if (!m_playing || !m_current || !keys || m_lastKey >= keys->times.size()) return;
    // The time moves before the pose is built, so the step that ends a clip still shows its final
    // pose.
    AdvanceTime(dt);
    const std::vector<float>& times = keys->times;
    const float length = m_current->length;
    const float f = length == 0.0f ? 1.0f : m_time / length;
    const float k = times[m_firstKey] + (times[m_lastKey] - times[m_firstKey]) * f;
    StepCursor(times, k);
    const float span = times[m_next] - times[m_previous];
    // Equal key times would divide by zero: the pair then counts as one key.
    const float u = m_previous == m_next || span == 0.0f ? 0.0f : (k - times[m_previous]) / span;
    ApplyPose(*keys, u);
}

void cMotionPlayer::AdvanceTime(float dt) {
    const MotionClip& clip = *m_current;
    // A clip without length shows its last key once and stops; Step takes the fraction as 1 to
    // avoid dividing by zero.
    if (clip.length == 0.0f) {
        m_time += m_forward ? dt : -dt;
        m_playing = false;
        return;
    }
    if (m_forward) {
        m_time += dt;
        if (m_time < clip.length) return;
        if (clip.loop) {
            // With length 2, a time of 2.2 wraps to 0.2. The cursor returns to the first key
            // because StepCursor only searches onward in the playing direction.
            m_time = std::fmod(m_time, clip.length);
            m_previous = m_next = m_firstKey;
        } else {
            m_playing = false;
            m_time = clip.length;
        }
    } else {
        m_time -= dt;
        if (m_time > 0.0f) return;
        if (clip.loop) {
            // With length 2, a time of -0.2 wraps to 1.8, and exactly 0 goes to the end.
            m_time = clip.length - std::fmod(-m_time, clip.length);
            m_previous = m_next = m_lastKey;
        } else {
            m_playing = false;
            m_time = 0.0f;
        }
    }
}

void cMotionPlayer::StepCursor(const std::vector<float>& times, float k) {
    if (m_forward) {
        while (times[m_next] < k && m_next < m_lastKey) m_previous = m_next++;
        return;
    }
    while (times[m_previous] > k && m_previous > m_firstKey) m_next = m_previous--;
}

void cMotionPlayer::ApplyPose(const MotionKeys& keys, float u) {
    const size_t a = m_previous;
    const size_t b = m_next;
    Matrix pose = kIdentityMatrix;
    bool placed = false;
    // Testing b is enough here and below, since the cursor keeps m_previous at or before m_next.
    if (b < keys.rotations.size()) {
        Quaternion q;
        keys.rotations[a].Slerp(q, keys.rotations[b], u);
        pose.SetRotation(q);
        placed = true;
    }
    Vec3 scale = m_baseScale;
    if (b < keys.scales.size()) {
        scale = scale + Lerp(keys.scales[a], keys.scales[b], u);
        placed = true;
    }
    pose.SetRow(0, pose.Row(0) * scale.x);
    pose.SetRow(1, pose.Row(1) * scale.y);
    pose.SetRow(2, pose.Row(2) * scale.z);
    if (b < keys.positions.size()) {
        pose.SetRow(3, Lerp(keys.positions[a], keys.positions[b], u));
        placed = true;
    }
    // Translation lies in row 3, so the left factor acts first: a position key's offset is turned
    // by the base rotation before the base translation is added. A motion with only colour keys
    // leaves the matrix alone.
    if (placed) m_target->SetLocal(pose * m_base);
    if (b < keys.colors.size()) {
        const MotionColorKey& from = keys.colors[a];
        const MotionColorKey& to = keys.colors[b];
        m_target->SetColor({Lerp(from.a, to.a, u), Lerp(from.r, to.r, u), Lerp(from.g, to.g, u),
                            Lerp(from.b, to.b, u)});
    }
}

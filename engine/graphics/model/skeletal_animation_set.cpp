/*
 * Runs one animation's clock and fade state, and turns its current time into local matrices for
 * the bound frames. Start rewinds a stopped set, Update moves the clock and the state, and Apply
 * finds the key pair and writes the poses, whatever the state. The key cursor only walks forward,
 * so it is reset whenever the time goes back.
 */
#include "graphics/model/skeletal_animation_set.h"

#include "graphics/math/quaternion.h"

namespace {

Vec3 Lerp(const Vec3& a, const Vec3& b, float u) {
    return a + (b - a) * u;
}

}  // namespace

cSkeletalAnimationSet::cSkeletalAnimationSet(const SkeletonAnimationDesc& desc,
                                             const ModelData& model,
                                             const std::vector<SkeletonBinding>& bindings)
    : m_desc(&desc), m_keyTimes(&model.keyTimes), m_bindings(&bindings) {
    m_firstKey = FirstKeyAtLeast(model.keyTimes, 0, desc.start);
    m_lastKey = FirstKeyAtLeast(model.keyTimes, 0, desc.end);
    ResetCursor();
}

void cSkeletalAnimationSet::ResetCursor() {
    m_previous = m_next = m_firstKey;
}

void cSkeletalAnimationSet::Start(const AnimationParams& params, float duration) {
    if (m_state != kStopped) return;
    m_weight = params.weight;
    m_fadeTime = params.fadeTime;
    m_reserved = params.reserved;
    m_loop = params.loop;
    m_state = kFadingIn;
    m_fadeTimer = 0.0f;
    m_time = 0.0f;
    m_duration = duration;
    m_passOver = false;
    ResetCursor();
}

void cSkeletalAnimationSet::FadeOut() {
    // A repeated call must not restart the fade timer, or the set would take longer to stop.
    if (m_state == kFadingOut || m_state == kStopped) return;
    m_state = kFadingOut;
    m_fadeTimer = 0.0f;
}

void cSkeletalAnimationSet::Update(float dt) {
    m_fadeTimer += dt;
    m_time += dt;
    // Latched here because Apply wraps m_time back into the pass, after which the end could no
    // longer be seen from the time.
    if (m_duration <= m_time) m_passOver = true;
    // With a fade time of 0 the first Update completes the fade.
    if (m_state == kFadingIn && m_fadeTimer >= m_fadeTime) m_state = kPlaying;
    if (m_state == kFadingOut && m_fadeTimer >= m_fadeTime) m_state = kStopped;
}

void cSkeletalAnimationSet::Apply() {
    const std::vector<float>& times = *m_keyTimes;
    if (times.empty()) return;
    if (m_duration <= m_time) {
        // Every set wraps, whatever its loop flag; the cursor starts again at the first key and
        // walks to the key time below.
        m_time = WrapTime(m_time, m_duration);
        ResetCursor();
    }
    // Maps the pass onto the key times. For keys at 0, 1 and 3, half a pass gives 1.5; the cursor
    // stops at keys 1 and 2, and u is 0.5 / 2 = 0.25.
    const float start = times[m_firstKey];
    const float keyTime = start + (times[m_lastKey] - start) * PassFraction(m_time, m_duration);
    while (m_next < m_lastKey && times[m_next] < keyTime) m_previous = m_next++;
    float u = 0.0f;
    if (m_previous != m_next) {
        const float span = times[m_next] - times[m_previous];
        u = span > 0.0f ? (keyTime - times[m_previous]) / span : 1.0f;
    }
    for (const SkeletonBinding& binding : *m_bindings) {
        const SkeletonTrack& track = *binding.track;
        Matrix& local = binding.frame->local;
        // Starting from identity, a kind of key the track lacks adds nothing: a track with
        // positions alone gives a pure translation.
        local = kIdentityMatrix;
        if (!track.rotations.empty()) {
            Quaternion q;
            track.rotations[m_previous].Slerp(q, track.rotations[m_next], u);
            local.SetRotation(q);
        }
        if (!track.scales.empty()) {
            const Vec3 s = Lerp(track.scales[m_previous], track.scales[m_next], u);
            // Scales the rows after the rotation has been written, so that points are scaled along
            // the frame's own axes and then rotated. A scale of (2, 1, 1) doubles row 0 only.
            local.SetRow(0, local.Row(0) * s.x);
            local.SetRow(1, local.Row(1) * s.y);
            local.SetRow(2, local.Row(2) * s.z);
        }
        if (!track.positions.empty()) {
            local.SetRow(3, Lerp(track.positions[m_previous], track.positions[m_next], u));
        }
        binding.frame->changed = true;
    }
}

/*
 * Gives the animators their per-name duration and loop lookups and the arithmetic that turns a
 * running time into a position among key times.
 */
#include "graphics/model/animator.h"

#include <cmath>

bool cAnimator::FindDuration(const std::string& name, float& seconds) const {
    // A name without an entry leaves the output argument untouched, so a caller can preload it
    // with a default.
    const auto found = m_durations.find(name);
    if (found == m_durations.end()) return false;
    seconds = found->second;
    return true;
}

bool cAnimator::FindLoop(const std::string& name, bool& loop) const {
    const auto found = m_loops.find(name);
    if (found == m_loops.end()) return false;
    loop = found->second;
    return true;
}

float WrapTime(float time, float duration) {
    // fmod keeps the sign of the time: with duration 2, a time of 5.5 wraps to 1.5 and -0.5 stays
    // -0.5.
    return duration > 0.0f ? std::fmod(time, duration) : 0.0f;
}

float PassFraction(float time, float duration) {
    return duration > 0.0f ? time / duration : 0.0f;
}

size_t FirstKeyAtLeast(const std::vector<float>& times, size_t from, float t) {
    // For key times 0, 1, 2 and from 0, t = 1.5 finds index 2, and t = 3 runs off the end and
    // gives the last index, also 2.
    for (size_t i = from; i < times.size(); ++i) {
        if (times[i] >= t) return i;
    }
    return times.empty() ? 0 : times.size() - 1;
}

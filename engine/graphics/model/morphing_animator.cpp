/*
 * Plays named ranges of morph keys by blending the two keys around the current time into a private
 * copy of the model's vertices, then sending that copy to the owner's buffer. Play picks a range
 * and calls SetTime, which puts the key cursor back at the range's first key and runs Update with
 * no time passing. Update drives KeyTime, Advance, Blend and Upload in that order, since each
 * works on what the one before it left behind. The model is held by pointer and must outlive the
 * animator.
 */
#include "graphics/model/morphing_animator.h"

#include <algorithm>
#include <cstring>

#include "graphics/model/model_controller_base.h"
#include "graphics/vertex_buffer.h"
#include "platform/vertex_format.h"

cMorphingAnimator::cMorphingAnimator(cModelControllerBase* owner, const ModelData& model)
    : cAnimator(owner), m_model(&model), m_vertices(model.vertexData) {
    const platform::VertexLayout layout = platform::MakeVertexLayout(model.vertexFormat);
    m_stride = unsigned(layout.stride);
    // One destination is pushed per channel, even for a component that matches no case, because
    // Blend pairs channels and destinations by index. Such an entry keeps floats at 0 and is
    // skipped there.
    for (const MorphChannel& channel : model.morphChannels) {
        Destination destination;
        if (channel.component == kMorphPosition) {
            destination = {unsigned(layout.position), 3};
        } else if (channel.component == kMorphNormal) {
            destination = {unsigned(layout.normal), 3};
        } else if (channel.component >= kMorphTexCoord1) {
            destination = {unsigned(layout.texCoord[channel.component - kMorphTexCoord1]), 2};
        }
        m_destinations.push_back(destination);
    }
}

void cMorphingAnimator::Play(int /*track*/, const AnimationParams& params) {
    const auto found = m_model->morphRanges.find(params.name);
    if (found == m_model->morphRanges.end()) return;
    // The current looping range keeps running.
    if (params.name == m_currentName && m_loop && m_playing) return;
    const AnimationRange& range = found->second;
    m_currentName = params.name;
    m_first = range.first;
    m_last = range.last;
    m_duration = range.duration;
    m_loop = range.loop;
    FindLoop(params.name, m_loop);
    m_firstKey = FirstKeyAtLeast(m_model->morphKeyTimes, 0, m_first);
    m_lastKey = FirstKeyAtLeast(m_model->morphKeyTimes, m_firstKey, m_last);
    m_playing = true;
    FindDuration(params.name, m_duration);
    m_length = m_duration;
    // Needs the keys, loop flag and duration set above; it shows the first pose without waiting
    // for an Update.
    SetTime(0.0f);
}

void cMorphingAnimator::SetLoopByName(const std::string& name, bool loop) {
    cAnimator::SetLoopByName(name, loop);
    // The running range takes the flag at once instead of at its next Play.
    if (name == m_currentName) SetLoop(loop);
}

float cMorphingAnimator::KeyTime() const {
    const std::vector<float>& times = m_model->morphKeyTimes;
    const float start = times[m_firstKey];
    // Spans the times of the keys found, not m_first and m_last. Keys at 2 and 6 with a quarter of
    // the pass gone give 3.
    return start + PassFraction(m_time, m_duration) * (times[m_lastKey] - start);
}

int cMorphingAnimator::Advance(float keyTime) {
    const std::vector<float>& times = m_model->morphKeyTimes;
    int steps = 0;
    // Moves forward only, so a caller that sets the time back must reset the pair first. With keys
    // at 0, 1 and 2 and a key time of 1.5, the pair goes from (0, 0) to (0, 1) to (1, 2) and Blend
    // gets u = 0.5.
    while (m_next < m_lastKey && keyTime > times[m_next]) {
        m_previous = m_next++;
        ++steps;
    }
    return steps;
}

void cMorphingAnimator::SetTime(float seconds) {
    m_time = seconds;
    if (seconds > m_duration) m_time = m_loop ? WrapTime(seconds, m_duration) : m_duration;
    m_previous = m_next = m_firstKey;
    Advance(KeyTime());
    const bool playing = m_playing;
    // Update returns early unless playing, so the flag is raised for one call and put back; a
    // stopped animator can thus still be posed.
    m_playing = true;
    Update(0.0f);
    m_playing = playing;
}

void cMorphingAnimator::Update(float dt) {
    if (!m_playing) return;
    m_time += dt;
    if (m_time > m_duration) {
        // A range that does not loop ends here but still runs to the bottom, so its last pose is
        // uploaded before later calls return early.
        m_playing = m_loop;
        m_time = m_loop ? WrapTime(m_time, m_duration) : std::max(m_duration, 0.0f);
        m_previous = m_next = m_firstKey;
    }
    const float keyTime = KeyTime();
    Advance(keyTime);
    Blend(keyTime);
    Upload();
}

void cMorphingAnimator::Blend(float keyTime) {
    const std::vector<float>& times = m_model->morphKeyTimes;
    float u = 0.0f;
    if (m_previous != m_next) {
        const float span = times[m_next] - times[m_previous];
        // Two keys at the same time would divide by zero; the later one is taken whole.
        u = span > 0.0f ? 1.0f - (times[m_next] - keyTime) / span : 1.0f;
    }
    const size_t vertexCount = m_stride ? m_vertices.size() / m_stride : 0;
    for (size_t c = 0; c < m_model->morphChannels.size(); ++c) {
        const Destination& destination = m_destinations[c];
        if (destination.floats == 0) continue;
        const std::vector<Vec3>& from = m_model->morphChannels[c].keys[m_previous];
        const std::vector<Vec3>& to = m_model->morphChannels[c].keys[m_next];
        // The smallest count bounds the writes, so a short key leaves the remaining vertices as
        // they were.
        const size_t count = std::min({from.size(), to.size(), vertexCount});
        for (size_t v = 0; v < count; ++v) {
            const Vec3 value = from[v] + (to[v] - from[v]) * u;
            std::memcpy(m_vertices.data() + v * m_stride + destination.offset, &value,
                        size_t(destination.floats) * sizeof(float));
        }
    }
}

void cMorphingAnimator::Upload() {
    cVertexBuffer* vertices = m_owner->GetPrivateVertices();
    if (vertices == nullptr || m_stride == 0) return;
    vertices->Overwrite(m_vertices.data(), unsigned(m_vertices.size() / m_stride));
}

std::unique_ptr<cAnimator> cMorphingAnimator::Clone(cModelControllerBase* owner) const {
    // The copy constructor is private, out of reach of make_unique. The copy has its own vertices
    // and cursor, and needs the new owner or it would upload into the old one's buffer.
    std::unique_ptr<cMorphingAnimator> copy(new cMorphingAnimator(*this));
    copy->m_owner = owner;
    return copy;
}

// Morphing: named ranges of key frames of vertex data, blended into the instance's own copy of
// the vertices. Only the current key pair is blended, and the copy goes up in one write.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/model/animator.h"
#include "graphics/model/model_records.h"

class cMorphingAnimator : public cAnimator {
public:
    // The model's data is checked at load: every channel has a key per key time and fits the
    // vertex format.
    cMorphingAnimator(cModelControllerBase* owner, const ModelData& model);

    bool NeedsOwnVertices() const override { return true; }
    const uint8_t* GetVertexData() const override { return m_vertices.data(); }
    bool IsLooping() const override { return m_loop; }
    void SetTime(float seconds) override;
    void Update(float dt) override;
    void Play(int track, const AnimationParams& params) override;
    void SetLoopByName(const std::string& name, bool loop) override;
    void SetLoop(bool loop) override { m_loop = loop; }
    void Stop(int /*track*/) override { m_playing = false; }
    std::unique_ptr<cAnimator> Clone(cModelControllerBase* owner) const override;

private:
    cMorphingAnimator(const cMorphingAnimator&) = default;

    struct Destination {
        unsigned offset = 0;  // bytes into a vertex
        int floats = 0;       // written per vertex: 3 position or normal, 2 texture, 0 colour
    };

    // The key time the range has reached at the current time.
    float KeyTime() const;
    // Moves the key pair on while the key time is past the next key; returns the steps made.
    int Advance(float keyTime);
    void Blend(float keyTime);
    void Upload();

    const ModelData* m_model;
    std::vector<Destination> m_destinations;
    std::vector<uint8_t> m_vertices;
    unsigned m_stride = 0;
    float m_first = 0.0f;
    float m_last = 0.0f;
    float m_duration = 0.0f;
    bool m_loop = false;
    // Indices into the key times (every channel has a key per key time).
    size_t m_firstKey = 0;
    size_t m_lastKey = 0;
    size_t m_previous = 0;
    size_t m_next = 0;
};

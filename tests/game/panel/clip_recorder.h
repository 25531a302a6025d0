// A stand-in visual for the game panel's parts: it records the clips asked of it and the
// fractions it is sought to, and plays each clip for a set time of its object's updates.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "scene/scene_object.h"
#include "scene/visuals/still_visual.h"

namespace panel_testing {

class ClipRecorder : public cStillVisual {
public:
    ClipRecorder(cSceneObject* owner, float length) : cStillVisual(owner), m_length(length) {}

    // Sets a recorder on the object and returns it.
    static ClipRecorder& On(cSceneObject& object, float length = 1.0f) {
        auto recorder = std::make_unique<ClipRecorder>(&object, length);
        ClipRecorder& raw = *recorder;
        object.SetVisual(std::move(recorder));
        return raw;
    }

    void Play(const std::string& name) override {
        played.push_back(name);
        m_current = name;
        m_left = m_length;
    }
    void Stop() override { m_left = 0.0f; }
    void Seek(float fraction) override { sought = fraction; }
    bool IsPlaying() const override { return m_left > 0.0f; }
    bool IsPlaying(const std::string& name) const override {
        return m_left > 0.0f && name == m_current;
    }
    bool IsCurrent(const std::string& name) const override { return name == m_current; }
    void Update(float dt) override { m_left -= dt; }
    void Draw() override {}
    void SetModel(const std::string&) override {}

    std::vector<std::string> played;
    float sought = -1.0f;

private:
    float m_length;
    float m_left = 0.0f;
    std::string m_current;
};

}  // namespace panel_testing

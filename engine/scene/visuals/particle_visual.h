// Runs a particle effect at its owner's world placement. Its first update only skips, so the
// effect starts from the placement the scene computed after that update. With "emit from
// parent" set, particles start inside the model of the owner's parent's visual.
#pragma once

#include <memory>

#include "core/resources/resource_handle.h"
#include "graphics/particles/particle_resource.h"
#include "graphics/particles/particle_system.h"
#include "scene/object_visual.h"

class cParticleVisual : public cObjectVisual {
public:
    using cObjectVisual::cObjectVisual;

    // The effect's duration and the time it has left.
    float AnimLength() const override;
    float AnimTime() const override;
    void Play(const std::string& name) override;
    // The effect's loop flag, whatever the name.
    void SetLoop(const std::string& name, bool loop) override;
    void Seek(float) override {}
    void Stop() override;
    bool IsPlaying() const override;
    bool IsPlaying(const std::string&) const override { return false; }
    bool IsCurrent(const std::string&) const override { return false; }
    bool IsLooping() const override;
    cParticleSystem* GetParticleSystem() override { return m_system.get(); }

    void Draw() override;
    void Update(float dt) override;
    void UpdateBounds() override { m_localBox = BoundingBox{}; }
    // The "particle" resource of that name and a new system built from it.
    void SetModel(const std::string& name) override;
    // The effect's duration and time left, whatever the name.
    void SetAnimSpeed(const std::string& name, float seconds) override;

    void SetEmitFromParent(bool on) { m_emitFromParent = on; }
    bool IsEmittingFromParent() const { return m_emitFromParent; }

private:
    // The system refers to the resource's definition, so it goes first.
    ResourceHandle<cParticleResource> m_resource;
    std::unique_ptr<cParticleSystem> m_system;
    bool m_emitFromParent = false;
    bool m_skipFirstUpdate = true;
};

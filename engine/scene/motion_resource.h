// A "motion_resource" (files with the extension "motion"): the key frames that motion players
// cut their clips from. Loaded at its first reference and freed at its last, unless it has no
// source to read it from again.
#pragma once

#include <memory>

#include "core/resources/resource.h"
#include "scene/motion_keys.h"

class cMotionResource : public cTypedResource<cMotionResource> {
public:
    static constexpr const char* kLookupWord = "motion_resource";

    cMotionResource(const std::string& name, const ResourceSource& source);
    ~cMotionResource() override;

    // A source without bytes keeps the keys there are. Damaged bytes are logged, keep them
    // too and give false.
    bool Load() override;
    bool Unload() override;
    bool IsCompressible() override { return true; }
    const char* GetTypeName() override { return kLookupWord; }

    // Null while not loaded.
    const MotionKeys* GetKeys() const { return m_keys.get(); }

private:
    std::unique_ptr<MotionKeys> m_keys;
};

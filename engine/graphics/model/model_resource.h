// Resource type "model" (files with the extension "model"): the cModel read from the bytes.
#pragma once

#include <memory>

#include "core/resources/resource.h"
#include "graphics/model/model.h"

class cModelResource : public cTypedResource<cModelResource> {
public:
    static constexpr const char* kLookupWord = "model";

    using cTypedResource::cTypedResource;
    ~cModelResource() override = default;

    // Without bytes the model stays as it was; otherwise a new model replaces the old one, empty
    // when the bytes are bad (the reason is logged).
    bool Load() override;
    bool Unload() override;
    bool IsCompressible() override { return true; }
    const char* GetTypeName() override { return "model"; }

    // Null while not loaded.
    cModel* GetModel() const { return m_model.get(); }

private:
    std::unique_ptr<cModel> m_model;
};

// Registers the type "model" and the extension "model" with the resource manager.
void RegisterModelResourceType();

// The model resource of that name with one more reference, loaded on its first; null (and
// reported as "model[name] not found") when there is none.
cModelResource* GetModel(const std::string& name);

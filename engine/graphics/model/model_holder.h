// A model resource held by one reference, with its model (null when the resource is unknown or
// its file was not read).
#pragma once

#include <string>

#include "core/resources/resource_handle.h"
#include "graphics/model/model_resource.h"

struct ModelHolder {
    ResourceHandle<cModelResource> resource;
    cModel* model = nullptr;

    ModelHolder() = default;
    // Looks the name up (an unknown name is logged) and loads the model on first use.
    explicit ModelHolder(const std::string& name) : resource(name) {
        model = resource ? resource->GetModel() : nullptr;
    }
};

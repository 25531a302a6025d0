#include "graphics/model/shader_holder.h"

#include "core/resources/resource_manager.h"

void cShaderHolder::Set(const std::string& name) {
    cResourceManager::Instance()->ReportNotFound("shader", name, "not found");
}

void cShaderHolder::Clear() {}

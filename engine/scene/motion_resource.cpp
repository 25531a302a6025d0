/*
 * Loads a motion's key frames from its source and frees them when they can be read again. Load
 * fills a separate set and swaps it in only after a complete read, so players never see half-read
 * keys.
 */
#include "scene/motion_resource.h"

#include "core/files/memory_stream.h"
#include "core/log.h"
#include "core/resources/resource_manager.h"

cMotionResource::cMotionResource(const std::string& name, const ResourceSource& source)
    : cTypedResource<cMotionResource>(name, source) {}

cMotionResource::~cMotionResource() = default;

bool cMotionResource::Load() {
    cMemoryStream bytes;
    if (!GetSource().ReadAll(bytes)) return true;
    auto keys = std::make_unique<MotionKeys>();
    if (!ReadMotionKeys(bytes, *keys)) {
        LOG_ERROR("motion %s is damaged (a count passes its end at byte %d); it is not loaded",
                  GetName().c_str(), bytes.GetPosition());
        return false;
    }
    m_keys = std::move(keys);
    return true;
}

bool cMotionResource::Unload() {
    const ResourceSource& source = GetSource();
    // Without a stream or a path a later Load could not bring the keys back, so they stay.
    if (source.stream || !source.path.empty()) m_keys.reset();
    return true;
}

cMotionResource* cResourceManager::GetMotion(const std::string& name) {
    return Find<cMotionResource>(name);
}

// Resource type "data": raw bytes, for files of no known type. Unloading frees the bytes.
#pragma once

#include "core/files/memory_stream.h"
#include "core/resources/resource.h"

class cDataResource : public cTypedResource<cDataResource> {
public:
    using cTypedResource::cTypedResource;

    bool Load() override;
    bool Unload() override;
    const char* GetTypeName() override { return "data"; }

    cMemoryStream& GetData() { return m_data; }

private:
    cMemoryStream m_data;
};

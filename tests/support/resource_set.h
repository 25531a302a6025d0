// Resources made in code for the tests: streams over bytes, and resources registered from
// bytes as a pack would hold them, for as long as the set lives.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/files/memory_stream.h"
#include "core/resources/resource.h"

namespace testing_support {

inline std::unique_ptr<cMemoryStream> StreamOf(const std::string& bytes) {
    auto stream = std::make_unique<cMemoryStream>();
    stream->Write(bytes.data(), int(bytes.size()));
    stream->Seek(0, kSeekBegin);
    return stream;
}

// Registered resources, unregistered when the set goes.
class ResourceSet {
public:
    ResourceSet() = default;
    ResourceSet(const ResourceSet&) = delete;
    ResourceSet& operator=(const ResourceSet&) = delete;
    ~ResourceSet() {
        for (auto& resource : m_resources) resource->Unregister();
    }

    template <class T>
    T* Add(const std::string& name, const std::string& bytes) {
        ResourceSource source;
        source.SetStream(StreamOf(bytes).release());
        auto resource = std::make_unique<T>(name, source);
        T* raw = resource.get();
        raw->Register();
        m_resources.push_back(std::move(resource));
        return raw;
    }

private:
    std::vector<std::unique_ptr<cResource>> m_resources;
};

}  // namespace testing_support

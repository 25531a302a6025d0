// Helpers for the scene and motion format tests: bytes written as hex by hand, streams over
// them, and resources registered from bytes for as long as a test needs them.
#pragma once

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "core/files/memory_stream.h"
#include "core/resources/resource.h"
#include "scene/scene_manager.h"
#include "scene/scene_resource_types.h"
#include "scene/scene_types.h"

// The scene manager with the engine's object types and the scene and motion resource types
// registered, as the start-up leaves them.
inline cSceneManager* SceneManagerWithTypes() {
    cSceneManager* manager = cSceneManager::Instance();
    RegisterEngineSceneTypes(manager->GetTypeTable());
    RegisterSceneResourceTypes();
    return manager;
}

// "0a 0b0c" -> the bytes 0a 0b 0c; blanks are ignored.
inline std::string Hex(const std::string& text) {
    std::string bytes;
    std::string digits;
    for (char c : text) {
        if (std::isxdigit(static_cast<unsigned char>(c))) digits += c;
    }
    for (size_t i = 0; i + 1 < digits.size(); i += 2) {
        bytes += char(std::stoi(digits.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

inline std::unique_ptr<cMemoryStream> StreamOf(const std::string& bytes) {
    auto stream = std::make_unique<cMemoryStream>();
    stream->Write(bytes.data(), int(bytes.size()));
    stream->Seek(0, kSeekBegin);
    return stream;
}

inline std::string BytesOf(cMemoryStream& stream) {
    return std::string(stream.GetData() ? stream.GetData() : "", size_t(stream.GetSize()));
}

// Resources made from bytes as a pack would hold them, registered until the owner goes.
class ResourceSet {
public:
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

// Helpers for the scene and motion format tests: bytes written as hex by hand, streams over
// them, and resources registered from bytes for as long as a test needs them.
#pragma once

#include <cctype>
#include <string>

#include "core/files/memory_stream.h"
#include "scene/scene_manager.h"
#include "scene/scene_resource_types.h"
#include "scene/scene_types.h"
#include "support/resource_set.h"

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

using testing_support::StreamOf;

inline std::string BytesOf(cMemoryStream& stream) {
    return std::string(stream.GetData() ? stream.GetData() : "", size_t(stream.GetSize()));
}

using testing_support::ResourceSet;

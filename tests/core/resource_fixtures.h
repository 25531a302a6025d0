// Shared pieces of the resource tests: a log catcher and a resource type that counts its loads.
#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/files/memory_stream.h"
#include "core/log.h"
#include "core/resources/resource.h"
#include "core/resources/resource_manager.h"

namespace resource_test {

// Collects the one-line form of every message while it lives.
class LogCatcher {
public:
    LogCatcher() {
        Lines().clear();
        cLog::SetDebugOutput([](const std::string& line) { Lines().push_back(line); });
    }
    ~LogCatcher() { cLog::SetDebugOutput(nullptr); }

    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }
    bool Contains(const std::string& text) const {
        for (const std::string& line : Lines()) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
};

// Type "counted": counts loads and unloads; a load can be made slow to widen race windows.
class cCountedResource : public cTypedResource<cCountedResource> {
public:
    static constexpr const char* kLookupWord = "counted";

    using cTypedResource::cTypedResource;

    bool Load() override {
        ++loads;
        if (slowLoad) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        GetSource().ReadAll(bytes);
        return true;
    }
    bool Unload() override {
        ++unloads;
        bytes.SetSize(0);
        return true;
    }
    bool IsCompressible() override { return compressible; }
    const char* GetTypeName() override { return "counted"; }

    std::atomic<int> loads{0};
    std::atomic<int> unloads{0};
    bool slowLoad = false;
    bool compressible = true;
    cMemoryStream bytes;
};

// Registers "counted" for the extension "cnt" and, as an incompressible variant, "raw".
inline void RegisterCountedType() {
    cResourceManager* manager = cResourceManager::Instance();
    manager->RegisterType("counted", CreateResourceOf<cCountedResource>);
    manager->RegisterType("raw", [](const std::string& name, const ResourceSource& source) {
        auto* resource = new cCountedResource(name, source);
        resource->compressible = false;
        return static_cast<cResource*>(resource);
    });
    manager->RegisterExtension("cnt", "counted");
    manager->RegisterExtension("raw", "raw");
}

inline std::string Bytes(cMemoryStream& stream) {
    return std::string(stream.GetData() ? stream.GetData() : "", size_t(stream.GetSize()));
}

}  // namespace resource_test

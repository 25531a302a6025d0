// Small resources made in code for the panel and item-list tests: particle files registered
// under a name for as long as the set lives, and XML documents from text.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/files/memory_stream.h"
#include "core/resources/resource.h"
#include "core/xml/xml_document.h"
#include "graphics/particles/particle_definition.h"
#include "graphics/particles/particle_resource.h"

namespace panel_fixtures {

inline std::unique_ptr<cMemoryStream> StreamOf(const std::string& bytes) {
    auto stream = std::make_unique<cMemoryStream>();
    stream->Write(bytes.data(), int(bytes.size()));
    stream->Seek(0, kSeekBegin);
    return stream;
}

// Registered resources, unregistered when the set goes.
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
    // An effect that emits nothing and plays "play" for `seconds`.
    cParticleResource* AddParticles(const std::string& name, float seconds, bool loop) {
        ParticleDefinition definition;
        definition.presets.push_back({"play", seconds, loop});
        const std::vector<uint8_t> bytes = WriteParticleDefinition(definition);
        return Add<cParticleResource>(name, std::string(bytes.begin(), bytes.end()));
    }

private:
    std::vector<std::unique_ptr<cResource>> m_resources;
};

inline std::unique_ptr<cXmlDocument> XmlOf(const std::string& text) {
    auto document = std::make_unique<cXmlDocument>();
    document->Load(*StreamOf(text));
    return document;
}

}  // namespace panel_fixtures

// Small resources made in code for the panel and item-list tests: particle files registered
// under a name for as long as the set lives, and XML documents from text.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/xml/xml_document.h"
#include "graphics/particles/particle_definition.h"
#include "graphics/particles/particle_resource.h"
#include "support/resource_set.h"

namespace panel_fixtures {

using testing_support::StreamOf;

// Registered resources, unregistered when the set goes, and particle files among them.
class ResourceSet : public testing_support::ResourceSet {
public:
    // An effect that emits nothing and plays "play" for `seconds`.
    cParticleResource* AddParticles(const std::string& name, float seconds, bool loop) {
        ParticleDefinition definition;
        definition.presets.push_back({"play", seconds, loop});
        const std::vector<uint8_t> bytes = WriteParticleDefinition(definition);
        return Add<cParticleResource>(name, std::string(bytes.begin(), bytes.end()));
    }
};

inline std::unique_ptr<cXmlDocument> XmlOf(const std::string& text) {
    auto document = std::make_unique<cXmlDocument>();
    document->Load(*StreamOf(text));
    return document;
}

}  // namespace panel_fixtures

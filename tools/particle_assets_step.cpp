// Build step: the sample game's particle effects. demo/recipes/particles.xml gives each
// effect's fields, colour keys and presets; every effect becomes data/particles/<name>.psys,
// read back with the engine's reader before it is written.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "build_step.h"
#include "core/xml/xml_document.h"
#include "graphics/particles/particle_definition.h"

namespace {

// Never throws: an absent attribute counts as "0", and strtof also returns 0 for text that holds
// no number.
float Number(const cXmlNode& element, const char* name) {
    return std::strtof(GetAttribute(element, name, "0").c_str(), nullptr);
}

// Expects three numbers separated by white space. sscanf stops at the first one it cannot read,
// and the components after it keep the values `v` was created with.
Vec3 Vector(const cXmlNode& element, const char* name) {
    Vec3 v;
    std::sscanf(GetAttribute(element, name, "0 0 0").c_str(), "%f %f %f", &v.x, &v.y, &v.z);
    return v;
}

// Copies the plain numeric fields; texture, colour keys and presets are read by DefinitionOf. An
// attribute left out gives 0, not the default of the field. The count is read as a float and cut
// to a whole number.
void ReadFields(const cXmlNode& e, ParticleBlock& d) {
    d.emissionCount = static_cast<int32_t>(Number(e, "count"));
    d.emissionPeriod = Number(e, "period");
    d.rotationFactor = Number(e, "rotation_factor");
    d.emissionStart = Number(e, "start");
    d.emissionLength = Number(e, "length");
    d.life = Number(e, "life");
    d.lifeVariance = Number(e, "life_var");
    d.speed = Number(e, "speed");
    d.speedVariance = Number(e, "speed_var");
    d.size = Number(e, "size");
    d.sizeVariance = Number(e, "size_var");
    d.rotationPeriod = Number(e, "rotation_period");
    d.rotationPeriodVariance = Number(e, "rotation_period_var");
    d.startAngle = Number(e, "angle");
    d.startAngleVariance = Number(e, "angle_var");
    d.polarAngle = Number(e, "polar");
    d.polarVariance = Number(e, "polar_var");
    d.azimuth = Number(e, "azimuth");
    d.azimuthVariance = Number(e, "azimuth_var");
    d.acceleration = Vector(e, "acceleration");
    d.fadeIn = Number(e, "fade_in");
    d.fadeOut = Number(e, "fade_out");
}

ParticleDefinition DefinitionOf(const cXmlNode& element) {
    ParticleDefinition d;
    ReadFields(element, d);
    d.texture = GetAttribute(element, "texture", "");
    // Keys and presets are appended in document order, without sorting, and other child elements
    // are ignored.
    for (const cXmlNode* child = element.GetFirstChild(); child; child = child->GetNext()) {
        if (child->name == "key") {
            // The colour is written in hexadecimal with alpha first: "80ff0000" is red at about
            // half alpha. A missing attribute gives 0, which has zero alpha too.
            const uint32_t argb =
                uint32_t(std::strtoul(GetAttribute(*child, "argb", "").c_str(), nullptr, 16));
            d.keys.push_back({Number(*child, "time"), ColorFromArgb(argb)});
        } else if (child->name == "preset") {
            d.presets.push_back({GetAttribute(*child, "name", ""), Number(*child, "duration"),
                                 GetAttribute(*child, "loop", "") == "true"});
        }
    }
    return d;
}

// The definition is serialised and parsed again before the file is opened, so one the engine's
// reader refuses is not written. `error` begins as the message for a missing name, the one case in
// which the reader is not called.
bool WriteEffect(const std::filesystem::path& folder, const cXmlNode& element) {
    const std::string name = GetAttribute(element, "name", "");
    const std::vector<uint8_t> bytes = WriteParticleDefinition(DefinitionOf(element));
    ParticleDefinition check;
    std::string error = "no name";
    if (!name.empty() && ReadParticleDefinition(bytes, check, error)) {
        std::ofstream out(folder / (name + ".psys"), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (out) return true;
        error = "cannot be written";
    }
    std::fprintf(stderr, "data_builder: particle effect \"%s\": %s\n", name.c_str(), error.c_str());
    return false;
}

bool BuildParticles(const BuildContext& context) {
    cXmlDocument document;
    if (!LoadRecipes(context, "particles.xml", document)) return false;
    const std::filesystem::path folder = context.output / "data" / "particles";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Creating a folder that exists is no error. After a real failure the effects are still tried,
    // so their own messages appear in the same run.
    bool ok = !error;
    for (const cXmlNode* element = document.GetRoot().GetFirstChild(); element;
         element = element->GetNext()) {
        // Only <psys> elements are effects; others are skipped silently. The call comes before `&&
        // ok` so that an earlier failure does not stop it.
        if (element->name == "psys") ok = WriteEffect(folder, *element) && ok;
    }
    return ok;
}

// Nothing here calls BuildParticles directly: the step is handed over by this object's
// constructor, which runs as a static initialiser.
const BuildStepRegistration kRegistration("particles", 30, BuildParticles);

}  // namespace

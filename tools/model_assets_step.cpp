// Build step: the sample game's models, made from demo/recipes/models.xml into the data
// group's "models" folder. Every model is read back before it is written, so a recipe that
// makes a model the game would refuse stops the build.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "build_step.h"
#include "core/files/memory_stream.h"
#include "core/xml/xml_document.h"
#include "graphics/model/model_reader.h"
#include "graphics/model/model_writer.h"
#include "tools/model_shapes.h"

namespace {

// The fallback covers an absent or empty attribute only; std::stof throws on text that does not
// begin with a number.
float Number(const cXmlNode& element, const char* name, float fallback = 0) {
    const std::string text = GetAttribute(element, name, "");
    return text.empty() ? fallback : std::stof(text);
}

// The texture defaults to the model's own name, so a model and its picture can share one name
// without repeating it. An attribute that is present but empty is kept as it is.
std::string Texture(const cXmlNode& element) {
    const cXmlNode* texture = element.FindAttribute("texture");
    return texture ? texture->value : GetAttribute(element, "name", "");
}

// Ranges are stored by name: a repeated name keeps the last one read.
std::map<std::string, AnimationRange> Ranges(const cXmlNode& element) {
    std::map<std::string, AnimationRange> ranges;
    for (const cXmlNode* child = element.GetFirstChild(); child; child = child->GetNext()) {
        if (child->name != "range") continue;
        ranges[GetAttribute(*child, "name", "")] =
            AnimationRange{Number(*child, "first"), Number(*child, "last"),
                           Number(*child, "duration"), GetAttribute(*child, "loop", "") == "true"};
    }
    return ranges;
}

// Keys keep the order of the document and are not sorted by time. A key without "edge" stands for
// the strip at full width.
std::vector<model_shapes::MorphKey> Keys(const cXmlNode& element) {
    std::vector<model_shapes::MorphKey> keys;
    for (const cXmlNode* child = element.GetFirstChild(); child; child = child->GetNext()) {
        if (child->name == "key") keys.push_back({Number(*child, "time"), Number(*child, "edge", 1)});
    }
    return keys;
}

// Four numbers separated by spaces, in the order left, top, right, bottom; without the attribute
// the whole texture is used.
model_shapes::UvRect Uv(const cXmlNode& element) {
    model_shapes::UvRect uv;
    std::istringstream(GetAttribute(element, "uv", "0 0 1 1")) >> uv.u0 >> uv.v0 >> uv.u1 >> uv.v1;
    return uv;
}

// Turns one element into a model by its tag. False means an unknown tag or a <skin> without its
// <set>, and `model` is then left untouched.
bool MakeModel(const cXmlNode& element, ModelData& model) {
    const float w = Number(element, "w"), h = Number(element, "h");
    const std::string texture = Texture(element);
    if (element.name == "quad") {
        model = model_shapes::Quad(w, h, texture, Uv(element));
    } else if (element.name == "sheet") {
        // Counts are read as floats and cut to integers. Left out, both are 0, which Sheet
        // accepts: it then shows the whole texture as one frame.
        model = model_shapes::Sheet(w, h, texture, uint32_t(Number(element, "frames")),
                                    uint32_t(Number(element, "columns")), Ranges(element));
    } else if (element.name == "morph") {
        // Here the counts default to 1 rather than 0, because the grid behind the strip divides by
        // both.
        model = model_shapes::MorphStrip(w, h, int(Number(element, "cols", 1)),
                                         int(Number(element, "rows", 1)), texture, Keys(element),
                                         Ranges(element));
    } else if (element.name == "skin") {
        // The animation's name and its two angles sit on the <set> child, while size and texture
        // come from the <skin> element itself.
        const cXmlNode* set = element.FindChild("set");
        if (set == nullptr) return false;
        model = model_shapes::SkinnedStrip(w, h, texture, GetAttribute(*set, "name", ""),
                                           Number(*set, "turn"), Number(*set, "bend"));
    } else {
        return false;
    }
    return true;
}

bool WriteModel(const std::filesystem::path& folder, const cXmlNode& element) {
    const std::string name = GetAttribute(element, "name", "");
    ModelData model;
    // The message for a missing name or a failed MakeModel, set in advance; later failures put
    // their own text in its place.
    std::string error = "unknown recipe " + element.name;
    if (!name.empty() && MakeModel(element, model)) {
        const std::vector<uint8_t> bytes = WriteModelData(model);
        ModelData check;
        // Only bytes that the engine's reader accepts reach the disk, so the output file is not
        // even opened for a refused model.
        if (ReadModelData(bytes.data(), bytes.size(), check, error)) {
            std::ofstream out(folder / (name + ".model"), std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
            if (out) return true;
            error = "cannot be written";
        }
    }
    std::fprintf(stderr, "data_builder: model \"%s\": %s\n", name.c_str(), error.c_str());
    return false;
}

bool BuildModels(const BuildContext& context) {
    const std::filesystem::path recipes = context.recipes / "models.xml";
    std::ifstream in(recipes, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The recipe text is loaded through a memory stream, which carries the file's path as its
    // name. It has to be rewound after the write so that Load starts at the first byte.
    cMemoryStream stream;
    stream.Write(text.data(), int(text.size()));
    stream.SetName(recipes.string());
    stream.Seek(0, kSeekBegin);
    cXmlDocument document;
    // The root tag is checked too, so a well-formed document of another kind is refused instead of
    // being read as models.
    if (!document.Load(stream) || document.GetRoot().name != "models") {
        std::fprintf(stderr, "data_builder: no model recipes in %s\n", recipes.c_str());
        return false;
    }
    const std::filesystem::path folder = context.output / "data" / "models";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A folder that already exists is no error. If it cannot be made the step is bound to fail,
    // yet the recipes are still run so that their own errors show.
    bool ok = !error;
    for (const cXmlNode* element = document.GetRoot().GetFirstChild(); element;
         element = element->GetNext()) {
        // Every child of the root counts as a model recipe, so a misspelt tag fails the step
        // rather than being skipped. WriteModel comes first in the expression so that it runs
        // after a failure as well.
        ok = WriteModel(folder, *element) && ok;
    }
    return ok;
}

const BuildStepRegistration kRegistration("models", 30, BuildModels);

}  // namespace

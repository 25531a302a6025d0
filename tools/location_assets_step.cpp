// Build step: the pictures and models of the sample game's locations, one recipe file per
// location area in demo/recipes/locations/ (so each area's assets live beside each other).
// A <texture> element takes the attributes of the texture recipes (any format but aimg); a
// <quad> or a <sheet> element those of the model recipes.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "build_step.h"
#include "core/xml/xml_document.h"
#include "graphics/model/model_reader.h"
#include "graphics/model/model_writer.h"
#include "tools/model_shapes.h"
#include "tools/texture_assets.h"

namespace fs = std::filesystem;

namespace {

// An absent or empty attribute gives `fallback`. Other text goes to std::stof, which reads a
// leading number and throws when there is none, so malformed text does not turn into the fallback.
float Number(const cXmlNode& element, const char* name, float fallback = 0) {
    const std::string text = GetAttribute(element, name, "");
    return text.empty() ? fallback : std::stof(text);
}

// Makes the parent folders first, because an ofstream creates the file but not its directories. A
// folder that cannot be made does not throw here: the stream then fails to open, and that is what
// the result reports.
bool WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

// `error` starts with the message for a failed write, and DrawElement may put a more exact one in
// its place. The format also serves as the file extension: name "door" with format "png" goes to
// data/textures/door.png.
bool WriteTexture(const BuildContext& context, const cXmlNode& element) {
    const std::string name = GetAttribute(element, "name", "");
    const std::string format = GetAttribute(element, "format", "png");
    std::string error = "cannot be written";
    const Image image = texture_assets::DrawElement(element, error);
    // An empty image is not handed to the encoder. Its empty byte vector takes the same failure
    // path as a picture that could not be encoded.
    const std::vector<uint8_t> bytes =
        image.Empty() ? std::vector<uint8_t>() : texture_assets::Encode(image, format);
    if (!name.empty() && !bytes.empty() &&
        WriteBytes(context.output / "data" / "textures" / (name + "." + format), bytes)) {
        return true;
    }
    std::fprintf(stderr, "data_builder: texture \"%s\": %s\n", name.c_str(), error.c_str());
    return false;
}

// The map is keyed by name, so a later range with the same name replaces the earlier one. Numbers
// left out are 0, and only the exact text "true" makes a range loop.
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

bool WriteModel(const BuildContext& context, const cXmlNode& element) {
    const std::string name = GetAttribute(element, "name", "");
    // Only an absent attribute falls back to the model's name. One that is present but empty stays
    // empty, which GetAttribute with a default of "" could not tell apart.
    const cXmlNode* textureAttribute = element.FindAttribute("texture");
    const std::string texture = textureAttribute ? textureAttribute->value : name;
    const float w = Number(element, "w"), h = Number(element, "h");
    ModelData model;
    if (element.name == "quad") {
        model_shapes::UvRect uv;
        std::istringstream(GetAttribute(element, "uv", "0 0 1 1")) >> uv.u0 >> uv.v0 >> uv.u1 >>
            uv.v1;
        model = model_shapes::Quad(w, h, texture, uv);
    } else {
        // With both counts left at 1 the sheet has a single frame that covers the whole texture.
        model = model_shapes::Sheet(w, h, texture, uint32_t(Number(element, "frames", 1)),
                                    uint32_t(Number(element, "columns", 1)), Ranges(element));
    }
    const std::vector<uint8_t> bytes = WriteModelData(model);
    ModelData check;
    std::string error = "cannot be written";
    // The order matters: the bytes are parsed again with the engine's reader before the file is
    // touched, so a refused model leaves no file written by this call.
    if (!name.empty() && ReadModelData(bytes.data(), bytes.size(), check, error) &&
        WriteBytes(context.output / "data" / "models" / (name + ".model"), bytes)) {
        return true;
    }
    std::fprintf(stderr, "data_builder: model \"%s\": %s\n", name.c_str(), error.c_str());
    return false;
}

// LoadRecipes takes a path relative to the recipes folder, hence the conversion. Elements with
// other names are passed over without a message.
bool BuildFile(const BuildContext& context, const fs::path& file) {
    cXmlDocument document;
    if (!LoadRecipes(context, fs::relative(file, context.recipes).string(), document)) {
        return false;
    }
    bool ok = true;
    for (const cXmlNode* element = document.GetRoot().GetFirstChild(); element;
         element = element->GetNext()) {
        if (element->name == "texture") {
            // The call stands before `&& ok` so that it still runs after an earlier failure, and
            // one build reports every bad element.
            ok = WriteTexture(context, *element) && ok;
        } else if (element->name == "quad" || element->name == "sheet") {
            ok = WriteModel(context, *element) && ok;
        }
    }
    return ok;
}

bool BuildLocationAssets(const BuildContext& context) {
    std::error_code error;
    bool ok = true;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(context.recipes / "locations", error)) {
        // Files with other extensions are ignored. BuildFile is again called first, so one bad
        // area does not hide the errors of the next.
        if (entry.path().extension() == ".xml") ok = BuildFile(context, entry.path()) && ok;
    }
    return ok;
}

const BuildStepRegistration kRegistration("location assets", 40, BuildLocationAssets);

}  // namespace

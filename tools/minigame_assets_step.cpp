// Build step: the minigames' own pictures and quad models, from demo/recipes/minigames.xml.
// A <texture> element takes the attributes of textures.xml (drawn into data/textures); a
// <quad> element those of a quad in models.xml, a <triangle> the same with "point" up or down
// (written into data/models, read back first so a model the game would refuse stops the
// build).
#include <cstdio>
#include <fstream>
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

bool WriteBytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

bool WriteTexture(const BuildContext& context, const cXmlNode& element) {
    const std::string name = GetAttribute(element, "name", "");
    std::string error;
    const Image image = texture_assets::DrawElement(element, error);
    const std::vector<uint8_t> bytes =
        image.Empty() ? std::vector<uint8_t>() : texture_assets::Encode(image, "png");
    if (name.empty() || bytes.empty() ||
        !WriteBytes(context.output / "data" / "textures" / (name + ".png"), bytes)) {
        std::fprintf(stderr, "data_builder: minigame texture \"%s\": %s\n", name.c_str(),
                     error.empty() ? "cannot be written" : error.c_str());
        return false;
    }
    return true;
}

// A quad, or a triangle pointing "up" or "down" (attribute "point").
bool WriteQuad(const BuildContext& context, const cXmlNode& element) {
    const std::string name = GetAttribute(element, "name", "");
    const cXmlNode* texture = element.FindAttribute("texture");
    const std::string textureName = texture ? texture->value : name;
    model_shapes::UvRect uv;
    std::istringstream(GetAttribute(element, "uv", "0 0 1 1")) >> uv.u0 >> uv.v0 >> uv.u1 >> uv.v1;
    float w = 0, h = 0;
    std::istringstream(GetAttribute(element, "w", "0") + " " + GetAttribute(element, "h", "0")) >>
        w >> h;
    const ModelData model =
        element.name == "triangle"
            ? model_shapes::Triangle(w, h, GetAttribute(element, "point", "up") == "down",
                                     textureName)
            : model_shapes::Quad(w, h, textureName, uv);
    const std::vector<uint8_t> bytes = WriteModelData(model);
    ModelData check;
    std::string error;
    if (name.empty() || w <= 0 || h <= 0) error = "needs a name and a size";
    if (error.empty() && ReadModelData(bytes.data(), bytes.size(), check, error) &&
        WriteBytes(context.output / "data" / "models" / (name + ".model"), bytes)) {
        return true;
    }
    std::fprintf(stderr, "data_builder: minigame model \"%s\": %s\n", name.c_str(),
                 error.empty() ? "cannot be written" : error.c_str());
    return false;
}

bool BuildMinigameAssets(const BuildContext& context) {
    cXmlDocument document;
    if (!LoadRecipes(context, "minigames.xml", document)) return false;
    bool ok = true;
    for (const cXmlNode* element = document.GetRoot().GetFirstChild(); element;
         element = element->GetNext()) {
        if (element->name == "texture") ok = WriteTexture(context, *element) && ok;
        if (element->name == "quad" || element->name == "triangle") {
            ok = WriteQuad(context, *element) && ok;
        }
    }
    return ok;
}

const BuildStepRegistration kRegistration("minigame assets", 30, BuildMinigameAssets);

}  // namespace

// Build step: the sample game's textures, drawn from demo/recipes/textures.xml into the
// "textures" folder of each one's group (png, jpg, bmp, tga, dds and aimg files).
#include <cstdio>
#include <fstream>
#include <system_error>

#include "build_step.h"
#include "core/files/memory_stream.h"
#include "core/xml/xml_document.h"
#include "tools/texture_assets.h"

namespace {

bool ReadRecipes(const std::filesystem::path& path, cXmlDocument& document) {
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened also reads as empty text, so this one test covers both cases.
    if (text.empty()) {
        std::fprintf(stderr, "data_builder: no texture recipes in %s\n", path.c_str());
        return false;
    }
    cMemoryStream stream;
    stream.Write(text.data(), static_cast<int>(text.size()));
    stream.SetName(path.string());
    // Writing leaves the position at the end; Load has to start from the first byte.
    stream.Seek(0, kSeekBegin);
    return document.Load(stream);
}

texture_assets::Recipe RecipeOf(const cXmlNode& element) {
    texture_assets::Recipe recipe;
    for (const cXmlNode* a = element.GetFirstAttribute(); a; a = a->GetNext()) {
        // If a name occurs twice, the later value wins.
        recipe[a->name] = a->value;
    }
    return recipe;
}

// Returns no bytes on failure. A failed drawing is expected to explain itself in the error text,
// while an unknown format leaves it empty; WriteTexture picks its message by that difference.
std::vector<uint8_t> MakeFile(const cXmlNode& element, const texture_assets::Recipe& recipe,
                              std::string& error) {
    const Image image = texture_assets::DrawElement(element, error);
    if (image.Empty()) return {};
    const std::string format = recipe.count("format") ? recipe.at("format") : "png";
    if (format != "aimg") return texture_assets::Encode(image, format);
    // The picture is the mask; the colour is one flat colour.
    texture_assets::Recipe colour = recipe;
    colour["kind"] = "gradient";
    // Equal ends make every row of the gradient the same colour. The rest of the recipe is copied,
    // so the colour image has the size given by "w" and "h"; without "colour" it is opaque black.
    colour["from"] = colour["to"] = recipe.count("colour") ? recipe.at("colour") : "FF000000";
    return texture_assets::EncodeAimg(
        texture_assets::Encode(texture_assets::Draw(colour, error), "png"),
        texture_assets::Encode(image, "png"));
}

bool WriteTexture(const BuildContext& context, const cXmlNode& element) {
    const texture_assets::Recipe recipe = RecipeOf(element);
    const std::string name = recipe.count("name") ? recipe.at("name") : "";
    const std::string group = recipe.count("group") ? recipe.at("group") : "data";
    const std::string format = recipe.count("format") ? recipe.at("format") : "png";
    std::string error;
    const std::vector<uint8_t> bytes = MakeFile(element, recipe, error);
    // Nothing is created on disk until the picture has been drawn and encoded, so a bad recipe
    // leaves any earlier file as it was.
    if (name.empty() || bytes.empty()) {
        std::fprintf(stderr, "data_builder: texture \"%s\": %s\n", name.c_str(),
                     error.empty() ? "unknown format" : error.c_str());
        return false;
    }
    const std::filesystem::path folder = context.output / group / "textures";
    std::error_code made;
    // The error code keeps this call from throwing. If the folder is not there afterwards, the
    // stream fails to open and the check after the write reports it.
    std::filesystem::create_directories(folder, made);
    std::ofstream out(folder / (name + "." + format), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "data_builder: cannot write texture %s\n", name.c_str());
        return false;
    }
    return true;
}

// Stops at the first texture that fails, leaving those already written in place. Elements with
// other names are skipped, and a list without textures succeeds.
bool BuildTextures(const BuildContext& context) {
    cXmlDocument recipes;
    if (!ReadRecipes(context.recipes / "textures.xml", recipes)) return false;
    for (const cXmlNode* element = recipes.GetRoot().GetFirstChild(); element;
         element = element->GetNext()) {
        if (element->name == "texture" && !WriteTexture(context, *element)) return false;
    }
    return true;
}

// BuildTextures has internal linkage, so this object is the only way the builder gets to it.
const BuildStepRegistration kRegistration("textures", 10, BuildTextures);

}  // namespace

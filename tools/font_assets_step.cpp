// Build step: the sample game's bitmap fonts, rasterised from the DejaVu faces as
// demo/recipes/fonts.xml lists them into the localization group's "fonts" folder: one
// resource list declaring every font and one atlas texture per font.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "build_step.h"
#include "core/files/file_stream.h"
#include "core/properties/property_value.h"
#include "core/xml/xml_document.h"
#include "platform/native_path.h"
#include "tools/font_atlas.h"

namespace fs = std::filesystem;

namespace {

// A file that does not open and a document that does not load give the same message, and both end
// the step.
bool ReadRecipes(const fs::path& path, cXmlDocument& document) {
    cFileStream file(platform::ToProgramPath(path.string()), kOpenExisting, kAccessRead, kShareRead);
    if (!file.IsOpen() || !document.Load(file)) {
        std::fprintf(stderr, "data_builder: no font recipes in %s\n", path.c_str());
        return false;
    }
    return true;
}

// The declaration of one font, as a resource list holds it.
std::string Declaration(const std::string& name, const FontDescription& font) {
    std::string xml = "\t<resource name=\"" + name + "\" type=\"font\" space=\"" +
                      std::to_string(font.spaceWidth) + "\" scale=\"1.0\">\n";
    xml += "\t\t<texture name=\"" + font.textureName + "\"/>\n";
    for (size_t code = 0; code < font.glyphs.size(); ++code) {
        const Glyph& g = font.glyphs[code];
        // The vector is indexed by character code, so it has gaps; a gap holds a default Glyph and
        // gets no symbol line.
        if (g == Glyph{}) continue;
        char line[160];
        // The line fits its buffer: a code has at most five digits, a corner of the atlas at most
        // four, and %g gives about a dozen characters.
        std::snprintf(line, sizeof line,
                      "\t\t<symbol char=\"%zu\" rect=\"%d %d %d %d\" left=\"%g\" right=\"%g\"/>\n",
                      code, g.x1, g.y1, g.x2, g.y2, static_cast<double>(g.left),
                      static_cast<double>(g.right));
        xml += line;
    }
    return xml + "\t</resource>\n";
}

// A failed open leaves the stream in its failed state, so the single check after the write reports
// that too.
bool WriteFile(const fs::path& path, const void* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) std::fprintf(stderr, "data_builder: cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}

// The recipe's "ink" (RRGGBB, or AARRGGBB whose alpha is left to the coverage); white without.
font_atlas::Ink InkOf(const cXmlNode& recipe) {
    const std::string text = GetAttribute(recipe, "ink", "");
    if (text.empty()) return {};
    // "FF8000" parses to 0xFF8000, and the shifts give 255, 128 and 0. The casts keep only the low
    // byte, so "80FF8000" gives the same three values.
    const auto rgb = static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 16));
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
            static_cast<uint8_t>(rgb)};
}

// Draws one font, appends its declaration to the shared text and writes its atlas picture. The
// text is only gathered here; BuildFonts writes it once all fonts are done.
bool BuildFont(const cXmlNode& recipe, const fs::path& folder, std::string& declarations) {
    const std::string name = GetAttribute(recipe, "name", "");
    const std::string face = GetAttribute(recipe, "face", "");
    // A recipe without "px" reads as 0 and is refused by the size check below.
    const float pixels = StringToFloat(GetAttribute(recipe, "px", "0"));
    font_atlas::Atlas atlas;
    std::string error;
    // The tests run left to right, so a missing name or size stops before any drawing and leaves
    // the error text empty. The message below uses that to tell the two kinds of failure apart.
    if (name.empty() || pixels <= 0.0f ||
        !font_atlas::Rasterise(font_atlas::ReadFace(face), pixels, font_atlas::SampleCodes(),
                               atlas, error, InkOf(recipe))) {
        std::fprintf(stderr, "data_builder: font \"%s\" from %s: %s\n", name.c_str(), face.c_str(),
                     error.empty() ? "needs a name and a size" : error.c_str());
        return false;
    }
    // Set before the declaration is built, since the declaration quotes it. The picture takes the
    // same name: font "title" refers to "title_atlas" and is stored as "title_atlas.png".
    atlas.font.textureName = name + "_atlas";
    const std::vector<uint8_t> png = EncodeImage(atlas.image, ImageFileType::Png);
    declarations += Declaration(name, atlas.font);
    return WriteFile(folder / (atlas.font.textureName + ".png"), png.data(), png.size());
}

// The resource list is written last, so it is not written when a font fails; pictures finished
// before the failure stay in the folder.
bool BuildFonts(const BuildContext& context) {
    cXmlDocument recipes;
    if (!ReadRecipes(context.recipes / "fonts.xml", recipes)) return false;
    const fs::path folder = context.output / "localization" / "fonts";
    std::error_code made;
    fs::create_directories(folder, made);
    std::string declarations;
    for (const cXmlNode* element = recipes.GetRoot().GetFirstChild(); element;
         element = element->GetNext()) {
        // Elements with other names are passed over without a message.
        if (element->name == "font" && !BuildFont(*element, folder, declarations)) return false;
    }
    const std::string list = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resources>\n" +
                             declarations + "</resources>\n";
    return WriteFile(folder / "fonts.resource", list.data(), list.size());
}

// Order 10 puts this after the source copy at order 0, so a generated file replaces a copied one
// of the same name.
const BuildStepRegistration kRegistration("fonts", 10, BuildFonts);

}  // namespace

/*
 * Supplies the font tests with a synthetic lowercase font, with resources registered for one test,
 * and with captured log text. Registry writes picture or packed bytes to its temporary directory,
 * builds a resource on that path, registers it and keeps the owning pointer. LogLines routes the
 * log into one static list that its static methods read.
 */
#include "font_fixtures.h"

#include "core/files/memory_stream.h"
#include "core/log.h"
#include "core/resources/resource_manager.h"
#include "graphics/graphics.h"
#include "image_fixtures.h"

namespace font_fixtures {

FontDescription Letters(const std::string& textureName) {
    FontDescription font;
    font.textureName = textureName;
    // Codes without a letter keep an empty glyph, so the table can be indexed by any byte value.
    font.glyphs.assign(256, Glyph{});
    for (int c = 'a'; c <= 'z'; ++c) {
        // Cells are 8 pixels apart: 'c' covers x 16 to 24 and 'z' ends at 208, inside the 256
        // pixel atlas.
        const int x = (c - 'a') * 8;
        font.glyphs[c] = Glyph{x, 0, x + 8, 16, 1.0f, 1.0f};
    }
    font.lineHeight = 16;
    font.spaceWidth = 5;
    return font;
}

Registry::Registry() {
    RegisterGraphicsResourceTypes();
}

Registry::~Registry() {
    for (auto* list : {&m_fonts, &m_textures}) {
        // Unregistering comes first because clear() deletes the resources.
        for (auto& resource : *list) resource->Unregister();
        list->clear();
    }
}

cTextureResource* Registry::AddTexture(const std::string& name, int width, int height) {
    const auto png = image_fixtures::Png(image_fixtures::Solid(width, height, ~0u));
    ResourceSource source;
    source.path = m_dir.Write(name + ".png", std::string(png.begin(), png.end())).string();
    cResource* resource = cResourceManager::Instance()->CreateResourceByExtension("png", name, source);
    resource->Register();
    m_textures.emplace_back(resource);
    return dynamic_cast<cTextureResource*>(resource);
}

cFontResource* Registry::AddFont(const std::string& name, const FontDescription& font) {
    auto* resource = new cFontResource(name, {});
    resource->GetDescription() = font;
    resource->Register();
    m_fonts.emplace_back(resource);
    return resource;
}

cFontResource* Registry::AddPackedFont(const std::string& name, const std::string& bytes) {
    ResourceSource source;
    source.path = m_dir.Write(name + ".font", bytes).string();
    auto* resource = new cFontResource(name, source);
    resource->Register();
    m_fonts.emplace_back(resource);
    return resource;
}

std::string Pack(const FontDescription& font) {
    cMemoryStream out;
    WriteFontDescription(out, font);
    // The length is passed explicitly because packed bytes contain zeros, which would end a C
    // string early.
    return std::string(out.GetData(), static_cast<size_t>(out.GetSize()));
}

LogLines::LogLines() {
    // The list is shared by every instance, so a new one starts by dropping earlier lines.
    Lines().clear();
    cLog::SetDebugOutput([](const std::string& line) { Lines().push_back(line); });
}

LogLines::~LogLines() {
    cLog::SetDebugOutput(nullptr);
}

std::vector<std::string>& LogLines::Lines() {
    static std::vector<std::string> lines;
    return lines;
}

size_t LogLines::Count(const std::string& text) {
    size_t count = 0;
    // Adds one for each line holding the text, however often it occurs there.
    for (const std::string& line : Lines()) count += line.find(text) != std::string::npos;
    return count;
}

}  // namespace font_fixtures

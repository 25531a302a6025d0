// Reads what the build's run of the data builder over demo/ wrote: the group folders and the
// packs must hold the same resources, and the texts must read as the game reads them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "core/files/memory_stream.h"
#include "core/resources/data_resource.h"
#include "core/resources/resource_group.h"
#include "core/resources/resource_handle.h"
#include "core/resources/xml_resource.h"
#include "core/text/text_manager.h"
#include "core/text/text_resource.h"
#include "core/xml/xml_document.h"
#include "game/game_types.h"
#include "game/support/sample_services.h"
#include "graphics/effect_file.h"
#include "graphics/image/image.h"
#include "graphics/text/font_resource.h"
#include "graphics/texture_resource.h"
#include "scene/scene_manager.h"
#include "scene/scene_resource.h"
#include "scene/scene_startup.h"
#include "tools/texture_assets.h"

namespace {

namespace fs = std::filesystem;

// Compares the builder's two outputs through the engine's own loaders and holds them against the
// recipes they came from. The fixture turns a short name into a path below one of two roots, and
// the tests either open resource groups there or read raw bytes and hand them to the decoders.
// Resource types are registered in the set-up, ahead of any group a test opens. The last test
// needs no built data, only the recipe sources, so it stands outside the fixture.
std::string SourceDir() { return GAME_SOURCE_DIR; }

// Copies the resource's whole source into memory. A null buffer is swapped for "" because a
// std::string must not be built from a null pointer, even with length 0.
std::string BytesOf(cResource* resource) {
    cMemoryStream bytes;
    resource->GetSource().ReadAll(bytes);
    return std::string(bytes.GetData() ? bytes.GetData() : "", size_t(bytes.GetSize()));
}

// The build's own run of the builder over demo/ (the demo_data target, which the test programs
// depend on): the working folder build/<type>/game and the packs build/<type>/packs.
class DataBuilderTest : public testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so missing build output is reported
    // once by its path. Registration repeats for every test in the process, so both calls must
    // bear being repeated.
    void SetUp() override {
        ASSERT_TRUE(fs::is_regular_file(Folder("game/startup.txt"))) << Folder("game");
        ASSERT_TRUE(fs::is_regular_file(Folder("packed/data"))) << Folder("packed");
        RegisterEngineTypes();
        RegisterGameObjectTypes();
    }

    // "game/..." below the working folder, "packed/..." below the packs.
    static std::string Folder(const std::string& name) {
        // The first path part picks the root and the rest is appended: "packed/data" gives
        // PackFolder()/data, and "game/startup.txt" gives Folder()/startup.txt. The name must not
        // be empty, since its first part is dereferenced.
        const fs::path path(name);
        const fs::path rest = path.lexically_relative(*path.begin());
        const fs::path top =
            *path.begin() == "packed" ? cSampleServices::PackFolder() : cSampleServices::Folder();
        // A bare "game" or "packed" leaves "." as the rest; returning the root itself avoids a
        // path ending in "/.".
        return (rest == "." ? top : top / rest).string();
    }
    // A file that cannot be opened yields an empty string and no error, so the caller's own check
    // has to notice it.
    static std::string Read(const std::string& name) {
        std::ifstream file(Folder(name), std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }
};

TEST_F(DataBuilderTest, WritesGroupFoldersAndStartupFile) {
    // The comparison is exact: even a trailing newline in the file would fail it.
    EXPECT_EQ(Read("game/startup.txt"), "location1");
    EXPECT_EQ(Read("packed/startup.txt"), "location1");
    // Recipes are the builder's input and must not be copied into the game's data.
    EXPECT_FALSE(fs::exists(Folder("game/recipes")));
    // The handles below are given a bare resource name and no group, so both groups must exist
    // before them and stay in scope while they are used.
    cResourceGroup data(Folder("game/data"));
    cResourceGroup localization(Folder("game/localization"));
    ResourceHandle<cXmlResource> config("game_config");
    ASSERT_TRUE(config);
    cXmlNode* text = config->GetDocument().GetRoot().FindChild("texts\\text");
    ASSERT_NE(text, nullptr);
    // The configuration names the text table, so this follows the reference from one resource to
    // the next instead of fixing the table's name here.
    ResourceHandle<cXmlResource> strings(GetAttribute(*text, "name", ""));
    ASSERT_TRUE(strings);
    cTextManager::Instance()->LoadTexts(strings);
    EXPECT_EQ(cTextManager::Instance()->GetText("game_title"), u"Lantern Hill");
    EXPECT_EQ(cTextManager::Instance()->GetText("default\\default\\name_conflict_text"),
              u"A player of that name exists already.\nPlease choose another name.");
}

TEST_F(DataBuilderTest, PacksHoldWhatTheFoldersHold) {
    int scenes = 0, fonts = 0;
    for (const std::string group : {"data", "localization"}) {
        const cResourceGroup folder(Folder("game/" + group));
        const cResourceGroup pack(Folder("packed/" + group));
        // Two empty groups would match each other and prove nothing.
        ASSERT_FALSE(folder.GetResources().empty()) << group;
        // Equal sizes make index i valid in both lists. Resources are paired by position, so the
        // pack must also keep the folder's order.
        ASSERT_EQ(pack.GetResources().size(), folder.GetResources().size()) << group;
        for (size_t i = 0; i < folder.GetResources().size(); ++i) {
            cResource* a = folder.GetResources()[i];
            cResource* b = pack.GetResources()[i];
            EXPECT_EQ(b->GetName(), a->GetName());
            EXPECT_STREQ(b->GetTypeName(), a->GetTypeName());
            if (auto* texts = dynamic_cast<cTextResource*>(b)) {
                texts->Load();
                EXPECT_EQ(texts->GetTable(), dynamic_cast<cTextResource*>(a)->GetTable());
            } else if (auto* scene = dynamic_cast<cSceneResource*>(b)) {
                // The folder holds the XML form, the pack the compiled one.
                ++scenes;
                ASSERT_TRUE(scene->Load()) << a->GetName();
                const SceneNodeDesc* fromXml = dynamic_cast<cSceneResource*>(a)->GetRoot();
                ASSERT_TRUE(scene->GetRoot() && fromXml) << a->GetName();
                EXPECT_EQ(*scene->GetRoot(), *fromXml) << a->GetName();
                // Two scenes without nodes would compare equal, so the tree must have content.
                EXPECT_FALSE(fromXml->children.empty()) << a->GetName();
            } else if (auto* font = dynamic_cast<cFontResource*>(b)) {
                // The folder holds the declaration, the pack the packed form.
                ++fonts;
                font->Load();
                EXPECT_EQ(font->GetDescription(),
                          dynamic_cast<cFontResource*>(a)->GetDescription())
                    << a->GetName();
            } else {
                // Every other kind is stored unchanged and must match byte for byte.
                EXPECT_EQ(BytesOf(b), BytesOf(a)) << a->GetName();
            }
        }
    }
    // The counts prove that the scene and font branches really ran. The font count is exact, so
    // adding a font to the demo means changing it.
    EXPECT_GE(scenes, 2);
    EXPECT_EQ(fonts, 7);  // the five white fonts and the two ink fonts
}

TEST_F(DataBuilderTest, EveryTextureDecodesAndTheEffectReads) {
    const std::vector<std::string> names = {
        "data/textures/bg_courtyard.jpg", "splash/textures/splash.jpg",
        "data/textures/keeper_figure.bmp", "data/textures/cell_64.tga",
        "data/textures/sparkle.dds",       "data/textures/btn_hint.png"};
    for (const std::string& name : names) {
        const std::string bytes = Read("game/" + name);
        Image image;
        std::string error;
        EXPECT_TRUE(DecodeImage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()},
                                image, error))
            << name << ": " << error;
    }
    const std::string aimg = Read("game/data/textures/lantern_light.aimg");
    AlphaImageParts parts;
    std::string error;
    ASSERT_TRUE(SplitAlphaImage({reinterpret_cast<const uint8_t*>(aimg.data()), aimg.size()}, parts,
                                error));
    // Only the split is checked here; neither part is decoded.
    EXPECT_FALSE(parts.colour.empty());
    EXPECT_FALSE(parts.mask.empty());
    const std::string fx = Read("game/data/effects/paper_tint.fx");
    std::vector<platform::EffectPassSource> passes;
    EXPECT_TRUE(ParseEffectFile({reinterpret_cast<const uint8_t*>(fx.data()), fx.size()}, passes,
                                error))
        << error;
}

// The sample game's TGAs, run-length as the engine's encoder writes them, decode to the very
// pictures their recipes draw.
TEST_F(DataBuilderTest, EveryTgaTextureDecodesToThePictureItsRecipeDraws) {
    std::ifstream file(SourceDir() + "/demo/recipes/textures.xml", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    cMemoryStream stream;
    stream.Write(text.data(), static_cast<int>(text.size()));
    cXmlDocument recipes;
    ASSERT_TRUE(recipes.LoadFile(stream));
    int tgas = 0;
    for (const cXmlNode* element = recipes.GetRoot().GetFirstChild(); element;
         element = element->GetNext()) {
        // A texture without a format attribute is skipped as well.
        if (element->name != "texture" || GetAttribute(*element, "format", "") != "tga") continue;
        ++tgas;
        const std::string name = GetAttribute(*element, "name", "");
        std::string error;
        // The picture is drawn afresh in memory, so the comparison below tests writing and
        // decoding the file.
        const Image drawn = texture_assets::DrawElement(*element, error);
        ASSERT_FALSE(drawn.Empty()) << name << ": " << error;
        // The group defaults to "data": a texture named cell_64 without one is read from
        // game/data/textures/cell_64.tga.
        const std::string bytes =
            Read("game/" + GetAttribute(*element, "group", "data") + "/textures/" + name + ".tga");
        Image image;
        ASSERT_TRUE(DecodeImage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()},
                                image, error))
            << name << ": " << error;
        // Size is checked apart from the pixels because 2x8 and 4x4 pictures hold equally many
        // bytes.
        EXPECT_EQ(image.width, drawn.width) << name;
        EXPECT_EQ(image.height, drawn.height) << name;
        // EXPECT_TRUE keeps a mismatch from printing whole pixel arrays.
        EXPECT_TRUE(image.bgra == drawn.bgra) << name;
    }
    EXPECT_GE(tgas, 2);
}

// The drawn arrow cursor's hotspot is its picture's top-left corner: the arrow points there.
TEST_F(DataBuilderTest, TheArrowCursorPointsAtItsHotspotCorner) {
    const std::string bytes = Read("game/data/textures/cur_arrow.png");
    Image image;
    std::string error;
    ASSERT_TRUE(DecodeImage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, image,
                            error))
        << error;
    // The fixed coordinates below, up to 31, are valid only at this size.
    ASSERT_EQ(image.width, 32);
    ASSERT_EQ(image.height, 32);
    const auto alpha = [&](int x, int y) { return image.Pixel(x, y)[3]; };
    EXPECT_GT(alpha(0, 0), 128);  // the tip
    EXPECT_GT(alpha(10, 2), 128);
    EXPECT_GT(alpha(2, 10), 128);
    EXPECT_GT(alpha(18, 18), 128);  // the stem
    // The other three corners must be fully transparent, so a mirrored or turned arrow fails.
    // Spelling out the first pair gives the list its element type.
    for (const auto& [x, y] : {std::pair{31, 0}, {0, 31}, {31, 31}}) {
        EXPECT_EQ(alpha(x, y), 0) << x << "," << y;
    }
}

// Each model and texture is one file of the data folder, so two recipes of the same name
// would leave only the one written last: the other object would be drawn with a stranger's
// picture.
TEST(DataBuilderRecipes, EveryModelAndTextureIsNamedByOneRecipe) {
    // The name must be the element's first attribute to be matched. The raw string needs its own
    // delimiter because the pattern itself contains a parenthesis followed by a quote.
    const std::regex asset(R"re(<(quad|sheet|morph|skin|texture)\s+name="([^"]+)")re");
    std::map<std::string, std::string> where;
    int named = 0;
    for (const auto& entry : fs::recursive_directory_iterator(SourceDir() + "/demo/recipes")) {
        if (entry.path().extension() != ".xml") continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        // The match iterators point into this string, so it must be a named variable that outlives
        // the loop.
        const std::string recipes = text.str();
        for (std::sregex_iterator it(recipes.begin(), recipes.end(), asset), end; it != end;
             ++it) {
            // The four model kinds share one prefix: a quad and a skin both named "a" clash as
            // "model a", while a texture "a" becomes "texture a" and does not.
            const std::string kind = (*it)[1] == "texture" ? "texture " : "model ";
            const std::string name = kind + (*it)[2].str();
            const std::string fileName = entry.path().filename().string();
            // On a duplicate, emplace keeps the old entry and returns it, which lets the message
            // name both files.
            const auto [first, added] = where.emplace(name, fileName);
            EXPECT_TRUE(added) << name << " in " << first->second << " and " << fileName;
            ++named;
        }
    }
    // Guards against a pattern or folder that matches next to nothing, which would pass without
    // any duplicates.
    EXPECT_GT(named, 500);
}

}  // namespace

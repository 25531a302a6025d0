// The sample game's searched and carried things are pictures of what they are: read from the
// sources in demo/, every object a search asks for, every picture of a search list and every
// item that reaches the inventory is drawn by a texture recipe that takes an emoji or draws
// its parts in layers, never a bare shape or colour.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "core/files/memory_stream.h"
#include "core/xml/xml_document.h"

namespace {

namespace fs = std::filesystem;

std::unique_ptr<cXmlDocument> Load(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    cMemoryStream stream;
    stream.Write(text.data(), static_cast<int>(text.size()));
    stream.Seek(0, kSeekBegin);
    auto document = std::make_unique<cXmlDocument>();
    EXPECT_TRUE(document->Load(stream)) << path;
    return document;
}

void Walk(const cXmlNode& node, const std::function<void(const cXmlNode&)>& visit) {
    visit(node);
    for (const cXmlNode* child = node.GetFirstChild(); child; child = child->GetNext()) {
        Walk(*child, visit);
    }
}

void WalkFiles(const fs::path& folder, const std::string& extension,
               const std::function<void(const cXmlNode&)>& visit) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) Walk(Load(entry.path())->GetRoot(), visit);
    }
}

std::string Attribute(const cXmlNode& node, const char* name) {
    return GetAttribute(node, name, "");
}

// What the recipes say: each model's texture, and whether each texture is a picture.
struct Recipes {
    std::map<std::string, std::string> textureOfModel;
    std::map<std::string, bool> isPicture;
};

Recipes ReadRecipes() {
    Recipes recipes;
    WalkFiles(fs::path(GAME_SOURCE_DIR) / "demo" / "recipes", ".xml", [&](const cXmlNode& node) {
        const std::string name = Attribute(node, "name");
        if (node.name == "texture") {
            bool picture = Attribute(node, "kind") == "emoji";
            for (const cXmlNode* layer = node.GetFirstChild(); layer; layer = layer->GetNext()) {
                picture = picture || layer->name == "layer";
            }
            recipes.isPicture[name] = picture;
        } else if (node.name == "quad" || node.name == "sheet") {
            const cXmlNode* texture = node.FindAttribute("texture");
            recipes.textureOfModel[name] = texture ? texture->value : name;
        }
    });
    return recipes;
}

// The models of the things a person searches for or carries, each with where it comes from.
std::map<std::string, std::string> SearchedAndCarriedModels() {
    const fs::path locations = fs::path(GAME_SOURCE_DIR) / "demo" / "data" / "locations";
    std::map<std::string, std::string> models;
    std::set<std::string> pictureLists;
    WalkFiles(locations, ".xml", [&](const cXmlNode& node) {
        if (node.name == "addinventory") {
            for (const cXmlNode* item = node.GetFirstChild(); item; item = item->GetNext()) {
                if (item->name != "item") continue;
                const std::string name = Attribute(*item, "name");
                models[name.substr(0, name.find('#'))] = "the inventory";
            }
        }
        const cXmlNode* item = node.name == "command" ? node.GetFirstChild() : nullptr;
        if (item && Attribute(*item, "name") == "combine") {
            models[Attribute(*item, "a1")] = "the inventory";
        }
        if (item && Attribute(*item, "name") == "ispy" && Attribute(*item, "a1") == "start" &&
            !Attribute(*item, "a2").empty()) {
            pictureLists.insert(Attribute(*item, "a2"));
        }
    });
    WalkFiles(locations, ".resource", [&](const cXmlNode& node) {
        if (Attribute(node, "ispy") == "true") models[Attribute(node, "model")] = "a search";
        if (node.name != "resource" || !pictureLists.count(Attribute(node, "name"))) return;
        for (const cXmlNode* child = node.GetFirstChild(); child; child = child->GetNext()) {
            if (Attribute(*child, "background") != "true") {
                models[Attribute(*child, "model")] = "the list " + Attribute(node, "name");
            }
        }
    });
    return models;
}

TEST(SamplePictures, EverySearchedAndCarriedThingIsDrawnAsAPicture) {
    const Recipes recipes = ReadRecipes();
    const std::map<std::string, std::string> models = SearchedAndCarriedModels();
    // The courtyard's and the observatory's searches, the workshop's picture list and the
    // items of the three locations.
    for (const char* expected :
         {"cup", "feather", "lens_cap", "spring", "gear", "grapple", "star_chart", "gate_key"}) {
        EXPECT_TRUE(models.count(expected)) << expected;
    }
    for (const auto& [model, from] : models) {
        const auto texture = recipes.textureOfModel.find(model);
        ASSERT_NE(texture, recipes.textureOfModel.end()) << "no model " << model << " for " << from;
        const auto picture = recipes.isPicture.find(texture->second);
        ASSERT_NE(picture, recipes.isPicture.end()) << "no texture " << texture->second;
        EXPECT_TRUE(picture->second) << "the texture " << texture->second << " of " << model << " ("
                                     << from << ") is a bare shape, not a picture";
    }
}

// The panel's keepsake of each place (the README names them: badge, lantern, star pin).
TEST(SamplePictures, ThePanelsKeepsakesArePictures) {
    const Recipes recipes = ReadRecipes();
    std::set<std::string> keepsakes;
    WalkFiles(fs::path(GAME_SOURCE_DIR) / "demo" / "data" / "game", ".resource",
              [&](const cXmlNode& node) {
                  for (const char* place : {"location1", "location2", "location3"}) {
                      if (Attribute(node, place) == "true") keepsakes.insert(Attribute(node, "model"));
                  }
              });
    EXPECT_EQ(keepsakes, (std::set<std::string>{"badge_courtyard", "lantern_icon", "star_pin"}));
    for (const std::string& model : keepsakes) {
        const auto texture = recipes.textureOfModel.find(model);
        ASSERT_NE(texture, recipes.textureOfModel.end()) << model;
        EXPECT_TRUE(recipes.isPicture.at(texture->second)) << model << " is a bare shape";
    }
}

}  // namespace

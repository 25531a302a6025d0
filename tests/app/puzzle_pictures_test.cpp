// The puzzles' pieces as the minigame recipes draw them: the things a puzzle names are
// pictures of the colour emoji font, and the machine's parts show where they fit and which
// way round.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "core/files/memory_stream.h"
#include "core/xml/xml_document.h"
#include "tools/texture_assets.h"

namespace {

namespace fs = std::filesystem;

class MinigameRecipes : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path path = fs::path(GAME_SOURCE_DIR) / "demo" / "recipes" / "minigames.xml";
        std::ifstream in(path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        cMemoryStream stream;
        stream.Write(text.data(), static_cast<int>(text.size()));
        stream.Seek(0, kSeekBegin);
        ASSERT_TRUE(document.Load(stream)) << path;
    }

    // The element of the texture or quad of that name, or null.
    const cXmlNode* Find(const std::string& element, const std::string& name) const {
        for (const cXmlNode* node = document.GetRoot().GetFirstChild(); node;
             node = node->GetNext()) {
            if (node->name == element && GetAttribute(*node, "name", "") == name) return node;
        }
        return nullptr;
    }

    // The texture a model draws with: a quad's, else (a sheet of the models' recipes) the
    // texture of the model's name.
    const cXmlNode* TextureOf(const std::string& model) const {
        const cXmlNode* quad = Find("quad", model);
        return Find("texture", quad ? GetAttribute(*quad, "texture", model.c_str()) : model);
    }

    cXmlDocument document;
};

bool HasEmoji(const cXmlNode& texture) {
    if (GetAttribute(texture, "kind", "") == std::string("emoji")) return true;
    for (const cXmlNode* layer = texture.GetFirstChild(); layer; layer = layer->GetNext()) {
        if (GetAttribute(*layer, "kind", "") == std::string("emoji")) return true;
    }
    return false;
}

TEST_F(MinigameRecipes, WhatThePuzzlesNameIsAPictureOfIt) {
    const char* models[] = {// the statue's stone head and the feathers of its crown
                            "statue_feather", "statue_head",
                            // the key cleaned with a cloth, and the wire's cutter
                            "key_picture", "key_cloth", "wire_cutter",
                            // the globe's targets and the plates that name the next one
                            "globe_withe_house", "globe_eagle", "globe_octopus", "globe_alifant",
                            "globe_bear", "globe_tiger", "globe_camel", "globe_shark",
                            "globe_table_sprut", "globe_table_alifant", "globe_table_tiger",
                            "globe_table_shark",
                            // the hammer's stone and the mark of a missed blow
                            "hammer_stone", "hammer_miss",
                            // the stone heads set on the board
                            "fc_head"};
    for (const char* model : models) {
        const cXmlNode* texture = TextureOf(model);
        ASSERT_NE(texture, nullptr) << model;
        EXPECT_TRUE(HasEmoji(*texture)) << model << " is a drawn shape";
    }
}

// Alpha-weighted facts of a picture: its middle in fractions of its size (0.5 is the centre),
// and how much of it differs from itself turned half round (0: it looks the same).
struct Mass {
    float x = 0, y = 0;
    float halfTurnDifference = 0;
};

Mass MassOf(const Image& image) {
    double sum = 0, sx = 0, sy = 0, differs = 0;
    const auto alpha = [&](int x, int y) { return image.Pixel(x, y)[3] / 255.0; };
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const double a = alpha(x, y);
            const uint8_t* p = image.Pixel(x, y);
            const uint8_t* q = image.Pixel(image.width - 1 - x, image.height - 1 - y);
            double colour = 0;
            for (int k = 0; k < 4; ++k) colour += std::abs(p[k] - q[k]) / 255.0;
            sum += a;
            sx += a * (x + 0.5);
            sy += a * (y + 0.5);
            differs += std::min(colour, 1.0);
        }
    }
    if (sum <= 0) return {};
    return {float(sx / sum / image.width), float(sy / sum / image.height), float(differs / sum)};
}

// A part is carried by its middle and fits with its middle on its outline's: the middle of
// what is drawn must be there. Turned half round, every part must look turned, as it does not
// fit so.
TEST_F(MinigameRecipes, TheMachinePartsAreDrawnRoundTheirMiddleAndShowTheirWayRound) {
    for (int i = 1; i <= 4; ++i) {
        for (const std::string kind : {"dev_part_", "dev_place_"}) {
            const std::string name = kind + std::to_string(i);
            const cXmlNode* texture = TextureOf(name);
            ASSERT_NE(texture, nullptr) << name;
            std::string error;
            const Image image = texture_assets::DrawElement(*texture, error);
            ASSERT_FALSE(image.Empty()) << name << ": " << error;
            const Mass mass = MassOf(image);
            EXPECT_NEAR(mass.x, 0.5f, 0.03f) << name;
            EXPECT_NEAR(mass.y, 0.5f, 0.03f) << name;
            EXPECT_GT(mass.halfTurnDifference, 0.04f)
                << name << " looks the same turned half round";
        }
    }
}

}  // namespace

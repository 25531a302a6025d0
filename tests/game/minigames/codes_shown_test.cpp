// Every code a puzzle wants is shown to the player before the puzzle: it is written in a text
// of a scene the player has seen on the way there (a text child, from "strings" or its own
// text), or in the label of a picture of one of those scenes or of an item the player carries
// by then (the picture recipes of demo/recipes). A code counts as shown when its numbers
// appear in one text, each as a whole number; digits parted only by spaces read as one number
// ("3 1 4" is 314).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/files/memory_stream.h"
#include "core/resources/resource_handle.h"
#include "core/strings.h"
#include "core/text/text_manager.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_node.h"
#include "game/minigames/bag_minigame.h"
#include "game/minigames/l10_terminal_minigame.h"
#include "game/minigames/l6_box_minigame.h"
#include "game/minigames/terminal_minigame.h"
#include "game/support/game_harness.h"
#include "scene/scene_resource.h"

namespace {

using game_testing::GameHarness;

// The whole numbers of a text, digits parted only by spaces joined into one.
std::vector<std::string> NumbersIn(const std::string& text) {
    std::vector<std::string> numbers;
    std::string current;
    for (size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : '\0';
        if (c >= '0' && c <= '9') {
            current += c;
            continue;
        }
        const bool digitFollows = i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9';
        if (c == ' ' && !current.empty() && digitFollows) continue;
        if (!current.empty()) numbers.push_back(current);
        current.clear();
    }
    return numbers;
}

TEST(ShownNumbers, DigitsPartedBySpacesReadAsOneNumber) {
    EXPECT_EQ(NumbersIn("Bag lock: 3 1 4 1 5 2"), (std::vector<std::string>{"314152"}));
    EXPECT_EQ(NumbersIn("\xE2\x98\x85"
                        "2 \xE2\x98\x85"
                        "5"),
              (std::vector<std::string>{"2", "5"}));
    EXPECT_EQ(NumbersIn("Small safe: 3 7 2\nWall safe: 9 4 6"),
              (std::vector<std::string>{"372", "946"}));
    EXPECT_EQ(NumbersIn("418072"), (std::vector<std::string>{"418072"}));
    EXPECT_TRUE(NumbersIn("no numbers").empty());
}

// The labels the picture recipes write, by model: a quad or sheet shows its texture (its own
// name unless it names another), and a texture may carry a label.
class PictureLabels {
public:
    PictureLabels() {
        for (const char* file :
             {"textures.xml", "models.xml", "minigames.xml", "locations/location1.xml",
              "locations/location2.xml", "locations/location3.xml"}) {
            Read(std::string(GAME_SOURCE_DIR) + "/demo/recipes/" + file);
        }
    }

    std::string OfModel(const std::string& model) const {
        const auto texture = m_textures.find(model);
        const auto label = m_labels.find(texture == m_textures.end() ? model : texture->second);
        return label == m_labels.end() ? std::string() : label->second;
    }

private:
    void Read(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        const std::string text = bytes.str();
        cMemoryStream stream;
        stream.Write(text.data(), int(text.size()));
        stream.Seek(0, kSeekBegin);
        cXmlDocument document;
        ASSERT_TRUE(document.Load(stream)) << path;
        for (const cXmlNode* e = document.GetRoot().GetFirstChild(); e; e = e->GetNext()) {
            const std::string name = GetAttribute(*e, "name", "");
            if (e->name == "texture" && !GetAttribute(*e, "label", "").empty()) {
                m_labels[name] = GetAttribute(*e, "label", "");
            } else if (e->FindAttribute("texture")) {
                m_textures[name] = GetAttribute(*e, "texture", "");
            }
        }
    }

    std::map<std::string, std::string> m_textures;
    std::map<std::string, std::string> m_labels;
};

class CodesShown : public GameHarness {
protected:
    // Every text the scene shows: its text objects' texts and its pictures' labels.
    void CollectTexts(const SceneNodeDesc& node, std::vector<std::string>& texts) const {
        for (const PropertyDesc& property : node.properties) {
            if (property.name == "text") texts.push_back(property.value);
            if (property.name == "text_id") {
                texts.push_back(WideToUtf8(cTextManager::Instance()->GetText(property.value)));
            }
        }
        if (const std::string label = labels.OfModel(node.model); !label.empty()) {
            texts.push_back(label);
        }
        for (const SceneNodeDesc& child : node.children) CollectTexts(child, texts);
    }

    std::vector<std::string> TextsOf(const std::vector<std::string>& scenes,
                                     const std::vector<std::string>& items) const {
        std::vector<std::string> texts;
        for (const std::string& scene : scenes) {
            const ResourceHandle<cSceneResource> resource(scene);
            EXPECT_TRUE(resource && resource->GetRoot()) << scene;
            if (resource && resource->GetRoot()) CollectTexts(*resource->GetRoot(), texts);
        }
        for (const std::string& item : items) texts.push_back(labels.OfModel(item));
        return texts;
    }

    // The text of the label below the named object of a puzzle's scene.
    static std::string LabelOf(const std::string& scene, const std::string& object) {
        const ResourceHandle<cSceneResource> resource(scene);
        if (!resource || !resource->GetRoot()) return {};
        for (const SceneNodeDesc& node : resource->GetRoot()->children) {
            if (node.name != object) continue;
            for (const SceneNodeDesc& child : node.children) {
                for (const PropertyDesc& property : child.properties) {
                    if (property.name == "text") return property.value;
                }
            }
        }
        return {};
    }

    static std::string Digits(const std::array<int, 6>& combination) {
        std::string digits;
        for (int position : combination) digits += std::to_string(position);
        return digits;
    }

    PictureLabels labels;
};

struct ShownCode {
    std::string puzzle;
    std::vector<std::string> numbers;
    // The scenes a player has seen before the puzzle opens, and the items carried then.
    std::vector<std::string> before;
    std::vector<std::string> items;
};

TEST_F(CodesShown, EveryCodeIsShownInAnEarlierSceneOrACarriedItem) {
    // The pair is the numbers on the two buttons that open the terminal.
    const std::string first = "button_" + std::to_string(cL10TerminalMinigame::kPairFirst);
    const std::string second = "button_" + std::to_string(cL10TerminalMinigame::kPairSecond);
    const std::vector<std::string> pair = {LabelOf("l10_terminal", first),
                                           LabelOf("l10_terminal", second)};
    ASSERT_FALSE(pair[0].empty() || pair[1].empty());
    const std::vector<std::string> workshop = {"location1", "location1_well", "location2",
                                               "location2_desk"};
    const ShownCode codes[] = {
        {"bag", {Digits(cBagMinigame::kCombination)}, {"location1"}, {}},
        {"terminal", {cTerminalMinigame::kCode}, workshop, {}},
        {"l6_box", {cL6BoxMinigame::kCode}, workshop, {}},
        // The code panels' classes hold 3 7 2 and 9 4 6.
        {"code_enter1", {"372"}, workshop, {}},
        {"code_enter2", {"946"}, workshop, {}},
        {"l10_terminal", pair, {"location3", "location3_cabinet"}, {"star_chart"}},
    };
    for (const ShownCode& code : codes) {
        SCOPED_TRACE(code.puzzle);
        bool shown = false;
        for (const std::string& text : TextsOf(code.before, code.items)) {
            const std::vector<std::string> numbers = NumbersIn(text);
            bool all = true;
            for (const std::string& wanted : code.numbers) {
                all = all && std::find(numbers.begin(), numbers.end(), wanted) != numbers.end();
            }
            shown = shown || all;
        }
        EXPECT_TRUE(shown) << "no earlier scene or item shows " << code.numbers.front();
    }
}

}  // namespace

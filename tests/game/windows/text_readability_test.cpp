// Every text of "strings" where a player meets it, laid out with the sample game's own fonts in
// the box its window gives it and measured against the ground drawn under it: it must fit its
// box and stand out from every pixel under it by WCAG's contrast ratio of at least 4.5:1.
//
// Where a text goes is mostly the game's rule, not a scene's: a dialogue line goes into its
// speaker's cloud, an objective onto the panel's line and the objectives' lines, a place's
// description onto the map, a help's line beside its arrow, a puzzle's description onto its
// frame, and an object's or an item's name into the tooltip (and, for the objects of a
// search, onto the diary page with the count of its kind). Every other text stands where a
// built window shows it by itself (a scene's text_id), or is drawn into a picture by the data
// builder (a words layer of a texture recipe, measured against the colours of the looks it is
// drawn on). The shell's windows (the texts of
// "default\default" and "default\logos" they show) and the words the computer puzzle draws on its own screen are
// left to their own tests.
//
// The ground of a point is what the window draws behind the text there: the textures of the
// objects of the same window that lie farther than the text and whose quads hold the point
// (every look of a button's atlas, hidden objects too: a marker shown later counts), blended
// farthest first; where they leave the point uncovered, the screen behind could show
// anything, and it is measured over both black and white. Fades are taken as ended: colours
// are the textures' and the fonts' own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/files/file_stream.h"
#include "core/resources/resource_handle.h"
#include "core/resources/xml_resource.h"
#include "core/strings.h"
#include "core/text/text_manager.h"
#include "core/text/text_table.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_node.h"
#include "game/minigames/minigame.h"
#include "game/minigames/minigame_factory.h"
#include "game/panel/game_panel.h"
#include "game/panel/help_manager.h"
#include "game/panel/item_list.h"
#include "game/support/game_harness.h"
#include "game/support/text_grounds.h"
#include "game/windows/dialog_manager.h"
#include "game/windows/dialog_table.h"
#include "game/windows/diary_map_form.h"
#include "game/support/game_window_fixture.h"
#include "graphics/model/model.h"
#include "graphics/model/model_controller.h"
#include "graphics/text/font_resource.h"
#include "graphics/text/graphics_text.h"
#include "scene/scene_node_desc.h"
#include "scene/scene_resource.h"
#include "scene/visuals/text_visual.h"
#include "shell/shell_scene.h"

namespace {

namespace fs = std::filesystem;

// The lines a puzzle writes on its description in place of its own, by the puzzle they are of.
const std::map<std::string, std::string> kOtherDescriptions = {{"key_by_hand", "key"}};

using text_grounds::Contrast;
using text_grounds::FromHex;
using text_grounds::Ground;
using text_grounds::Pictures;
using text_grounds::Rgb;

constexpr float kLeastContrast = 4.5f;

void Walk(cSceneObject* object, const std::function<void(cSceneObject*)>& visit) {
    visit(object);
    for (cSceneObject* child : object->GetChildren().GetList()) Walk(child, visit);
}

const cTextVisual* TextVisual(const cSceneObject* object) {
    return object ? dynamic_cast<const cTextVisual*>(object->GetVisual()) : nullptr;
}

// A text shown at one place, and what was found there.
struct Finding {
    std::string id;
    std::string place;
    std::string problem;
};

class TextReadabilityTest : public GameWindowTest {
protected:
    TextReadabilityTest() {
        SelectPlayer("reader");
        m_page = MakePageWindow("effect");
        m_mapPage = MakePageWindow("map_effect");
        m_dialogs = new cDialogManager(m_page);
        m_panel = new cGamePanel(m_page);
        m_help = new cHelpManager(m_page);
        m_map = new cDiaryMapForm(m_mapPage);
        for (const char* key : cMinigameFactory::Keys()) {
            if (cMinigame* game = cMinigameFactory::Instance()->Create(key, Root())) {
                m_minigames.push_back(game);
            }
        }
        for (const char* name : {"location1", "location1_well", "location2", "location2_desk",
                                 "location3", "location3_cabinet", "comic_workshop"}) {
            auto* scene = new cSceneObject(name, Root());
            ApplySceneResource(*scene, name);
            m_locations.push_back(scene);
        }
        Root()->UpdateWorldTree();
        ReadStrings();
        for (cSceneObject* window : Windows()) FindGrounds(window);
    }

    std::vector<cSceneObject*> Windows() const {
        std::vector<cSceneObject*> windows = {m_dialogs, m_panel, m_help, m_map};
        windows.insert(windows.end(), m_minigames.begin(), m_minigames.end());
        windows.insert(windows.end(), m_locations.begin(), m_locations.end());
        return windows;
    }

    // Every id of "strings" with its text: "chapter\section\phrase" for the texts, and for the
    // dialogue lines "dialog:<group>/<dialogue>/<line number>".
    void ReadStrings() {
        const ResourceHandle<cXmlResource> strings("strings");
        ASSERT_TRUE(strings);
        const cXmlNode* holder = strings->GetDocument().GetRoot().FindChild("group");
        ASSERT_NE(holder, nullptr);
        for (const cXmlNode* top = holder->GetFirstChild(); top; top = top->GetNext()) {
            if (GetAttribute(*top, "name", "") != "texts") continue;
            for (const cXmlNode* chapter = top->GetFirstChild(); chapter; chapter = chapter->GetNext()) {
                for (const cXmlNode* section = chapter->GetFirstChild(); section;
                     section = section->GetNext()) {
                    for (const cXmlNode* phrase = section->GetFirstChild(); phrase;
                         phrase = phrase->GetNext()) {
                        const std::string id = GetAttribute(*chapter, "name", "") + "\\" +
                                               GetAttribute(*section, "name", "") + "\\" +
                                               GetAttribute(*phrase, "name", "");
                        m_texts[id] = cTextManager::Instance()->GetText(id);
                    }
                }
            }
        }
        ReadDialogTable(strings->GetDocument().GetRoot(), m_dialogTable);
        for (const auto& [group, dialogues] : m_dialogTable) {
            for (const auto& [name, lines] : dialogues) {
                for (size_t i = 0; i < lines.size(); ++i) {
                    m_texts["dialog:" + group + "/" + name + "/" + std::to_string(i)] = lines[i].text;
                }
            }
        }
    }

    void FindGrounds(cSceneObject* window) {
        m_grounds[window] = text_grounds::FindGrounds(*window, m_pictures);
    }

    // The character sets a location's scene forms (the characters' "set"), which the location
    // makes and names.
    static std::set<std::string> SetsOf(const std::string& scene) {
        std::set<std::string> sets;
        const ResourceHandle<cSceneResource> resource(scene);
        std::function<void(const SceneNodeDesc&)> walk = [&](const SceneNodeDesc& node) {
            for (const PropertyDesc& property : node.properties) {
                if (property.name == "set") sets.insert(property.value);
            }
            for (const SceneNodeDesc& child : node.children) walk(child);
        };
        if (resource && resource->GetRoot()) walk(*resource->GetRoot());
        return sets;
    }

    cSceneObject* WindowOf(const cSceneObject* text) const {
        for (cSceneObject* window : Windows()) {
            if (text == window || text->IsBelow(window)) return window;
        }
        return nullptr;
    }

    Rgb InkOfFont(const cFontResource* font) {
        const Image* atlas = font ? m_pictures.FontAtlas(font->GetDescription().textureName) : nullptr;
        EXPECT_NE(atlas, nullptr) << "a font's atlas";
        return atlas ? text_grounds::InkOf(*atlas) : Rgb{1, 1, 1};
    }

    // Shows the text on the object as the game would and measures it there.
    void Measure(const std::string& id, cSceneObject* object, const std::string& place,
                 const WString& text) {
        ASSERT_NE(object, nullptr) << place;
        object->SetPropertyW("text", text);
        Check(id, object, place);
    }

    // Measures what a text object shows now.
    void Check(const std::string& id, cSceneObject* object, const std::string& place) {
        m_placed.insert(id);
        const cTextVisual* visual = TextVisual(object);
        if (!visual || visual->GetText().empty()) return;
        const TextLayout& layout = visual->GetLayout();
        const BoundingBox& area = visual->GetArea();
        const float width = std::floor(area.max.x - area.min.x);
        const float height = std::floor(area.max.y - area.min.y);
        const Vec3 size = layout.bounds.Extent();
        if (size.x > width + 0.5f || size.y > height + 0.5f) {
            std::ostringstream problem;
            problem << "laid out " << size.x << " x " << size.y << " in a box of " << width
                    << " x " << height;
            m_findings.push_back({id, place, problem.str()});
        }
        // Where the lines stand in the box, as the renderer aligns them.
        float dx = 0, dy = 0;
        const uint32_t flags = layout.flags;
        if ((flags & 3) == 1) dx = width - layout.bounds.max.x;
        if ((flags & 3) == 2) dx = (width - size.x) * 0.5f - layout.bounds.min.x;
        if ((flags & 12) == 4) dy = height - size.y;
        if ((flags & 12) == 12) dy = float(int(height) / 2) - layout.bounds.max.y * 0.5f;
        const Vec3 at = object->GetTransform().GetWorld().Translation() + area.min;
        const float left = at.x + dx + layout.bounds.min.x, bottom = at.y + dy + layout.bounds.min.y;
        std::string why;
        const float contrast = text_grounds::LeastContrast(
            m_grounds[WindowOf(object)], object->GetTransform().GetWorld()._43,
            InkOfFont(layout.font), {left, bottom, left + size.x, bottom + size.y}, why);
        if (contrast < kLeastContrast) {
            std::ostringstream problem;
            problem << "contrast " << contrast << ":1 over " << why;
            m_findings.push_back({id, place, problem.str()});
        }
    }

    // A tooltip: font and colour are the panel's, its plate is its ground, the screen its box.
    void MeasureTooltip(const std::string& id, const WString& text) {
        m_placed.insert(id);
        TextLayout layout;
        std::vector<TextVertex> vertices(text.size() * 4 + 4);
        layout.vertices = vertices.data();
        const int screen[4] = {0, 0, 1024, 768};
        cGraphicsText::Instance()->Layout(cGamePanel::kTooltipFont, screen, layout,
                                          Color{1, 1, 1, 1}, text, 0);
        const cGamePanel::TooltipPlace place =
            cGamePanel::PlaceTooltip({512, 384, 0}, layout.bounds.Extent());
        if (layout.bounds.Extent().x > place.plate.Extent().x) {
            m_findings.push_back({id, "tooltip", "wider than its plate"});
        }
        const cModelController plate{ModelHolder("tooltip_plate")};
        const Image* image = plate.GetModel() && !plate.GetModel()->materials.empty()
                                 ? m_pictures.Texture(plate.GetModel()->materials[0].textureNames[0])
                                 : nullptr;
        ASSERT_NE(image, nullptr) << "the tooltip's plate has a picture";
        const Rgb ink = InkOfFont(layout.font);
        for (int y = 0; y < image->height; ++y) {
            for (int x = 0; x < image->width; ++x) {
                const uint8_t* p = image->Pixel(x, y);
                const Rgb ground{p[2] / 255.0f, p[1] / 255.0f, p[0] / 255.0f};
                if (p[3] < 255 || Contrast(ink, ground) < kLeastContrast) {
                    m_findings.push_back({id, "tooltip", "its plate lets the scene through"});
                    return;
                }
            }
        }
    }

    // The words the data builder draws into the game windows' pictures: each names a text, in
    // an ink that stands out from the look it is drawn on (the n-th words layer of an atlas
    // lies on its n-th cell; a layer of another picture on every colour of it).
    void MeasureDrawnWords() {
        for (const fs::directory_entry& file :
             fs::directory_iterator(fs::path(GAME_SOURCE_DIR) / "demo" / "recipes" / "locations")) {
            cXmlDocument recipes;
            cFileStream stream(file.path().string(), kOpenExisting, kAccessRead, kShareRead);
            if (file.path().extension() != ".xml" || !stream.IsOpen() || !recipes.LoadFile(stream)) {
                continue;
            }
            for (const cXmlNode* texture = recipes.GetRoot().GetFirstChild(); texture;
                 texture = texture->GetNext()) {
                std::vector<Rgb> looks;
                std::istringstream colours(GetAttribute(*texture, "colours", GetAttribute(*texture, "fill", "")));
                for (std::string word; colours >> word;) looks.push_back(FromHex(word));
                std::vector<const cXmlNode*> layers;
                for (const cXmlNode* layer = texture->GetFirstChild(); layer; layer = layer->GetNext()) {
                    if (GetAttribute(*layer, "kind", "") == "words") layers.push_back(layer);
                }
                for (size_t n = 0; n < layers.size(); ++n) {
                    const cXmlNode* layer = layers[n];
                    const TextId parts = SplitTextId(GetAttribute(*layer, "text_id", ""));
                    const std::string id = parts.chapter + "\\" + parts.section + "\\" + parts.phrase;
                    const std::string place = GetAttribute(*texture, "name", "") + "'s picture";
                    m_placed.insert(id);
                    if (!m_texts.count(id) || m_texts[id].empty()) {
                        m_findings.push_back({id, place, "names no text"});
                    }
                    const Rgb ink = FromHex(GetAttribute(*layer, "ink", "FFFFFF"));
                    std::vector<Rgb> under = looks;
                    if (looks.size() == layers.size()) under = {looks[n]};
                    for (const Rgb& look : under) {
                        if (Contrast(ink, look) < kLeastContrast) {
                            std::ostringstream problem;
                            problem << "contrast " << Contrast(ink, look) << ":1 over one of its looks";
                            m_findings.push_back({id, place, problem.str()});
                        }
                    }
                }
            }
        }
    }

    // One line per text and problem: a text shown alike at several places is named once.
    static std::string Report(const std::vector<Finding>& findings) {
        std::string report;
        std::set<std::string> told;
        for (const Finding& f : findings) {
            if (!told.insert(f.id + f.problem).second) continue;
            report += "\n  " + f.id + " (" + f.place + "): " + f.problem;
        }
        return report;
    }

    std::vector<cSceneObject*> m_minigames;
    std::vector<cSceneObject*> m_locations;
    cWindow* m_page = nullptr;
    cWindow* m_mapPage = nullptr;
    cDialogManager* m_dialogs = nullptr;
    cGamePanel* m_panel = nullptr;
    cHelpManager* m_help = nullptr;
    cDiaryMapForm* m_map = nullptr;
    Pictures m_pictures;
    std::map<cSceneObject*, std::vector<Ground>> m_grounds;
    std::map<std::string, WString> m_texts;
    DialogTable m_dialogTable;
    std::set<std::string> m_placed;
    std::vector<Finding> m_findings;
};

TEST_F(TextReadabilityTest, EveryTextFitsItsBoxAndStandsOutFromItsGround) {
    // What the built windows show by themselves, before the game sets any text.
    for (cSceneObject* window : Windows()) {
        Walk(window, [&](cSceneObject* object) {
            const cTextVisual* visual = TextVisual(object);
            if (!visual || visual->GetText().empty()) return;
            for (const auto& [id, text] : m_texts) {
                if (text == visual->GetText()) Check(id, object, window->GetName() + "/" + object->GetName());
            }
        });
    }
    // The game's own places.
    cSceneObject* aimLine = Child(m_panel, "text_aim");
    cSceneObject* listLine = Child(m_panel, "diary/lines_parent/text_items_0");
    std::map<std::string, std::vector<cSceneObject*>> objectsOf;  // location -> its objects
    for (cSceneObject* scene : m_locations) objectsOf[scene->GetName()] = scene->GetChildren().GetList();
    for (const auto& [id, text] : m_texts) {
        if (id.rfind("dialog:", 0) == 0) continue;
        const size_t first = id.find('\\'), last = id.rfind('\\');
        const std::string chapter = id.substr(0, first);
        const std::string section = id.substr(first + 1, last - first - 1);
        const std::string phrase = id.substr(last + 1);
        if (chapter == "aims") {
            Measure(id, aimLine, "the panel's objective line", text);
            for (int i = 0; i < cGamePanel::kAimLines; ++i) {
                const std::string line = std::to_string(i);
                Measure(id, Child(m_panel, "objectives/objectives_04/text_aim_" + line),
                        "the objectives' line " + line, text);
            }
        } else if (section == "diary" && phrase.rfind("location", 0) == 0) {
            Measure(id, m_map->GetDescription(), "the map's line", text);
        } else if (section == "help") {
            Measure(id, Child(m_help->GetHelpWindow(), "line/text"), "the help's line", text);
        } else if (section == "minigame") {
            // A line a puzzle writes on its description in place of its own.
            const auto other = kOtherDescriptions.find(phrase);
            const std::string owner = other == kOtherDescriptions.end() ? phrase : other->second;
            for (cSceneObject* game : m_minigames) {
                if (game->GetName() != owner) continue;
                // A puzzle without a description line shows its text nowhere.
                cSceneObject* description = game->FindChildByPath("border/description");
                if (description && other != kOtherDescriptions.end()) {
                    Measure(id, description, owner + "'s description", text);
                } else if (description) {
                    Check(id, description, phrase + "'s description");
                }
                m_placed.insert(id);
            }
        } else if (section == "inventory") {
            MeasureTooltip(id, text);
        } else if (const auto objects = objectsOf.find(section); objects != objectsOf.end()) {
            if (SetsOf(section).count(phrase)) MeasureTooltip(id, text);
            for (cSceneObject* object : objects->second) {
                if (object->GetName() != phrase) continue;
                MeasureTooltip(id, text);
                if (object->GetProperty("ispy") != "true") continue;
                // A search's line counts the objects of its kind.
                const int count = int(std::count_if(
                    objects->second.begin(), objects->second.end(), [&](cSceneObject* other) {
                        return other->GetProperty("ispy") == "true" &&
                               cTextManager::Instance()->GetPhrase("default", section, other->GetName()) == text;
                    }));
                Measure(id, listLine, "the diary page's line",
                        Utf8ToWide(cItemList::LineText(WideToUtf8(text), count)));
            }
        }
    }
    for (const auto& [group, dialogues] : m_dialogTable) {
        for (const auto& [name, lines] : dialogues) {
            for (size_t i = 0; i < lines.size(); ++i) {
                cWindow* speaker = m_dialogs->GetSpeaker(lines[i].speaker);
                ASSERT_NE(speaker, nullptr) << lines[i].speaker;
                Measure("dialog:" + group + "/" + name + "/" + std::to_string(i),
                        Child(speaker, "cloud/text"), lines[i].speaker + "'s cloud", lines[i].text);
            }
        }
    }
    MeasureDrawnWords();
    EXPECT_TRUE(m_findings.empty()) << Report(m_findings);

    std::vector<std::string> nowhere;
    for (const auto& [id, text] : m_texts) {
        const bool theShells = id.rfind("default\\default\\", 0) == 0 ||
                               id.rfind("default\\logos\\", 0) == 0;
        const bool theComputersWords = id.rfind("default\\minigame\\parol_word", 0) == 0;
        if (!m_placed.count(id) && !theShells && !theComputersWords) nowhere.push_back(id);
    }
    EXPECT_TRUE(nowhere.empty()) << "texts this test does not know where to find: "
                                 << testing::PrintToString(nowhere);
}

}  // namespace

// Every control of the shell's windows carries its word from the texts, so a person can tell
// what each does before trying it, and a translation of the texts changes them all.
#include <string>
#include <vector>

#include "core/files/memory_stream.h"
#include "core/text/text_manager.h"
#include "core/xml/xml_document.h"
#include "scene/scene_manager.h"
#include "shell/edit_box_window.h"
#include "shell/main_menu.h"
#include "shell/message_box_ok.h"
#include "shell/message_box_yes_no.h"
#include "shell/message_boxes.h"
#include "shell/options_menu.h"
#include "shell/profile_menu.h"
#include "shell/shell_scene.h"
#include "shell_harness.h"

namespace {

bool IsControl(const cSceneObject& object) {
    const std::string type = object.GetTypeName();
    return type == "button" || type == "checkbox" || type == "slider";
}

// The word a control shows: the text of its text child.
std::string WordOf(cSceneObject* control) {
    for (cSceneObject* child : control->GetChildren().GetList()) {
        if (std::string(child->GetTypeName()) == "text") return ShownText(child);
    }
    return "";
}

// "path: word" for every control below the window.
void CollectWords(cSceneObject* object, const std::string& path, std::vector<std::string>& out) {
    for (cSceneObject* child : object->GetChildren().GetList()) {
        const std::string at = path + "/" + child->GetName();
        if (IsControl(*child)) out.push_back(at + ": " + WordOf(child));
        CollectWords(child, at, out);
    }
}

class ShellWords : public ShellHarness {};

TEST_F(ShellWords, EveryControlOfTheShellSaysWhatItDoes) {
    CreateMessageBoxes();
    cMainMenu* menu = new cMainMenu("page_rotate");
    cOptionsMenu* inGame = new cOptionsMenu("in_game_options");
    Frame();
    std::vector<std::string> words;
    CollectWords(menu, "menu", words);
    CollectWords(menu->GetOptionsMenu(), "options", words);
    CollectWords(inGame, "in_game_options", words);
    CollectWords(menu->GetProfileMenu(), "players", words);
    for (cSceneObject* box :
         {static_cast<cSceneObject*>(g_messageBoxOk), static_cast<cSceneObject*>(g_messageBoxYesNo),
          static_cast<cSceneObject*>(g_editBox)}) {
        CollectWords(box, box->GetName(), words);
    }
    // Six buttons in the menu, seven controls in each options window, four in the player list,
    // and one, two and two in the boxes.
    ASSERT_EQ(words.size(), 6u + 7u + 7u + 4u + 1u + 2u + 2u);
    for (const std::string& word : words) EXPECT_FALSE(word.ends_with(": ")) << word;
}

TEST_F(ShellWords, TheTitleBannerNamesTheGame) {
    cSceneObject* banner = new cSceneObject("appear", Root());
    ApplySceneResource(*banner, "main_menu_appear");
    EXPECT_EQ(ShownText(Child(banner, "title_banner/title")), "Lantern Hill");
}

// The words are looked up by text id, so another table of texts renames every control.
TEST_F(ShellWords, AnotherTableOfTextsRenamesTheControls) {
    cXmlDocument translation;
    cMemoryStream stream;
    const std::string xml =
        "<strings><group><group name=\"texts\"><group name=\"default\"><group name=\"default\">"
        "<phrase name=\"menu_start\" text=\"Los\"/><phrase name=\"button_ok\" text=\"Gut\"/>"
        "</group></group></group></group></strings>";
    stream.Write(xml.data(), int(xml.size()));
    stream.Seek(0, kSeekBegin);
    ASSERT_TRUE(translation.Load(stream));
    cTextManager::Instance()->LoadTexts(translation);
    CreateMessageBoxes();
    cMainMenu* menu = new cMainMenu("page_rotate");
    Frame();
    EXPECT_EQ(WordOf(Child(menu, "start")), "Los");
    EXPECT_EQ(WordOf(Child(g_editBox, "window_profile_small_q/ok")), "Gut");
}

}  // namespace

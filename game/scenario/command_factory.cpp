#include "game/scenario/command_factory.h"

#include <string>

#include "game/scenario/commands/click.h"
#include "game/scenario/commands/click_but.h"
#include "game/scenario/commands/delay.h"
#include "game/scenario/commands/disable.h"
#include "game/scenario/commands/disable_but.h"
#include "game/scenario/commands/enable.h"
#include "game/scenario/commands/enable_but.h"
#include "game/scenario/commands/game.h"
#include "game/scenario/commands/hide.h"
#include "game/scenario/commands/hide_but.h"
#include "game/scenario/commands/hide_fade.h"
#include "game/scenario/commands/hide_fade_but.h"
#include "game/scenario/commands/is_enabled.h"
#include "game/scenario/commands/is_in_inventory.h"
#include "game/scenario/commands/is_visible.h"
#include "game/scenario/commands/location.h"
#include "game/scenario/commands/show.h"
#include "game/scenario/commands/show_but.h"
#include "game/scenario/commands/show_fade.h"
#include "game/scenario/commands/show_fade_but.h"
#include "game/scenario/commands/state.h"
#include "game/scenario/commands/sub_location.h"

namespace {

struct KeywordEntry {
    const char* keyword;
    // Null while the keyword's class is not part of the program.
    cCommandFactory::Creator creator;
};

// The keywords in their fixed order.
constexpr KeywordEntry kKeywords[] = {
    {"addaim", nullptr},
    {"addinventory", nullptr},
    {"additem", nullptr},
    {"animation", nullptr},
    {"animation_loop", nullptr},
    {"animation_stop", nullptr},
    {"changedialog", nullptr},
    {"click", &CreateCommand<cClick>},
    {"click_but", &CreateCommand<cClickBut>},
    {"delay", &CreateCommand<cDelay>},
    {"disable", &CreateCommand<cDisable>},
    {"disable_but", &CreateCommand<cDisableBut>},
    {"dropinventory", nullptr},
    {"enable", &CreateCommand<cEnable>},
    {"enable_but", &CreateCommand<cEnableBut>},
    {"hide", &CreateCommand<cHide>},
    {"hide_but", &CreateCommand<cHideBut>},
    {"hidefade", &CreateCommand<cHideFade>},
    {"hidefade_but", &CreateCommand<cHideFadeBut>},
    {"hint", nullptr},
    {"isenabled", &CreateCommand<cIsEnabled>},
    {"isininventory", &CreateCommand<cIsInInventory>},
    {"isvisible", &CreateCommand<cIsVisible>},
    {"location", &CreateCommand<cLocation>},
    {"game", &CreateCommand<cGame>},
    {"music", nullptr},
    {"removeaim", nullptr},
    {"show", &CreateCommand<cShow>},
    {"show_but", &CreateCommand<cShowBut>},
    {"showfade", &CreateCommand<cShowFade>},
    {"showfade_but", &CreateCommand<cShowFadeBut>},
    {"sound", nullptr},
    {"sound_effects", nullptr},
    {"soundloop", nullptr},
    {"soundstop", nullptr},
    {"sublocation", &CreateCommand<cSubLocation>},
    {"state", &CreateCommand<cState>},
    {"command", nullptr},
};

// Holds the place of a keyword whose class is not built: the keyword keeps its index and is
// known, and makes nothing.
void* CreateNothing(void* /*name*/, void* /*owner*/) { return nullptr; }

}  // namespace

cCommandFactory::cCommandFactory() {
    for (const KeywordEntry& entry : kKeywords) {
        m_factory.Register(entry.keyword, entry.creator ? entry.creator : &CreateNothing);
    }
}

void cCommandFactory::Register(const std::string& keyword, Creator creator) {
    m_factory.Register(keyword, creator);
}

cScenarioCommand* cCommandFactory::Create(const std::string& keyword,
                                          cScenarioHost& owner) const {
    std::string name = "command";
    return static_cast<cScenarioCommand*>(m_factory.Create(keyword, &name, &owner));
}

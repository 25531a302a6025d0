/*
 * Links each keyword of the location script to a function that builds its command. The constructor
 * copies a fixed table into m_factory, Register can add more keywords behind it, and Create looks
 * a keyword up and calls its creator with the owner. Arguments and results cross the factory as
 * void pointers, so the compiler cannot check them: each creator has to keep to the types named in
 * the header.
 */
#include "game/scenario/command_factory.h"

#include <string>

#include "game/scenario/commands/add_aim.h"
#include "game/scenario/commands/add_inventory.h"
#include "game/scenario/commands/add_item.h"
#include "game/scenario/commands/animation.h"
#include "game/scenario/commands/animation_loop.h"
#include "game/scenario/commands/animation_stop.h"
#include "game/scenario/commands/change_dialog.h"
#include "game/scenario/commands/click.h"
#include "game/scenario/commands/click_but.h"
#include "game/scenario/commands/command.h"
#include "game/scenario/commands/delay.h"
#include "game/scenario/commands/disable.h"
#include "game/scenario/commands/disable_but.h"
#include "game/scenario/commands/drop_inventory.h"
#include "game/scenario/commands/enable.h"
#include "game/scenario/commands/enable_but.h"
#include "game/scenario/commands/game.h"
#include "game/scenario/commands/hide.h"
#include "game/scenario/commands/hide_but.h"
#include "game/scenario/commands/hide_fade.h"
#include "game/scenario/commands/hide_fade_but.h"
#include "game/scenario/commands/hint.h"
#include "game/scenario/commands/is_enabled.h"
#include "game/scenario/commands/is_in_inventory.h"
#include "game/scenario/commands/is_visible.h"
#include "game/scenario/commands/location.h"
#include "game/scenario/commands/music.h"
#include "game/scenario/commands/remove_aim.h"
#include "game/scenario/commands/show.h"
#include "game/scenario/commands/show_but.h"
#include "game/scenario/commands/show_fade.h"
#include "game/scenario/commands/show_fade_but.h"
#include "game/scenario/commands/sound.h"
#include "game/scenario/commands/sound_effects.h"
#include "game/scenario/commands/sound_loop.h"
#include "game/scenario/commands/sound_stop.h"
#include "game/scenario/commands/state.h"
#include "game/scenario/commands/sub_location.h"

namespace {

// One row of the table. To add a command, include its header and add a row that points to
// CreateCommand for its class.
struct KeywordEntry {
    const char* keyword;
    cCommandFactory::Creator creator;
};

// The keywords in their fixed order.
constexpr KeywordEntry kKeywords[] = {
    {"addaim", &CreateCommand<cAddAim>},
    {"addinventory", &CreateCommand<cAddInventory>},
    {"additem", &CreateCommand<cAddItem>},
    {"animation", &CreateCommand<cAnimation>},
    {"animation_loop", &CreateCommand<cAnimationLoop>},
    {"animation_stop", &CreateCommand<cAnimationStop>},
    {"changedialog", &CreateCommand<cChangeDialog>},
    {"click", &CreateCommand<cClick>},
    {"click_but", &CreateCommand<cClickBut>},
    {"delay", &CreateCommand<cDelay>},
    {"disable", &CreateCommand<cDisable>},
    {"disable_but", &CreateCommand<cDisableBut>},
    {"dropinventory", &CreateCommand<cDropInventory>},
    {"enable", &CreateCommand<cEnable>},
    {"enable_but", &CreateCommand<cEnableBut>},
    {"hide", &CreateCommand<cHide>},
    {"hide_but", &CreateCommand<cHideBut>},
    {"hidefade", &CreateCommand<cHideFade>},
    {"hidefade_but", &CreateCommand<cHideFadeBut>},
    {"hint", &CreateCommand<cHint>},
    {"isenabled", &CreateCommand<cIsEnabled>},
    {"isininventory", &CreateCommand<cIsInInventory>},
    {"isvisible", &CreateCommand<cIsVisible>},
    {"location", &CreateCommand<cLocation>},
    {"game", &CreateCommand<cGame>},
    {"music", &CreateCommand<cMusic>},
    {"removeaim", &CreateCommand<cRemoveAim>},
    {"show", &CreateCommand<cShow>},
    {"show_but", &CreateCommand<cShowBut>},
    {"showfade", &CreateCommand<cShowFade>},
    {"showfade_but", &CreateCommand<cShowFadeBut>},
    {"sound", &CreateCommand<cSound>},
    {"sound_effects", &CreateCommand<cSoundEffects>},
    {"soundloop", &CreateCommand<cSoundLoop>},
    {"soundstop", &CreateCommand<cSoundStop>},
    {"sublocation", &CreateCommand<cSubLocation>},
    {"state", &CreateCommand<cState>},
    {"command", &CreateCommand<cCommand>},
};

}  // namespace

cCommandFactory::cCommandFactory() {
    // Registration follows the table from top to bottom. The table is not quite alphabetical
    // ("game" comes after "location" and "state" after "sublocation"), so sorting it would change
    // the places that IndexOf reports.
    for (const KeywordEntry& entry : kKeywords) {
        m_factory.Register(entry.keyword, entry.creator);
    }
}

void cCommandFactory::Register(const std::string& keyword, Creator creator) {
    // The creator must return a cScenarioCommand pointer turned into void*, as CreateCommand does.
    // A pointer to the derived class turned straight into void* may hold another address, and the
    // cast in Create would then be wrong.
    m_factory.Register(keyword, creator);
}

cScenarioCommand* cCommandFactory::Create(const std::string& keyword, cScenarioHost& owner) const {
    // The name lives only for this call, so a creator must not keep the pointer to it.
    std::string name = "command";
    // The cast goes back to exactly the type that CreateCommand converted from. Commands made by
    // CreateCommand come from a plain new, so whoever receives the pointer has to see to its
    // deletion.
    return static_cast<cScenarioCommand*>(m_factory.Create(keyword, &name, &owner));
}

/*
 * Turns a text key into a new minigame. One constant table pairs each key with a function that
 * builds its class, and the constructor registers the rows in table order, so a row's position is
 * also its index in the factory. Create looks the key up, then builds by index; Keys exposes the
 * same order to callers. Parent and result cross the factory as untyped pointers, so both ends
 * must agree on the exact types they cast to.
 */
#include "game/minigames/minigame_factory.h"

#include <utility>

#include "core/log.h"
#include "game/minigames/bag_minigame.h"
#include "game/minigames/code_enter1_minigame.h"
#include "game/minigames/code_enter2_minigame.h"
#include "game/minigames/computer_minigame.h"
#include "game/minigames/connectors_minigame.h"
#include "game/minigames/device_minigame.h"
#include "game/minigames/faces_minigame.h"
#include "game/minigames/fan_minigame.h"
#include "game/minigames/fingers_minigame.h"
#include "game/minigames/glass_minigame.h"
#include "game/minigames/globe_minigame.h"
#include "game/minigames/hammer_minigame.h"
#include "game/minigames/key_minigame.h"
#include "game/minigames/l10_terminal_minigame.h"
#include "game/minigames/l6_box_minigame.h"
#include "game/minigames/lock_minigame.h"
#include "game/minigames/minigame.h"
#include "game/minigames/periscope_minigame.h"
#include "game/minigames/phone_minigame.h"
#include "game/minigames/picture_minigame.h"
#include "game/minigames/platens_minigame.h"
#include "game/minigames/safe_minigame.h"
#include "game/minigames/skull_minigame.h"
#include "game/minigames/statue_minigame.h"
#include "game/minigames/terminal_minigame.h"
#include "game/minigames/tower_minigame.h"
#include "game/minigames/triangles_minigame.h"
#include "game/minigames/tube_minigame.h"
#include "game/minigames/wire_minigame.h"

namespace {

using GameCreator = cMinigame* (*)(cSceneObject* parent);

// Returning the base pointer, not T*, matters: the result later passes through void*, and Create
// casts it straight back to cMinigame*.
template <class T>
cMinigame* Make(cSceneObject* parent) {
    return new T(parent);
}

// One row of the table. A table with fewer rows than kGameCount still compiles and leaves null
// keys and creators at its end, so change the count together with the rows.
struct GameEntry {
    const char* key;
    GameCreator create;
};

// The registration order is the games' numbering; keep it.
constexpr std::array<GameEntry, cMinigameFactory::kGameCount> kGames = {{
    {"hammer", &Make<cHammerMinigame>},
    {"statue", &Make<cStatueMinigame>},
    {"bag", &Make<cBagMinigame>},
    {"connectors", &Make<cConnectorsMinigame>},
    {"wire", &Make<cWireMinigame>},
    {"key", &Make<cKeyMinigame>},
    {"periscope", &Make<cPeriscopeMinigame>},
    {"platens", &Make<cPlatensMinigame>},
    {"glass", &Make<cGlassMinigame>},
    {"globe", &Make<cGlobeMinigame>},
    {"faces", &Make<cFacesMinigame>},
    {"tower", &Make<cTowerMinigame>},
    {"triangles", &Make<cTrianglesMinigame>},
    {"picture", &Make<cPictureMinigame>},
    {"skull", &Make<cSkullMinigame>},
    {"device", &Make<cDeviceMinigame>},
    {"tube", &Make<cTubeMinigame>},
    {"fingers", &Make<cFingersMinigame>},
    {"terminal", &Make<cTerminalMinigame>},
    {"l6_box", &Make<cL6BoxMinigame>},
    {"computer", &Make<cComputerMinigame>},
    {"code_enter1", &Make<cCodeEnter1Minigame>},
    {"code_enter2", &Make<cCodeEnter2Minigame>},
    {"l10_terminal", &Make<cL10TerminalMinigame>},
    {"phone", &Make<cPhoneMinigame>},
    {"safe", &Make<cSafeMinigame>},
    {"fan", &Make<cFanMinigame>},
    {"lock", &Make<cLockMinigame>},
}};

// The factory's creators take (name, parent); the table's index is the key's index.
template <size_t Index>
void* CreateGame(void* /*name*/, void* parent) {
    // The cast is valid because Create hands over a cSceneObject*, the same type that is restored
    // here.
    return kGames[Index].create(static_cast<cSceneObject*>(parent));
}

// The comma fold runs left to right, so "hammer" is registered first, as index 0, and "lock" last,
// as index 27. Each index gets its own CreateGame instance, since a plain function pointer cannot
// carry the index itself.
template <size_t... Index>
void RegisterAll(cFactory& factory, std::index_sequence<Index...>) {
    (factory.Register(kGames[Index].key, &CreateGame<Index>), ...);
}

}  // namespace

const std::array<const char*, cMinigameFactory::kGameCount>& cMinigameFactory::Keys() {
    // Built once, on the first call; the entries point at the table's string literals, so they
    // stay valid for the whole run.
    static const std::array<const char*, kGameCount> keys = [] {
        std::array<const char*, kGameCount> list{};
        for (size_t i = 0; i < kGameCount; ++i) list[i] = kGames[i].key;
        return list;
    }();
    return keys;
}

cMinigameFactory::cMinigameFactory() {
    RegisterAll(m_factory, std::make_index_sequence<kGameCount>());
}

cMinigame* cMinigameFactory::Create(const std::string& key, const std::string& name,
                                    cSceneObject* parent) const {
    const int index = m_factory.IndexOf(key);
    if (index < 0) {
        LOG_WARNING("Minigame '%s' is unknown; no game is made", key.c_str());
        return nullptr;
    }
    // The creator interface takes a non-const pointer, so it gets a local copy, which lives only
    // until this call returns.
    std::string argument = name;
    return static_cast<cMinigame*>(m_factory.CreateAt(index, &argument, parent));
}

#include "game/minigames/minigame_factory.h"

#include <utility>

#include "core/log.h"
#include "game/minigames/globe_minigame.h"
#include "game/minigames/key_minigame.h"
#include "game/minigames/lock_minigame.h"
#include "game/minigames/minigame.h"
#include "game/minigames/phone_minigame.h"
#include "game/minigames/safe_minigame.h"
#include "game/minigames/wire_minigame.h"

namespace {

using GameCreator = cMinigame* (*)(cSceneObject* parent);

template <class T>
cMinigame* Make(cSceneObject* parent) {
    return new T(parent);
}

struct GameEntry {
    const char* key;
    GameCreator create;  // null while the game's class does not exist
};

// The registration order is the games' numbering; keep it.
constexpr std::array<GameEntry, cMinigameFactory::kGameCount> kGames = {{
    {"hammer", nullptr},
    {"statue", nullptr},
    {"bag", nullptr},
    {"connectors", nullptr},
    {"wire", &Make<cWireMinigame>},
    {"key", &Make<cKeyMinigame>},
    {"periscope", nullptr},
    {"platens", nullptr},
    {"glass", nullptr},
    {"globe", &Make<cGlobeMinigame>},
    {"faces", nullptr},
    {"tower", nullptr},
    {"triangles", nullptr},
    {"picture", nullptr},
    {"skull", nullptr},
    {"device", nullptr},
    {"tube", nullptr},
    {"fingers", nullptr},
    {"terminal", nullptr},
    {"l6_box", nullptr},
    {"computer", nullptr},
    {"code_enter1", nullptr},
    {"code_enter2", nullptr},
    {"l10_terminal", nullptr},
    {"phone", &Make<cPhoneMinigame>},
    {"safe", &Make<cSafeMinigame>},
    {"fan", nullptr},
    {"lock", &Make<cLockMinigame>},
}};

// The factory's creators take (name, parent); the table's index is the key's index.
template <size_t Index>
void* CreateGame(void* /*name*/, void* parent) {
    constexpr GameEntry entry = kGames[Index];
    if constexpr (entry.create == nullptr) {
        LOG_WARNING("Minigame '%s' does not exist yet; no game is made", entry.key);
        return nullptr;
    } else {
        return entry.create(static_cast<cSceneObject*>(parent));
    }
}

template <size_t... Index>
void RegisterAll(cFactory& factory, std::index_sequence<Index...>) {
    (factory.Register(kGames[Index].key, &CreateGame<Index>), ...);
}

}  // namespace

const std::array<const char*, cMinigameFactory::kGameCount>& cMinigameFactory::Keys() {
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
    std::string argument = name;
    return static_cast<cMinigame*>(m_factory.CreateAt(index, &argument, parent));
}

bool cMinigameFactory::HasGame(const std::string& key) const {
    const int index = m_factory.IndexOf(key);
    return index >= 0 && kGames[size_t(index)].create != nullptr;
}

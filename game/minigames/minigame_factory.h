// Makes a minigame from its key. The 28 keys are registered in a fixed order (game number n
// has factory index n - 1); the key is also the game's scene resource, object name and the
// last part of its description text id.
#pragma once

#include <array>
#include <string>

#include "core/factory.h"
#include "core/singleton.h"

class cMinigame;
class cSceneObject;

class cMinigameFactory : public Singletone<cMinigameFactory> {
public:
    static constexpr size_t kGameCount = 28;
    // Every key, in registration order.
    static const std::array<const char*, kGameCount>& Keys();

    // The new game (hidden) below parent, or null with a log line naming the key when the key
    // is unknown. `name` reaches the creator, but every game names itself after its own key.
    cMinigame* Create(const std::string& key, const std::string& name, cSceneObject* parent) const;
    cMinigame* Create(const std::string& key, cSceneObject* parent) const {
        return Create(key, key, parent);
    }
    const cFactory& GetFactory() const { return m_factory; }

private:
    friend class Singletone<cMinigameFactory>;
    cMinigameFactory();

    cFactory m_factory;
};

// The statue: its parts (five feathers, the head, two arms, all below "body") are turned into
// place by clicks, in groups: every feather first, then the head, then the arms. Each turn
// waits for the clips before it; once every part is in place the statue's doors open
// ("open_doors") and, when they have, the victory sound wins the game. A part clicked out of
// its turn stays as it is: it shakes ("<part>_refused", or "<part>_refused_home" when it is
// already turned) to the error sound, and stands red until the next click or for as long as
// a slow machine needs to show it.
#pragma once

#include <map>
#include <string>

#include "game/minigames/minigame.h"
#include "game/minigames/minigame_hits.h"

class cStatueMinigame : public cMinigame {
public:
    // The state a turned part reads; a part never turned reads the empty text.
    static constexpr const char* kTurned = "hit1";
    // The endings of the clips a refused part plays, away from home or at home.
    static constexpr const char* kRefused = "_refused";
    static constexpr const char* kRefusedAtHome = "_refused_home";

    explicit cStatueMinigame(cSceneObject* parent);

    void Show() override;
    bool ProcessInput() override;
    void Update(float dt) override;

    // Whether the named part reads as turned.
    bool IsTurned(const std::string& part) const;
    // The part shown red for a click out of its turn, or null.
    cSceneObject* GetRefusedPart() const { return m_refused.Object(); }
    bool AreDoorsOpened() const { return m_doorsOpened; }

private:
    // The first descendant of `node`, depth first in list order, whose own visual meets the
    // pick ray.
    static cSceneObject* FindHitPart(cSceneObject* node);
    bool MayTurn(const std::string& part);
    void Turn(cSceneObject* part);
    void Refuse(cSceneObject* part);
    bool IsDone(const std::string& part) { return m_states[part] == kTurned; }

    cSceneObject* m_body = nullptr;
    std::map<std::string, std::string> m_states;
    bool m_allInPlace = false;
    bool m_doorsOpened = false;
    minigame_hits::cWrongTint m_refused;
};

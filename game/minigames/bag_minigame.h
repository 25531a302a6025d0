// The bag's combination lock: six wheels ("code_1".."code_4", "code_6", "code_7"), each
// click turning one a position on (1 to 6, round again; every wheel starts at 6). When they
// show the combination and their clips have played, the bag opens ("open"); once that has
// played the victory follows.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/minigames/minigame.h"

class cBagMinigame : public cMinigame {
public:
    static constexpr int kPositions = 6;

    explicit cBagMinigame(cSceneObject* parent);

    void Show() override;
    bool ProcessInput() override;
    void Update(float dt) override;

    // The position the named wheel shows (6 before it is turned).
    int GetPosition(const std::string& wheel) const;
    bool IsMatched() const { return m_matched; }
    bool IsOpened() const { return m_opened; }

private:
    struct Wheel {
        cSceneObject* object;
        int target;  // its position in the combination
    };

    void Turn(cSceneObject* wheel);
    bool IsMatching() const;
    bool IsPlayingClip();

    std::vector<Wheel> m_wheels;
    std::map<std::string, std::string> m_wheelClips;
    bool m_matched = false;
    bool m_opened = false;
};

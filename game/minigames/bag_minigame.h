// The bag's combination lock: six wheels ("code_1".."code_4", "code_6", "code_7"), each
// click turning one a position on (1 to 6, round again; every wheel starts at 6). When they
// show the combination and their clips have played, the bag opens ("open"); once that has
// played the victory follows.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/minigames/minigame.h"

class cBagMinigame : public cMinigame {
public:
    static constexpr int kPositions = 6;
    // The wheels in their order (there is no "code_5") and the position each must show.
    static constexpr std::array<const char*, 6> kWheelNames = {"code_1", "code_2", "code_3",
                                                               "code_4", "code_6", "code_7"};
    static constexpr std::array<int, 6> kCombination = {3, 1, 4, 1, 5, 2};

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

    std::vector<Wheel> m_wheels;
    std::map<std::string, std::string> m_wheelClips;
    bool m_matched = false;
    bool m_opened = false;
};

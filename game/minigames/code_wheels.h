// The three number wheels of the code panels ("vall_1", "vall_2", ...): a click turns the
// wheel under the cursor to its next number, 1 to 10 and round again, read from the name of
// the "hit<n>" clip it shows. The panel's window object gives the frame box: a click outside
// it closes the game, though the panels have no frame.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "graphics/math/bounding_box.h"

class cMinigame;
class cSceneObject;

class cCodeWheels {
public:
    static constexpr size_t kWheels = 3;
    static constexpr int kNumbers = 10;
    using Values = std::array<int, kWheels>;

    // The wheels below the game; more than three turn, but only three count.
    void Collect(const cMinigame& game);
    // On a fresh left press: the first wheel the pick ray meets turns; true when one did.
    bool TurnHitWheel(cMinigame& game);
    // The numbers the three wheels show, read from their clips each time, so what counts is
    // always what the player sees (also in a panel opened again); -1 for a wheel not turned
    // yet, or missing.
    Values GetValues() const;
    bool Shows(const Values& code) const { return GetValues() == code; }

private:
    void Turn(cMinigame& game, size_t index);

    std::vector<cSceneObject*> m_wheels;
};

// The world box of the game's direct child `name`, with z from 0 to 1; false (with a log
// line) when the scene has no such object.
bool FindWindowBox(const cMinigame& game, const std::string& name, BoundingBox& box);

// The number the wheel shows: after "hit" in its current clip's name, 0 for any other name.
int ShownWheelNumber(const std::string& clipName);

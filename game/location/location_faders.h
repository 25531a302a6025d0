// The running fades of a location's objects, each with an id the wait set follows, stepped
// every frame and finished at once when the location hides. One per location form, which owns
// it; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "game/location/fade_record.h"

class cSceneObject;

class cLocationFaders {
public:
    // Starts fading the object in (direction 1) or out (0); the record lives until the next
    // Update or FinishAll.
    const FadeRecord& Start(cSceneObject* object, int direction);
    // Steps every fade; a fade that ends is finished and dropped.
    void Update(float dt);
    // Finishes every fade at its end value.
    void FinishAll();
    const std::vector<FadeRecord>& GetAll() const { return m_faders; }

private:
    std::vector<FadeRecord> m_faders;
    uint64_t m_lastId = 0;
};

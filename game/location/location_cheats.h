// The cheat keys of a location, live only in the profile's cheat mode: F2 restarts the current
// location, F3 ends the search, F4 charges the hint, F5 and F6 go to the location numbered one
// below or above this one. One per location, which owns it; main thread only.
#pragma once

class cGameFlow;
class cLocationContext;
class cLocationSearch;

class cLocationCheats {
public:
    // Keyboard codes as the input manager records them.
    static constexpr int kKeyF2 = 0x3C;
    static constexpr int kKeyF3 = 0x3D;
    static constexpr int kKeyF4 = 0x3E;
    static constexpr int kKeyF5 = 0x3F;
    static constexpr int kKeyF6 = 0x40;

    // All of them outlive the cheats; the flow reaches the location being played.
    cLocationCheats(cLocationContext& location, cLocationSearch& search, cGameFlow& flow)
        : m_location(location), m_search(search), m_flow(flow) {}

    // The frame's keys: F4 and F3.
    void Update();
    // The input's keys: F2 and, on the current location, F5 and F6. True when the location
    // is left, which ends the input.
    bool ProcessInput();

private:
    static bool IsPressed(int code);

    cLocationContext& m_location;
    cLocationSearch& m_search;
    cGameFlow& m_flow;
};

// The cheat keys of a location, live only in the profile's cheat mode: F2 resets the current
// location, F3 ends the search, F4 charges the hint, F5 and F6 go to the location numbered one
// below or above this one. One per location form, which owns it; main thread only.
#pragma once

class cLocationForm;
class cLocationSearch;

class cLocationCheats {
public:
    // Both outlive the cheats.
    cLocationCheats(cLocationForm& form, cLocationSearch& search)
        : m_form(form), m_search(search) {}

    // The frame's keys: F4 and F3.
    void Update();
    // The input's keys: F2 and, on the current location, F5 and F6. True when the location
    // is left, which ends the input.
    bool ProcessInput();

private:
    static bool IsPressed(int code);

    cLocationForm& m_form;
    cLocationSearch& m_search;
};

// What the game flow needs of the top-level location being played: its name for the panel's
// clothes, hiding it, its hint, its restart, its search, and the objects and flights the flow
// hands back to it. The location form implements it. Main thread only.
#pragma once

#include <string>

class cLocationSearch;

class cPlayedLocation {
public:
    virtual const std::string& GetLocationName() const = 0;
    virtual void Hide() = 0;
    // Starts again from the script's state "startup" and plays on from there as when the
    // player arrived.
    virtual void Restart() = 0;
    // Points the hint markers at the next useful action; false when there was nothing left.
    virtual bool GiveHint() = 0;
    virtual cLocationSearch& GetSearch() = 0;
    // The object of the location (dotted path) follows the cursor, kept in the saved game.
    virtual void AddToCursor(const std::string& path) = 0;
    // The object items given next fly from; empty: none.
    virtual void SetFlyStartName(const std::string& name) = 0;

protected:
    ~cPlayedLocation() = default;
};

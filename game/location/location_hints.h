// The hint search of a location: what the player could do next, found by walking the script's
// command trees, shown by the game panel's hint markers (the hint button) or as the lens cursor
// over objects that open a zoom location. One per location, which owns it; main thread only.
#pragma once

#include <string>
#include <vector>

class cLocationContext;
class cLocationScript;
class cLocationSearch;
struct HintRecord;

class cLocationHints {
public:
    // All of them outlive the hints: the script's command trees are walked, and during a
    // search its list is what is left to find.
    cLocationHints(cLocationContext& location, const cLocationScript& script,
                   const cLocationSearch& search)
        : m_location(location), m_script(script), m_search(search) {}

    // With a filter name only what the current state's click branches of that name lead to,
    // and only records of that kind; without one everything, sorted by kind.
    void Collect(std::vector<HintRecord>& records, const std::string& filter, int kind);
    // What the command the location steps next leads to (the search inside a zoom location).
    void CollectFromCurrentCommand(std::vector<HintRecord>& records);
    // Points the hint markers at the next useful action. False when this zoom location has
    // nothing left and no close button: it hides itself.
    bool Give();

private:
    cLocationContext& m_location;
    const cLocationScript& m_script;
    const cLocationSearch& m_search;
};

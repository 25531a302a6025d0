// The hint search of a location: what the player could do next, found by walking the script's
// command trees, shown by the game panel's hint markers (the hint button) or as the lens cursor
// over objects that open a zoom location. One per location form, which owns it; main thread
// only.
#pragma once

#include <string>
#include <vector>

class cLocationForm;
struct HintRecord;

class cLocationHints {
public:
    // The form outlives the hints.
    explicit cLocationHints(cLocationForm& form) : m_form(form) {}

    // With a filter name only what the current state's click branches of that name lead to,
    // and only records of that kind; without one everything, sorted by kind.
    void Collect(std::vector<HintRecord>& records, const std::string& filter, int kind);
    // What the command the location steps next leads to (the search inside a zoom location).
    void CollectFromCurrentCommand(std::vector<HintRecord>& records);
    // Points the hint markers at the next useful action. False when this zoom location has
    // nothing left and no close button: it hides itself.
    bool Give();

private:
    cLocationForm& m_form;
};

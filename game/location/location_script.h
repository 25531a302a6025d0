// The script of a location: its named states, the current one and the command stepped next
// (one step a frame while the location is played), what the script waits for, and what the
// frame recorded for it: the object clicked and hovered, the object given items fly from, and
// whether a command took the click. One per location, which owns it and is the host its
// commands act on; main thread only (a top-level location reads it on the loader's thread).
#pragma once

#include <string>
#include <vector>

#include "game/location/fade_record.h"
#include "game/location/wait_set.h"
#include "game/scenario/state_declaration.h"

class cGameProgress;
class cLocationContext;
class cScenarioHost;

class cLocationScript {
public:
    // The location, the host (the same location as its commands see it) and the location's
    // faders outlive the script.
    cLocationScript(cLocationContext& location, cScenarioHost& host,
                    const std::vector<FadeRecord>& faders);

    // Reads the states from the script resource of the location's name; none without one.
    void Read();
    // The root of the named state, of the current state for an empty name; null (logged) for
    // an undeclared name.
    cScenarioCommand* FindState(const std::string& name);
    // An undeclared name is logged and leaves no state selected.
    void SetState(const std::string& name);
    // Starts again from the state "startup" (nothing to step without one); no state counts
    // as started.
    void Reset();
    // Selects the saved state and takes its saved command tree; false when the progress has
    // no state of this location, an undeclared one or a tree that does not fit.
    bool Restore(cGameProgress& progress);
    void Save(cGameProgress& progress);
    // One step while the current location works and nothing holds the script back; a click
    // no command took with an item on the cursor gets a wrong remark. The frame's click is
    // forgotten either way.
    void Update();
    // Steps the command the location steps next once.
    void StepOnce();

    const std::string& GetStateName() const { return m_stateName; }
    cScenarioCommand* GetStateRoot() const { return m_stateRoot; }
    cScenarioCommand* GetCommand() const { return m_command; }
    void SetCommand(cScenarioCommand* command) { m_command = command; }
    cWaitSet& GetWaitSet() { return m_waitSet; }

    // What the frame recorded.
    const std::string& GetClicked() const { return m_clicked; }
    const std::string& GetHovered() const { return m_hovered; }
    const std::string& GetFlyStart() const { return m_flyStart; }
    bool IsClickConsumed() const { return m_clickConsumed; }
    void SetClicked(const std::string& name) { m_clicked = name; }
    void SetHovered(const std::string& name) { m_hovered = name; }
    void SetFlyStart(const std::string& name) { m_flyStart = name; }
    void ConsumeClick() { m_clickConsumed = true; }

private:
    cLocationContext& m_location;
    cScenarioHost& m_host;
    cWaitSet m_waitSet;
    StateMap m_states;
    cScenarioCommand* m_stateRoot = nullptr;
    cScenarioCommand* m_command = nullptr;
    std::string m_stateName;
    std::string m_clicked;
    std::string m_hovered;
    std::string m_flyStart;
    bool m_clickConsumed = false;
};

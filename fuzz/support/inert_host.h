// A location for the script readers that has nothing in it (an inert host), so a script's
// commands run against the fallbacks a location with a missing object takes. It keeps the
// current command and the states of the script it read, as a location does.
#pragma once

#include <memory>
#include <string>

#include "core/xml/xml_document.h"
#include "game/scenario/inert_scenario_host.h"
#include "game/scenario/state_declaration.h"
#include "scene/scene_object.h"

namespace fuzz {

class InertHost : public cInertScenarioHost {
public:
    InertHost();
    ~InertHost() override;

    // Reads the script file (a real path) into states, as a location reads its script; false
    // when the file is missing or not XML.
    bool ReadScript(const std::string& path);
    StateMap& GetStates() { return m_states; }

    const std::string& GetLocationName() const override { return m_name; }
    cSceneObject& GetLocationObject() override { return m_location; }
    cScenarioCommand* GetCurrentStateRoot() override { return m_root; }
    cScenarioCommand* GetCurrentCommand() const override { return m_current; }
    void SetCurrentCommand(cScenarioCommand* command) override { m_current = command; }
    void SetState(const std::string& name) override;
    cScenarioCommand* FindState(const std::string& name) override;

private:
    std::string m_name = "fuzz location";
    cSceneObject m_location;
    StateMap m_states;
    cScenarioCommand* m_root = nullptr;
    cScenarioCommand* m_current = nullptr;
};

}  // namespace fuzz

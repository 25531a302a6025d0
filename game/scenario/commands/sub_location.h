// Opens the zoom location its item names (made while the script is read) and waits while it is
// shown; without a name it closes the open zoom.
#pragma once

#include <string>
#include <vector>

#include "game/scenario/scenario_command.h"

class cSceneObject;

class cSubLocation : public cScenarioCommand {
public:
    using cScenarioCommand::cScenarioCommand;

    const char* GetKeyword() const override { return "sublocation"; }
    void ParseItem(const cXmlNode& item) override;
    void Start() override;
    int GetStatus() override;
    void CollectHints(std::vector<HintRecord>& records, bool filtered) override;

    cSceneObject* GetZoom() const { return m_zoom; }

private:
    std::string m_zoomName;
    // Owned by the location through the scene tree.
    cSceneObject* m_zoom = nullptr;
};

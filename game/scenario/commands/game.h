// Opens the minigame its item names (made while the script is read) and waits while it is
// open; its result is then the game's ("win" after a win or a skip, empty when the player
// closed it). A key that makes no game counts as won.
#pragma once

#include <string>
#include <vector>

#include "game/scenario/scenario_command.h"

class cSceneObject;

class cGame : public cScenarioCommand {
public:
    using cScenarioCommand::cScenarioCommand;

    const char* GetKeyword() const override { return "game"; }
    void ParseItem(const cXmlNode& item) override;
    void Start() override;
    int GetStatus() override;
    void CollectHints(std::vector<HintRecord>& records, bool filtered) override;
    bool CanMatchResult(const std::string& result) const override {
        return result.empty() || result == "win";
    }

private:
    // Owned by the location through the scene tree.
    cSceneObject* m_game = nullptr;
    std::string m_arg;
};

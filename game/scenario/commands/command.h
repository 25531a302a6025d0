// The game-flow actions that have no keyword of their own: the game panel, the main menu,
// comics, movies and the diary map, the cursor, help arrows, the hidden-object search and a
// few flags. The last item's "name" picks the action; its further attributes, in document
// order, are the action's arguments (their names do not matter). An item named "hint" only
// marks the command for the hint search and keeps the arguments read before it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/scenario/scenario_command.h"

class cSceneObject;

class cCommand : public cScenarioCommand {
public:
    using cScenarioCommand::cScenarioCommand;
    // A command that opened an item-list page takes it off the panel again.
    ~cCommand() override;

    const char* GetKeyword() const override { return "command"; }
    void ParseItem(const cXmlNode& item) override;
    void Start() override;
    int GetStatus() override;
    void CollectHints(std::vector<HintRecord>& records, bool filtered) override;

    // The object a help arrow points at: "loc:path" or "path" below the location (dotted),
    // "gpanel:path" below the game panel (backslashes or slashes); null for any other prefix.
    cSceneObject* ResolveTarget(const std::string& path);

    const std::string& GetSubCommand() const { return m_subCommand; }
    const std::vector<std::pair<std::string, std::string>>& GetArguments() const {
        return m_arguments;
    }
    bool IsHintMarker() const { return m_hintMarker; }

private:
    // Argument k counted from 1; empty when the item has fewer.
    const std::string& Arg(size_t k) const;
    bool OpensListPage() const;
    void StartIspy();
    void OpenMap();
    int IspyStatus();

    std::string m_subCommand;
    std::vector<std::pair<std::string, std::string>> m_arguments;
    bool m_hintMarker = false;
    // The comics, movie or diary map window the command waits for; owned by the scene tree.
    cSceneObject* m_window = nullptr;
};

// A stand-in location for script tests: a small object tree, the states of one script, and a
// record of every request a command makes of its location.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/xml/xml_document.h"
#include "game/scenario/scenario_host.h"
#include "game/scenario/state_declaration.h"
#include "scene/scene_object.h"

class RecordingHost : public cScenarioHost {
public:
    explicit RecordingHost(const std::string& name = "loc");
    ~RecordingHost() override;

    // Reads the script text into states and selects `state` (when not empty).
    void LoadScript(const std::string& text, const std::string& state = "main");
    // Steps the current command once, as the location does every frame.
    void Step();
    cStateDeclaration* GetState(const std::string& name);

    // A direct child of the location (or of `parent`), visible and enabled unless told.
    cSceneObject* AddObject(const std::string& name, cSceneObject* parent = nullptr,
                            bool visible = true, bool enabled = true);
    void AddClickable(cSceneObject* object) { clickable.push_back(object); }

    // cScenarioHost.
    const std::string& GetLocationName() const override { return m_name; }
    cSceneObject* FindObject(const std::string& path) override;
    const std::vector<cSceneObject*>& GetClickableObjects() const override { return clickable; }
    cScenarioCommand* GetCurrentStateRoot() override { return currentRoot; }
    cScenarioCommand* GetCurrentCommand() const override { return currentCommand; }
    void SetCurrentCommand(cScenarioCommand* command) override { currentCommand = command; }
    void SetState(const std::string& name) override;
    void ClearWaitSet() override;
    // Busy while told so or while it holds fades.
    bool IsWaitSetBusy() override { return waitSetBusy || !fades.empty(); }
    void StartFade(cSceneObject* object, int direction) override;
    const std::string& GetClickedName() const override { return clickedName; }
    bool IsLensActive() const override { return lens; }
    std::string GetCursorItemName() const override { return cursorItem; }
    void SetClickConsumed() override { clickConsumed = true; }
    bool IsLeftButtonPressed() const override { return leftPressed; }
    double GetTime() const override { return time; }
    bool HasItem(const std::string& name, int count) override;
    void RequestLocationChange(const std::string& name) override;
    cSceneObject* GetChildLocation(const std::string& name) override;
    void OpenZoom(cSceneObject* zoom) override;
    void CloseZoom() override;
    cSceneObject* CreateMinigame(const std::string& key) override;
    void OpenMinigame(cSceneObject* game, const std::string& arg) override;
    bool IsMinigameOpen(cSceneObject* game) override { return game->IsVisible(); }
    std::string TakeMinigameResult(cSceneObject* game) override;

    cSceneObject root;
    StateMap states;
    cScenarioCommand* currentRoot = nullptr;
    cScenarioCommand* currentCommand = nullptr;
    std::vector<cSceneObject*> clickable;

    bool waitSetBusy = false;
    int waitSetClears = 0;
    std::vector<std::pair<std::string, int>> fades;
    std::string clickedName;
    bool lens = false;
    std::string cursorItem;
    bool clickConsumed = false;
    bool leftPressed = false;
    double time = 0.0;
    std::map<std::string, int> inventory;
    std::vector<std::string> locationRequests;
    // Zoom locations GetChildLocation makes, and which of them get objects.
    std::set<std::string> zoomsWithObjects;
    std::vector<std::string> zoomCalls;
    // Keys that make a minigame; each made game is a hidden child of the location.
    std::set<std::string> minigameKeys;
    std::vector<std::string> minigameCalls;
    std::map<cSceneObject*, std::string> minigameResults;

private:
    std::string m_name;
    std::unique_ptr<cXmlDocument> m_document;
};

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
#include "game/scenario/hint_record.h"
#include "game/scenario/inert_scenario_host.h"
#include "game/scenario/state_declaration.h"
#include "scene/scene_object.h"

class RecordingHost : public cInertScenarioHost {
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

    // cScenarioHost: every call is recorded or answered from the fields below.
    const std::string& GetLocationName() const override { return m_name; }
    cSceneObject* FindObject(const std::string& path) override;
    const std::vector<cSceneObject*>& GetClickableObjects() const override { return clickable; }
    cScenarioCommand* GetCurrentStateRoot() override { return currentRoot; }
    cScenarioCommand* GetCurrentCommand() const override { return currentCommand; }
    void SetCurrentCommand(cScenarioCommand* command) override { currentCommand = command; }
    void SetState(const std::string& name) override;
    cScenarioCommand* FindState(const std::string& name) override { return GetState(name); }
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
    // The records zoomHints holds for the zoom's name.
    void CollectZoomHints(cSceneObject* zoom, std::vector<HintRecord>& records) override;
    cSceneObject* CreateMinigame(const std::string& key) override;
    void OpenMinigame(cSceneObject* game, const std::string& arg) override;
    bool IsMinigameOpen(cSceneObject* game) override { return game->IsVisible(); }
    std::string TakeMinigameResult(cSceneObject* game) override;
    cSceneObject& GetLocationObject() override { return root; }
    void AddWaitClip(const std::string& name) override { waitClips.push_back(name); }
    void AddAim(const std::string& name, int arg) override;
    void SolveAim(const std::string& name) override { Record("solveaim " + name); }
    void TakeItems(const std::string& name, int count) override;
    void RemoveItems(const std::string& name, int count) override;
    void AddExtraModel(const std::string& name) override { keptModels.push_back(name); }
    void CombineItems(const std::vector<std::pair<std::string, std::string>>& parts) override;
    void SetFlyStartName(const std::string& name) override { flyStart = name; }
    void AddToCursor(const std::string& path) override { Record("cursor add " + path); }
    void RemoveFromCursor(const std::string& path) override { Record("cursor remove " + path); }
    void RedirectDialog(const std::string& from, const std::string& to) override;
    void StartDialog(const std::string& dialog) override { Record("dialog " + dialog); }
    bool IsDialogBusy() override { return dialogBusy; }
    void PlayMusic(const std::string& name) override { Record("music " + name); }
    void PreloadSound(const std::string& name) override { preloaded.push_back(name); }
    void PlaySound(const std::string& name) override;
    void PlaySoundLoop(const std::string& name) override { Record("loop " + name); }
    void StopSound(const std::string& name) override { Record("stop " + name); }
    void SetAmbientInterval(float seconds) override { ambientInterval = seconds; }
    void AddAmbientSound(const std::string& name, float weight) override;
    void SetAmbientOn(bool on) override { Record(on ? "ambient on" : "ambient off"); }
    void ShowGamePanel() override { Record("show panel"); }
    void HideGamePanel() override { Record("hide panel"); }
    void ReturnToMainMenu() override { Record("main menu"); }
    void FillHint() override { Record("fill hint"); }
    void RequestRestart() override { Record("restart"); }
    cSceneObject* FindPanelObject(const std::string& path) override;
    void CreateListPage(const std::string& name) override { Record("create page " + name); }
    void RemoveListPage(const std::string& name) override { Record("remove page " + name); }
    cSceneObject* GetComicsForm(const std::string& name) override { return Window("comics", name); }
    cSceneObject* GetMovieForm(const std::string& name) override { return Window("movie", name); }
    cSceneObject* ShowComics(const std::string& name) override;
    cSceneObject* ShowMovie(const std::string& name) override;
    cSceneObject* OpenDiaryMap(const std::string& complete) override;
    bool IsWindowOpened(cSceneObject* window) override { return window->IsVisible(); }
    void ShowHelp(const std::string& arrowKey, const std::string& helpId, cSceneObject* target,
                  cSceneObject* secondTarget) override;
    bool IsHelpShown() override { return helpShown; }
    void AddIspyGroup(const std::string& name) override { Record("group " + name); }
    void PickIspyGroups(int count) override { Record("pick " + std::to_string(count)); }
    void SetSearchNeeded(int count) override { Record("needed " + std::to_string(count)); }
    void SwitchIspyMode(const std::string& listName, bool on) override;
    void BeginIspySearch() override { Record("search"); }
    bool IsIspySearchBusy() override { return ispyBusy; }
    bool IsIspyListClosing() override { return ispyClosing; }
    void EnableIspyHelp() override { Record("ispy help"); }
    bool TakeOnshowPending() override;

    // The requests of the item, dialogue, sound, panel and search commands, in order, as
    // "verb arguments".
    std::string Calls(const char* separator = ", ") const;
    void Record(const std::string& call) { calls.push_back(call); }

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
    // What the hint search finds inside each zoom location, by name.
    std::map<std::string, std::vector<HintRecord>> zoomHints;
    // Keys that make a minigame; each made game is a hidden child of the location.
    std::set<std::string> minigameKeys;
    std::vector<std::string> minigameCalls;
    std::map<cSceneObject*, std::string> minigameResults;

    std::vector<std::string> calls;
    std::vector<std::string> waitClips;
    std::vector<std::string> preloaded;
    std::vector<std::string> keptModels;
    std::string flyStart;
    float ambientInterval = 0.0f;
    bool dialogBusy = false;
    bool helpShown = false;
    bool ispyBusy = false;
    bool ispyClosing = false;
    bool onshowPending = false;
    // The game panel's objects, and the comics, movie and map windows the host makes (each
    // hidden until shown; a window counts as open while visible). The names of the comics and
    // movies that exist.
    cSceneObject panel;
    cSceneObject windows;
    std::set<std::string> windowNames;

private:
    cSceneObject* Window(const std::string& kind, const std::string& name);

    std::string m_name;
    std::unique_ptr<cXmlDocument> m_document;
};

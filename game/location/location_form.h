// One location of the game: a full-screen window built from the scene of its name and driven
// by the script of its name, a set of named states. Exactly one top-level location is played
// at a time (Game().currentLocation); zoom locations are further location forms below it,
// shown over it while the player looks at a detail. The form is the window and the script's
// host: it resets itself from the state "startup" or restores itself from the player's
// progress, and runs its frame and input. Each of its other jobs is a part it owns (the
// objects, the script, the faders, the sounds, the search, the hints, the zoom locations, the
// windows it opens, the inventory and the cheat keys); the host's calls forward to them, and
// the parts see the form through the location context. What acts on the game as a whole (the
// main menu, the panel, the hint button, the search's mode) is the game flow's.
// A top-level location is built on the location loader's thread before it is attached and
// activated on the main thread once it is; everything else runs on the main thread.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/types.h"
#include "game/location/character_set.h"
#include "game/location/game_flow.h"
#include "game/location/location_cheats.h"
#include "game/location/location_context.h"
#include "game/location/location_faders.h"
#include "game/location/location_hints.h"
#include "game/location/location_input.h"
#include "game/location/location_inventory.h"
#include "game/location/location_objects.h"
#include "game/location/location_script.h"
#include "game/location/location_search.h"
#include "game/location/location_sounds.h"
#include "game/location/location_windows.h"
#include "game/location/location_zooms.h"
#include "game/location/played_location.h"
#include "game/scenario/scenario_host.h"
#include "scene/window.h"

class cGameProgress;
struct HintRecord;
struct ObjectState;

class cLocationForm : public cWindow,
                      public cScenarioHost,
                      public cCharacterSetOwner,
                      public cLocationContext,
                      public cPlayedLocation {
public:
    // The cheat keys.
    static constexpr int kKeyF2 = cLocationCheats::kKeyF2;
    static constexpr int kKeyF3 = cLocationCheats::kKeyF3;
    static constexpr int kKeyF4 = cLocationCheats::kKeyF4;
    static constexpr int kKeyF5 = cLocationCheats::kKeyF5;
    static constexpr int kKeyF6 = cLocationCheats::kKeyF6;

    // A null parent makes a top-level location, which becomes the current location and
    // restores itself from the progress or resets; a zoom location passes its owner.
    cLocationForm(const std::string& name, cLocationForm* parent);
    // A top-level location built off the main thread: only its scene, objects and script, none
    // of the live game touched. Activate, on the main thread once it is in the scene, makes it
    // the current location and restores or resets it.
    struct Detached {};
    cLocationForm(const std::string& name, Detached);
    void Activate();
    // Stops every sound; the current location saves itself and is forgotten.
    ~cLocationForm() override;

    // States.
    // The root of the named state, of the current state for an empty name; null (logged) for
    // an undeclared name.
    cScenarioCommand* FindState(const std::string& name) override {
        return m_script.FindState(name);
    }
    void SetState(const std::string& name) override { m_script.SetState(name); }
    const std::string& GetStateName() const { return m_script.GetStateName(); }

    // Objects.
    // A dotted path of direct-child names from start (default: this location); a first
    // segment "parent" stands for this location's parent object.
    cSceneObject* FindObject(const std::string& path, cSceneObject* start) {
        return m_objects.Find(path, start);
    }
    // The localized text of the object ("default", the location's name, the object's name).
    WString GetObjectText(const std::string& name) const { return m_objects.GetText(name); }
    const std::vector<cSceneObject*>& GetSavedChildren() const { return m_objects.GetSaved(); }
    cSceneObject* GetBackground() const { return m_objects.GetBackground(); }

    // Zoom locations.
    // Every zoom location is one MakeZoom made: a location form.
    cLocationForm* GetZoom(const std::string& name) {
        return static_cast<cLocationForm*>(m_zooms.Get(name));
    }
    cLocationForm* GetOpenZoom() const override {
        return static_cast<cLocationForm*>(m_zooms.GetOpen());
    }
    bool IsZoom() const override { return m_ownerLocation != nullptr; }
    // The location this zoom location lies in; null for a top-level one.
    cLocationForm* GetOwnerLocation() const override { return m_ownerLocation; }
    cLocationContext* MakeZoom(const std::string& name) override;

    // Fading; the fader joins the wait set.
    void StartFade(cSceneObject* object, int direction) override;
    const std::vector<FadeRecord>& GetFaders() const { return m_faders.GetAll(); }
    cWaitSet& GetWaitSet() { return m_script.GetWaitSet(); }

    // Ambient sounds: the mean pause between two and the sounds with their weights.
    void SetAmbientInterval(float seconds) override { m_sounds.SetAmbientInterval(seconds); }
    void AddAmbientSound(const std::string& name, float weight) override {
        m_sounds.AddAmbientSound(name, weight);
    }

    // Saving: into the current progress, then the profile file is written.
    void Reset();
    bool Restore();
    void Save();

    // The hidden-object search.
    // Switches the item list of the current location on or off; `instant` skips the panel's
    // motion.
    static void SetIspyMode(const std::string& listName, bool on, bool instant) {
        cGameFlow::Instance().SetIspyMode(listName, on, instant);
    }
    // Adds the group of the visible direct child of that name to the search list.
    void AddIspyGroup(const std::string& name) override;
    // Adds count random groups of the catalogue to the search list (current location).
    void PickIspyGroups(int count) override;
    void SetIspyNeeded(int count) { m_search.SetNeeded(count); }
    static void StartIspySearch() { cGameFlow::Instance().StartIspySearch(); }
    void EnableIspyHelp() override { m_search.EnableHelp(); }
    const std::vector<IspyGroup>& GetIspyCatalogue() const { return m_search.GetCatalogue(); }
    const std::vector<IspyGroup>& GetSearchList() const { return m_search.GetList(); }
    int GetNeededCount() const { return m_search.GetNeededCount(); }
    int GetFoundCount() const { return m_search.GetFoundCount(); }

    // The character set of that name, made below this location on first use, with the
    // character added.
    cCharacterSet* GetCharacterSet(const std::string& name, cCharacter* character) override;
    // The remark after an item was used on an object where it does nothing: the location's
    // own dialogue "remark_<item>_<object>" when it has one (it says what is missing), else a
    // random one.
    void SayWrongRemark(const std::string& object, const std::string& item) override;

    // The game panel as the top of the screen: shown in front of the location, or hidden.
    static void ShowPanel(bool show) { cGameFlow::Instance().ShowPanel(show); }
    void SetNextLocation(const std::string& name) override;
    // Reset, then shown as on arrival: a script that waits for the location to be shown (its
    // panel, its greeting) goes on.
    void Restart() override;
    // This is the top-level location being played.
    bool IsCurrent() const override;
    // The top-level location being played, or null.
    static cLocationForm* Current();
    // A found object's flight draws its effect from the object's model: it must not outlive
    // the object, nor go on from an object that a reset puts back.
    void EndFlights() override;

    // Window slots.
    bool ProcessInput() override;
    void CollectDrawables(cDrawList& list, const cCamera*& camera) override;
    void Update(float dt) override;
    bool IsAppearDone(float dt) override;
    bool IsDisappearDone(float dt) override;
    void OnClosed() override;
    void SetState(int state) override;
    void Show() override;
    void Hide() override;

    // What the frame recorded for the script.
    const std::string& GetHoveredName() const { return m_script.GetHovered(); }
    const std::string& GetFlyStartName() const { return m_script.GetFlyStart(); }
    void SetFlyStartName(const std::string& name) override { m_script.SetFlyStart(name); }
    // Takes that many of the item into the inventory, flying from the object last clicked
    // (or named by the script as the start of flights) when the location has one.
    void TakeObject(const std::string& name, int count) { m_inventory.Take(name, count); }
    // An object of the location that follows the cursor, kept in the saved game.
    void AddToCursor(const std::string& name) override { m_inventory.AddToCursor(name); }
    void RemoveFromCursor(const std::string& name) override { m_inventory.RemoveFromCursor(name); }

    // The hint search. With a filter name only what its click branches lead to, and only
    // records of that kind; without one everything, sorted by kind.
    void CollectHints(std::vector<HintRecord>& records, const std::string& filter, int kind) {
        m_hints.Collect(records, filter, kind);
    }
    // What the current command leads to (the search inside a zoom location).
    void GetHints(std::vector<HintRecord>& records) { m_hints.CollectFromCurrentCommand(records); }
    // Points the hint markers at the next useful action. False when this zoom location has
    // nothing left and no close button: it hides itself.
    bool GiveHint() override { return m_hints.Give(); }
    // GiveHint on the current location (the hint button).
    static bool GiveCurrentHint() { return cGameFlow::Instance().GiveCurrentHint(); }

    // cLocationContext, for the parts; cPlayedLocation, for the game flow.
    bool IsWorking() const override { return GetState() == kWorking; }
    bool IsPlayedLocationWorking() const override;
    cLocationSearch& GetSearch() override { return m_search; }

    // cScenarioHost.
    const std::string& GetLocationName() const override { return GetName(); }
    cSceneObject* FindObject(const std::string& path) override { return FindObject(path, nullptr); }
    const std::vector<cSceneObject*>& GetClickableObjects() const override {
        return m_objects.GetClickable();
    }
    cScenarioCommand* GetCurrentStateRoot() override { return m_script.GetStateRoot(); }
    cScenarioCommand* GetCurrentCommand() const override { return m_script.GetCommand(); }
    void SetCurrentCommand(cScenarioCommand* command) override { m_script.SetCommand(command); }
    void ClearWaitSet() override { GetWaitSet().Clear(); }
    bool IsWaitSetBusy() override { return GetWaitSet().IsBusy(); }
    const std::string& GetClickedName() const override { return m_script.GetClicked(); }
    bool IsLensActive() const override { return m_input.IsLensActive(); }
    std::string GetCursorItemName() const override;
    void SetClickConsumed() override { m_script.ConsumeClick(); }
    bool IsLeftButtonPressed() const override { return m_input.IsPressed(); }
    double GetTime() const override;
    bool HasItem(const std::string& name, int count) override;
    void RequestLocationChange(const std::string& name) override;
    cSceneObject* GetChildLocation(const std::string& name) override { return GetZoom(name); }
    void OpenZoom(cSceneObject* zoom) override { m_zooms.Open(zoom); }
    void CloseZoom() override { m_zooms.Close(); }
    void CollectZoomHints(cSceneObject* zoom, std::vector<HintRecord>& records) override;
    cSceneObject* CreateMinigame(const std::string& key) override {
        return m_windows.CreateMinigame(key);
    }
    void OpenMinigame(cSceneObject* game, const std::string& arg) override {
        m_windows.OpenMinigame(game, arg);
    }
    bool IsMinigameOpen(cSceneObject* game) override {
        return cLocationWindows::IsMinigameOpen(game);
    }
    std::string TakeMinigameResult(cSceneObject* game) override {
        return m_windows.TakeMinigameResult(game);
    }

    // cScenarioHost, for the item, dialogue, sound and game-flow commands
    // (location_commands.cpp).
    cSceneObject& GetLocationObject() override { return *this; }
    void AddWaitClip(const std::string& name) override { GetWaitSet().AddName(name); }
    void AddAim(const std::string& name, int arg) override;
    void SolveAim(const std::string& name) override;
    void TakeItems(const std::string& name, int count) override { TakeObject(name, count); }
    void RemoveItems(const std::string& name, int count) override;
    void AddExtraModel(const std::string& name) override { m_inventory.KeepModel(name); }
    void CombineItems(const std::vector<std::pair<std::string, std::string>>& parts) override;
    void RedirectDialog(const std::string& from, const std::string& to) override;
    void StartDialog(const std::string& dialog) override;
    bool IsDialogBusy() override;
    void PlayMusic(const std::string& name) override { m_sounds.PlayMusic(name); }
    void PreloadSound(const std::string& name) override { m_sounds.PreloadSound(name); }
    void PlaySound(const std::string& name) override { m_sounds.PlaySound(name, GetWaitSet()); }
    void PlaySoundLoop(const std::string& name) override { m_sounds.PlaySoundLoop(name); }
    void StopSound(const std::string& name) override { m_sounds.StopSound(name); }
    void SetAmbientOn(bool on) override { m_sounds.SetAmbientOn(on); }
    void ShowGamePanel() override;
    void HideGamePanel() override;
    void ReturnToMainMenu() override { ReturnToMainMenu(false); }
    void FillHint() override;
    void RequestRestart() override;
    cSceneObject* FindPanelObject(const std::string& path) override;
    void CreateListPage(const std::string& name) override;
    void RemoveListPage(const std::string& name) override;
    cSceneObject* GetComicsForm(const std::string& name) override {
        return m_windows.GetComicsForm(name);
    }
    cSceneObject* GetMovieForm(const std::string& name) override {
        return m_windows.GetMovieForm(name);
    }
    cSceneObject* ShowComics(const std::string& name) override {
        return m_windows.ShowComics(name);
    }
    cSceneObject* ShowMovie(const std::string& name) override { return m_windows.ShowMovie(name); }
    cSceneObject* OpenDiaryMap(const std::string& complete) override {
        return m_windows.OpenDiaryMap(complete);
    }
    bool IsWindowOpened(cSceneObject* window) override {
        return cLocationWindows::IsWindowOpened(window);
    }
    void ShowHelp(const std::string& arrowKey, const std::string& helpId, cSceneObject* target,
                  cSceneObject* secondTarget) override;
    bool IsHelpShown() override;
    void SetSearchNeeded(int count) override;
    void SwitchIspyMode(const std::string& listName, bool on) override;
    void BeginIspySearch() override { StartIspySearch(); }
    bool IsIspySearchBusy() override;
    bool IsIspyListClosing() override;
    bool TakeOnshowPending() override;

    // Leaves the game for the main menu: every sound stops, the current location hides
    // (at once unless `turnPage`) and the main menu comes up through the shower set here.
    static void ReturnToMainMenu(bool turnPage) {
        cGameFlow::Instance().ReturnToMainMenu(turnPage);
    }
    static void SetMainMenuShower(std::function<void()> shower) {
        cGameFlow::Instance().SetMainMenuShower(std::move(shower));
    }
    // Stops every sound and hides the current location.
    static void StopSoundsAndHide() { cGameFlow::Instance().StopSoundsAndHide(); }

private:
    // Construction. What both public constructors do: the parts made and the scene built,
    // nothing activated.
    struct Unactivated {};
    cLocationForm(const std::string& name, cLocationForm* parent, Unactivated);
    void Build();
    void OnCloseClicked(cSceneObject* sender);

    bool IsTopLevel() const { return m_ownerLocation == nullptr; }
    bool RestoreScript(cGameProgress& progress);
    bool HasObjectRecords(const cGameProgress& progress) const;
    void ApplyObjectRecords(cGameProgress& progress);
    void ResetCurrentGame();
    void ForgetDialogueChanges();
    static void ShowManagers() { cGameFlow::Instance().ShowManagers(); }
    static void HideManagers() { cGameFlow::Instance().HideManagers(); }
    // A zoom location as the form it is (MakeZoom makes only forms).
    static cLocationForm& Form(cLocationContext* zoom) {
        return static_cast<cLocationForm&>(*zoom);
    }

    // The frame (location_frame.cpp).
    bool UpdateClosing(float dt);

    // The faders come before the script, whose wait set follows them.
    cLocationFaders m_faders;
    cLocationScript m_script;
    cLocationObjects m_objects;
    cLocationSounds m_sounds;
    cLocationSearch m_search;
    cLocationHints m_hints;
    cLocationCheats m_cheats;
    cLocationInput m_input;
    cLocationWindows m_windows;
    cLocationZooms m_zooms;
    cLocationInventory m_inventory;
    std::map<std::string, cCharacterSet*> m_characterSets;
    float m_zoomFadeTimer = 0.0f;
    bool m_closed = false;
    bool m_firstUpdateDone = false;
    bool m_onshowPending = false;
    cLocationForm* m_ownerLocation;
};

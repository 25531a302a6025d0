// What a location script reaches of the location that runs it. The location form implements
// this; the script commands and their evaluation go through nothing else, so the language
// works (and is tested) without a real location, and the process-wide game values stay with
// the location form. Every call comes from the thread that reads or steps the script.
#pragma once

#include <string>
#include <utility>
#include <vector>

class cSceneObject;
class cScenarioCommand;
struct HintRecord;

class cScenarioHost {
public:
    virtual ~cScenarioHost() = default;

    // The location's name, for messages.
    virtual const std::string& GetLocationName() const = 0;
    // The location itself: its enabled flag and its clip controllers, which play a clip on
    // every object of the location that has one of that name.
    virtual cSceneObject& GetLocationObject() = 0;

    // Objects.
    // The object at a dotted path of direct-child names below the location (a first segment
    // "parent" stands for the location's parent), or null when a segment is missing.
    virtual cSceneObject* FindObject(const std::string& path) = 0;
    // The location's clickable objects (direct children that are neither i-spy nor "ignore").
    virtual const std::vector<cSceneObject*>& GetClickableObjects() const = 0;

    // Evaluation.
    // The root of the current state, or null when no state is selected.
    virtual cScenarioCommand* GetCurrentStateRoot() = 0;
    // The command the location steps next (the waiting one, or the current state's root).
    virtual cScenarioCommand* GetCurrentCommand() const = 0;
    // Makes the command the one the location steps next (used when a saved tree is restored).
    virtual void SetCurrentCommand(cScenarioCommand* command) = 0;
    // Selects the named state as the current one; an undeclared name is logged and leaves none.
    virtual void SetState(const std::string& name) = 0;
    // The root of the named state; null (logged) for an undeclared name.
    virtual cScenarioCommand* FindState(const std::string& name) = 0;

    // Waiting and fading.
    // Empties the wait set (faders, clip names and the sound the script waits for).
    virtual void ClearWaitSet() = 0;
    // True while anything in the wait set still runs (flying items included).
    virtual bool IsWaitSetBusy() = 0;
    // Starts fading the object in (direction 1) or out (0) and adds the fade to the wait set.
    virtual void StartFade(cSceneObject* object, int direction) = 0;
    // Adds a clip name to the wait set: busy while the location plays it.
    virtual void AddWaitClip(const std::string& name) = 0;

    // Clicks, cursor and input.
    // The name of the object the player clicked this frame; empty when none.
    virtual const std::string& GetClickedName() const = 0;
    // True while the hovered object opens a zoom (the lens cursor).
    virtual bool IsLensActive() const = 0;
    // The name of the inventory item on the cursor; empty when the cursor holds none.
    virtual std::string GetCursorItemName() const = 0;
    // The script took this frame's click: no wrong-item remark follows it.
    virtual void SetClickConsumed() = 0;
    // True when the left mouse button went down this frame (not held from the last one).
    virtual bool IsLeftButtonPressed() const = 0;
    // The application's clock in seconds.
    virtual double GetTime() const = 0;

    // Inventory: the player holds at least count of the item (0: the item has a cell).
    virtual bool HasItem(const std::string& name, int count) = 0;

    // Change of location: sets the next-location name and the quick-switch flag; the change
    // itself happens in the location's update.
    virtual void RequestLocationChange(const std::string& name) = 0;

    // Zoom locations.
    // The zoom location of that name, created (as this location's child) on first use; null
    // when it cannot be made.
    virtual cSceneObject* GetChildLocation(const std::string& name) = 0;
    // Shows the zoom location (one GetChildLocation returned) over this location.
    virtual void OpenZoom(cSceneObject* zoom) = 0;
    // Hides the open zoom; with none open, hides this location when it is itself a zoom.
    virtual void CloseZoom() = 0;
    // Adds what the player could do in the zoom location (one GetChildLocation returned).
    virtual void CollectZoomHints(cSceneObject* zoom, std::vector<HintRecord>& records) = 0;

    // Minigames.
    // Creates the minigame of that key as this location's child, hidden; null when the key
    // makes no game.
    virtual cSceneObject* CreateMinigame(const std::string& key) = 0;
    // Opens a game CreateMinigame made: clears the panel tooltip, puts it in front at
    // (0, 0, -500), shows it, asks for the code phrase when arg is not empty, and draws it in
    // place of a zoom location when it has a "border".
    virtual void OpenMinigame(cSceneObject* game, const std::string& arg) = 0;
    // True while the game is open (shown).
    virtual bool IsMinigameOpen(cSceneObject* game) = 0;
    // After the game has closed: stops drawing it in place of the location and returns its
    // result ("win" after a win or a skip, empty after closing it).
    virtual std::string TakeMinigameResult(cSceneObject* game) = 0;

    // Items and objectives.
    // Adds the objective (its text from the location's texts of the aims) to the panel.
    virtual void AddAim(const std::string& name, int arg) = 0;
    virtual void SolveAim(const std::string& name) = 0;
    // Gives the player count of the item, flying from the fly-start object.
    virtual void TakeItems(const std::string& name, int count) = 0;
    virtual void RemoveItems(const std::string& name, int count) = 0;
    // Keeps the item's model loaded while the location lives (the script names the item).
    virtual void AddExtraModel(const std::string& name) = 0;
    // Merges the held items named by the values into the item the first value names ("rope"
    // or "rope#2" for two); nothing when the player holds none of them.
    virtual void CombineItems(const std::vector<std::pair<std::string, std::string>>& parts) = 0;
    // The object the next given items fly from; empty: the default place.
    virtual void SetFlyStartName(const std::string& name) = 0;
    // Objects of the location (dotted paths) that follow the cursor, kept in the saved game;
    // removing the empty path detaches them all.
    virtual void AddToCursor(const std::string& path) = 0;
    virtual void RemoveFromCursor(const std::string& path) = 0;

    // Dialogues.
    // Later requests for dialog `from` play `to`.
    virtual void RedirectDialog(const std::string& from, const std::string& to) = 0;
    // Starts that dialog of the location's dialog group and clears the panel tooltip.
    virtual void StartDialog(const std::string& dialog) = 0;
    virtual bool IsDialogBusy() = 0;

    // Sound. A name without a sound resource is reported and leaves nothing to play.
    // Plays the music and makes it the progress's current music; an empty name fades out.
    virtual void PlayMusic(const std::string& name) = 0;
    // Keeps the music loaded for the rest of the run.
    virtual void PreloadSound(const std::string& name) = 0;
    // Plays the sound once; the wait set is cleared and then waits for it.
    virtual void PlaySound(const std::string& name) = 0;
    // Plays the sound looped and keeps it among the progress's looping sounds.
    virtual void PlaySoundLoop(const std::string& name) = 0;
    // Stops every instance of the sound and takes it off the looping sounds.
    virtual void StopSound(const std::string& name) = 0;
    // The mean pause between two ambient sounds, and the ambient sounds with their weights.
    virtual void SetAmbientInterval(float seconds) = 0;
    virtual void AddAmbientSound(const std::string& name, float weight) = 0;
    virtual void SetAmbientOn(bool on) = 0;

    // The game panel, the main menu and the progress's flags.
    // Shows the panel when it is hidden; hides it when it is up.
    virtual void ShowGamePanel() = 0;
    virtual void HideGamePanel() = 0;
    // Hides the location at once and shows the main menu.
    virtual void ReturnToMainMenu() = 0;
    // Charges the hint button fully.
    virtual void FillHint() = 0;
    virtual void RequestRestart() = 0;
    // The object at a slash path below the game panel, or null.
    virtual cSceneObject* FindPanelObject(const std::string& path) = 0;
    virtual void CreateListPage(const std::string& name) = 0;
    virtual void RemoveListPage(const std::string& name) = 0;

    // Comics, movies and the diary map: windows that report whether they are still open.
    // The comics window of that name, made (hidden) on first use; null when none can be.
    virtual cSceneObject* GetComicsForm(const std::string& name) = 0;
    virtual cSceneObject* GetMovieForm(const std::string& name) = 0;
    // Shows the window GetComicsForm or GetMovieForm made and returns it.
    virtual cSceneObject* ShowComics(const std::string& name) = 0;
    virtual cSceneObject* ShowMovie(const std::string& name) = 0;
    // Stops the sounds, hides the location and shows the diary map recording the completed
    // location `complete` (its one-based number); the profile is saved. Null without a map.
    virtual cSceneObject* OpenDiaryMap(const std::string& complete) = 0;
    virtual bool IsWindowOpened(cSceneObject* window) = 0;

    // Help arrows.
    virtual void ShowHelp(const std::string& arrowKey, const std::string& helpId,
                          cSceneObject* target, cSceneObject* secondTarget) = 0;
    virtual bool IsHelpShown() = 0;

    // The hidden-object search.
    virtual void AddIspyGroup(const std::string& name) = 0;
    virtual void PickIspyGroups(int count) = 0;
    // The number of finds the current location's search needs.
    virtual void SetSearchNeeded(int count) = 0;
    // Switches the panel's item list on (with the list of that name) or off, animated.
    virtual void SwitchIspyMode(const std::string& listName, bool on) = 0;
    virtual void BeginIspySearch() = 0;
    // True while a search runs or found items still fly to the panel.
    virtual bool IsIspySearchBusy() = 0;
    // True while the panel closes its item list.
    virtual bool IsIspyListClosing() = 0;
    virtual void EnableIspyHelp() = 0;

    // True once after each time the location was shown: the call clears it.
    virtual bool TakeOnshowPending() = 0;
};

// What a location script reaches of the location that runs it. The location form implements
// this; the script commands and their evaluation go through nothing else, so the language
// works (and is tested) without a real location, and the process-wide game values stay with
// the location form. Every call comes from the thread that reads or steps the script.
#pragma once

#include <string>
#include <vector>

class cSceneObject;
class cScenarioCommand;

class cScenarioHost {
public:
    virtual ~cScenarioHost() = default;

    // The location's name, for messages.
    virtual const std::string& GetLocationName() const = 0;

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

    // Waiting and fading.
    // Empties the wait set (faders, clip names and the sound the script waits for).
    virtual void ClearWaitSet() = 0;
    // True while anything in the wait set still runs (flying items included).
    virtual bool IsWaitSetBusy() = 0;
    // Starts fading the object in (direction 1) or out (0) and adds the fade to the wait set.
    virtual void StartFade(cSceneObject* object, int direction) = 0;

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
};

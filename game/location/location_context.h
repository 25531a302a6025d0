// What the parts of a location (its objects, script, search, hints, cheat keys, zooms, windows,
// inventory and input) need of the location they belong to, and no more: its scene object, its
// name and place in the game, the window operations a part starts, and the answers of the
// dialogues and help arrows a part waits for. The location form implements it (and, for the
// game flow, the played location); a part's tests give it a stand-in. Main thread only.
#pragma once

#include <string>

class cSceneObject;

class cLocationContext {
public:
    // The location's own scene object: its direct children are the location's objects, and
    // what a part makes for the location (windows, minigames, zooms) is made below it.
    virtual cSceneObject& GetLocationObject() = 0;
    virtual const std::string& GetLocationName() const = 0;
    // A dotted path of direct-child names from the location (see cLocationObjects::Find).
    virtual cSceneObject* FindObject(const std::string& path) = 0;

    // This is the top-level location being played.
    virtual bool IsCurrent() const = 0;
    virtual bool IsZoom() const = 0;
    // The window works (neither appears, disappears nor is closed).
    virtual bool IsWorking() const = 0;
    // The top-level location being played works; a zoom location's script steps only then.
    virtual bool IsPlayedLocationWorking() const = 0;
    // The zoom location open over this one, or null; the location a zoom lies in, or null.
    virtual cLocationContext* GetOpenZoom() const = 0;
    virtual const cLocationContext* GetOwnerLocation() const = 0;
    // A zoom location of that name, made below this one.
    virtual cLocationContext* MakeZoom(const std::string& name) = 0;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Points the hint markers at the next useful action; false when a zoom location has
    // nothing left and hid itself.
    virtual bool GiveHint() = 0;
    virtual void StartFade(cSceneObject* object, int direction) = 0;
    // Ends the flights of found objects that draw from this location's objects.
    virtual void EndFlights() = 0;
    virtual void SetNextLocation(const std::string& name) = 0;

    virtual bool IsDialogBusy() = 0;
    virtual bool IsHelpShown() = 0;
    // The inventory item on the cursor, or empty.
    virtual std::string GetCursorItemName() const = 0;
    // The remark after an item was used on an object where it does nothing.
    virtual void SayWrongRemark(const std::string& object, const std::string& item) = 0;

protected:
    ~cLocationContext() = default;
};

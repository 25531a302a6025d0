// The scene objects of a location: its direct children as the scene made them (the saved
// children, whose state the progress keeps), sorted into the hidden objects of the search,
// the clickable objects and decor ("ignore"); the background and its "just_close" flag; the
// objects found by dotted path and their localized texts. One per location, which owns it;
// main thread only.
#pragma once

#include <string>
#include <vector>

#include "core/types.h"

class cGameProgress;
class cLocationContext;
class cLocationSearch;
class cSceneObject;
struct ObjectState;

class cLocationObjects {
public:
    // The location outlives the objects.
    explicit cLocationObjects(cLocationContext& location) : m_location(location) {}

    // Sorts the location's direct children: hidden objects go to the search's catalogue
    // (disabled, visible), the clickable ones are hidden unless they have a "tooltip".
    void Sort(cLocationSearch& search);
    // A dotted path of direct-child names from start (null: the location); a first segment
    // "parent" stands for the location's parent object.
    cSceneObject* Find(const std::string& path, cSceneObject* start) const;
    // The localized text of the object ("default", the location's name, the object's name).
    WString GetText(const std::string& name) const;
    // Puts the clickable objects back as the scene made them, opaque.
    void ResetClickable();
    // The front-most enabled, visible clickable object under the cursor, or null.
    cSceneObject* PickClickable() const;

    // The saved children's records in the progress: whether they all fit, and applying them.
    bool HasRecords(const cGameProgress& progress) const;
    void ApplyRecords(cGameProgress& progress);
    void Capture(ObjectState& root) const;

    const std::vector<cSceneObject*>& GetSaved() const { return m_saved; }
    const std::vector<cSceneObject*>& GetClickable() const { return m_clickable; }
    cSceneObject* GetBackground() const { return m_background; }
    // A zoom whose background says so closes on any press.
    bool IsJustClose() const { return m_justClose; }

private:
    cLocationContext& m_location;
    std::vector<cSceneObject*> m_saved;
    std::vector<cSceneObject*> m_clickable;
    cSceneObject* m_background = nullptr;
    bool m_justClose = false;
};

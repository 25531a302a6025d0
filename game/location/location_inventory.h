// The items a location gives the player and the objects of the location that follow the
// cursor, both kept in the progress: given items fly to the panel's row from the object last
// clicked (or named by the script), and a restored location gives the saved row and cursor
// objects back to the panel. One per location, which owns it; main thread only.
#pragma once

#include <string>

class cLocationContext;
class cLocationScript;
class cSceneObject;

class cLocationInventory {
public:
    // Both outlive the inventory.
    cLocationInventory(cLocationContext& location, const cLocationScript& script)
        : m_location(location), m_script(script) {}

    // Takes that many of the item into the inventory, flying from the fly-start object when
    // the location has one.
    void Take(const std::string& name, int count);
    // Rebuilds the panel's row and cursor objects from the progress.
    void GiveBack();
    // An object of the location (dotted path) follows the cursor; removing the empty path
    // detaches them all.
    void AddToCursor(const std::string& path);
    void RemoveFromCursor(const std::string& path);

private:
    std::string CursorPath(const cSceneObject& object, const std::string& named) const;

    cLocationContext& m_location;
    const cLocationScript& m_script;
};

// The items a location gives the player and the objects of the location that follow the
// cursor, both kept in the progress: given items fly to the panel's row from the object last
// clicked (or named by the script), and a restored location gives the saved row and cursor
// objects back to the panel. The models of the items its script names stay loaded while the
// location lives. One per location, which owns it; the models are kept while the script is
// read (on the loader's thread for a top-level location, before it is attached), everything
// else runs on the main thread.
#pragma once

#include <map>
#include <string>

#include "graphics/model/model_holder.h"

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
    // The item's model stays loaded, one hold per item: a cell that takes the item, or takes
    // it again, finds its model at once. An unknown model (logged) is not held.
    void KeepModel(const std::string& item);

private:
    std::string CursorPath(const cSceneObject& object, const std::string& named) const;

    cLocationContext& m_location;
    const cLocationScript& m_script;
    std::map<std::string, ModelHolder> m_keptModels;
};

// The hidden-object search of a location: the catalogue of its hidden objects grouped by
// display text, the search list of the groups to find, the count of finds the search needs
// and has, and the help that points a player who finds nothing at the panel's hint. The
// panel shows the item list in place of the inventory; each click takes the front-most listed
// object under the cursor, which flies to its list line and fades out, and the search ends
// when enough groups are complete. One per location, which owns it; main thread only.
#pragma once

#include <list>
#include <string>
#include <vector>

#include "core/resources/resource_handle.h"
#include "core/types.h"
#include "sound/sound_resource.h"

class cGameProgress;
class cLocationContext;
class cLocationObjects;
class cSceneObject;

// The hidden objects that share one display text: finding any of them counts for the text.
struct IspyGroup {
    WString text;
    std::list<cSceneObject*> objects;
};

class cLocationSearch {
public:
    // Both outlive the search; the objects give the display texts.
    cLocationSearch(cLocationContext& location, const cLocationObjects& objects);

    // Switches the panel's item list on (the list of that name) or off; `instant` skips the
    // panel's motion. current is the search of the current location, or null.
    static void SwitchMode(cLocationSearch* current, const std::string& listName, bool on,
                           bool instant);

    // Adds the object to the catalogue group of its text.
    void AddToCatalogue(cSceneObject* object, const WString& text);
    // Puts the catalogue's objects back as the scene made them: disabled, visible, opaque.
    void ResetCatalogue();
    // Adds the group of the visible direct child of that name to the search list.
    void AddGroup(const std::string& name);
    // Adds count random catalogue groups not yet listed to the search list.
    void PickGroups(int count);
    void ClearList() { m_searchList.clear(); }
    void SetNeeded(int count) { m_neededCount = count; }
    void EnableHelp() { m_helpEnabled = true; }

    // Starts the search when none runs and something is listed; the first search of a game
    // shows its help once.
    void Start();
    // Takes the front-most listed object under the cursor when the button went down.
    // True when the press took a searched object.
    bool Pick(bool pressed);
    void UpdateHelp(float dt);
    // Ends the search once enough groups are complete and the list is still.
    void UpdateEnd();
    void End();

    // What the progress keeps of the search of the current location.
    void Save(cGameProgress& progress) const;
    void RestoreCounts(const cGameProgress& progress);

    // A find took the press a help handed on (its first pass); forgotten at each new pass.
    bool HasPickedHandedPress() const { return m_pickedHandedPress; }
    void ForgetHandedPress() { m_pickedHandedPress = false; }

    const std::vector<IspyGroup>& GetCatalogue() const { return m_catalogue; }
    const std::vector<IspyGroup>& GetList() const { return m_searchList; }
    int GetNeededCount() const { return m_neededCount; }
    int GetFoundCount() const { return m_foundCount; }

private:
    void CountListPictures(cSceneObject& page);

    cLocationContext& m_location;
    const cLocationObjects& m_objects;
    std::vector<IspyGroup> m_catalogue;
    std::vector<IspyGroup> m_searchList;
    ResourceHandle<cSoundResource> m_foundSound;
    int m_neededCount = 0;
    int m_foundCount = 0;
    float m_helpTimer = 0.0f;
    bool m_helpEnabled = false;
    bool m_pickedHandedPress = false;
};

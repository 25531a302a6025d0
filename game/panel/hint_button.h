// The game panel's hint button with its charge and the two markers a hint shows. The charge is
// the current progress's (so that it is saved with the player's game): it fills while the
// panel updates, the button's "hint" clips show how far, and the panel's object plays "hint"
// again when a hint has spent it and "glow" when it is full. The button takes clicks only
// while the charge is full and the hint is enabled (a puzzle disables it). A hint's first
// marker points at a place, the second at the inventory cell of the item to use. It uses the
// panel's object, the button, the markers "hint_fx" and "hint_fx_2" and the inventory. Main
// thread only.
#pragma once

#include <string>

#include "core/resources/resource_handle.h"
#include "graphics/math/vec3.h"
#include "sound/sound_resource.h"

class cPanelInventory;
class cSceneObject;

class cHintButton {
public:
    // clipOwner plays the charge's clips; any of button, marker and itemMarker may be null.
    cHintButton(cSceneObject& clipOwner, cSceneObject* button, cSceneObject* marker,
                cSceneObject* itemMarker, const cPanelInventory& inventory);

    // Disabled while a puzzle is open, which also takes the markers off the screen.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_enabled; }
    // The pick ray meets the button's triangles: the click is the button's.
    bool IsHit() const;
    // The pick ray meets the button's box: the hint stays reachable round a round button.
    bool IsCursorOver() const;

    // Marks the point, and the cell of the item when one is named.
    void ShowAt(const Vec3& point, const std::string& itemName);
    // The markers go off screen: all of them, or only those whose clips have ended.
    void ParkMarkers(bool finishedOnly);
    // Every frame: markers that are done go, and the charge grows and shows.
    void Update(float dt);
    // The panel shows again: a full charge glows.
    void OnShown();

    cSceneObject* GetButton() const { return m_button; }

private:
    void UpdateCharge(float dt);
    // A marker shows while its clip plays; its last frame stays drawn otherwise.
    void HideSpentMarkers();

    cSceneObject& m_clipOwner;
    cSceneObject* m_button;
    cSceneObject* m_markers[2];
    const cPanelInventory& m_inventory;
    ResourceHandle<cSoundResource> m_hintSound;
    ResourceHandle<cSoundResource> m_fullSound;
    bool m_enabled = false;
};

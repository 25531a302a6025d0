// The named properties of one scene object and its three state flags. The flags are plain:
// code that shows a hidden object sets skip-draw-once first, so the object is drawn only after
// its next update has brought its pose and animations up to date.
#pragma once

#include <memory>

#include "core/properties/property_map.h"

class cSceneObject;

class cObjectProperties {
public:
    explicit cObjectProperties(cSceneObject* owner) : m_owner(owner) {}

    cSceneObject* GetOwner() const { return m_owner; }
    // Made at the first use: many objects have no property at all.
    PropertyMap& GetMap() {
        if (!m_map) m_map = std::make_unique<PropertyMap>();
        return *m_map;
    }

    bool IsEnabled() const { return m_enabled; }
    // Only the flag; cSceneObject::SetEnabled also tells the object.
    void StoreEnabled(bool enabled) { m_enabled = enabled; }

    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }

    bool IsSkipDrawOnce() const { return m_skipDrawOnce; }
    void SetSkipDrawOnce(bool skip) { m_skipDrawOnce = skip; }

private:
    // The flags first: the frame's walks read them, the map is read far less often and kept
    // apart, so that the object's per-frame data stays together.
    bool m_enabled = true;
    bool m_visible = true;
    bool m_skipDrawOnce = false;
    std::unique_ptr<PropertyMap> m_map;
    cSceneObject* m_owner;
};

// The zoom locations of a location: further locations below it, made on first use and shown
// over it while the player looks at a detail, at most one open at a time. One per location,
// which owns it (the zooms are the location's scene children); main thread only.
#pragma once

#include <string>
#include <vector>

class cLocationContext;
class cSceneObject;

class cLocationZooms {
public:
    // The location outlives the zooms.
    explicit cLocationZooms(cLocationContext& location) : m_location(location) {}

    // The zoom of that name, made below the location on first use; null (logged) for the name
    // of the location or of a location it lies in, whose script would make it again without
    // end.
    cLocationContext* Get(const std::string& name);
    // Shows the zoom (one Get returned) and makes it the open one.
    void Open(cSceneObject* zoom);
    // Hides the open zoom; with none open, hides the location when it is not the current one.
    void Close();
    // Forgets the open zoom once it has hidden itself.
    void ForgetHidden();
    // Hides the open zoom at once, for a reset.
    void HideOpenAtOnce();

    cLocationContext* GetOpen() const { return m_open; }
    const std::vector<cLocationContext*>& GetAll() const { return m_zooms; }

private:
    cLocationContext& m_location;
    std::vector<cLocationContext*> m_zooms;
    cLocationContext* m_open = nullptr;
};

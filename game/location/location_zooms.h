// The zoom locations of a location: further location forms below it, made on first use and
// shown over it while the player looks at a detail, at most one open at a time. One per
// location form, which owns it (the zoom forms are its scene children); main thread only.
#pragma once

#include <string>
#include <vector>

class cLocationForm;
class cSceneObject;

class cLocationZooms {
public:
    // The form outlives the zooms.
    explicit cLocationZooms(cLocationForm& form) : m_form(form) {}

    // The zoom of that name, made below the form on first use; null (logged) for the name of
    // the form or of a location it lies in, whose script would make it again without end.
    cLocationForm* Get(const std::string& name);
    // Shows the zoom (one Get returned) and makes it the open one.
    void Open(cSceneObject* zoom);
    // Hides the open zoom; with none open, hides the form when it is not the current location.
    void Close();
    // Forgets the open zoom once it has hidden itself.
    void ForgetHidden();
    // Hides the open zoom at once, for a reset.
    void HideOpenAtOnce();

    cLocationForm* GetOpen() const { return m_open; }
    const std::vector<cLocationForm*>& GetAll() const { return m_zooms; }

private:
    cLocationForm& m_form;
    std::vector<cLocationForm*> m_zooms;
    cLocationForm* m_open = nullptr;
};

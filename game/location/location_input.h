// The input of a location: the press of the left button, which picks a hidden object during
// a search and a clickable object otherwise (its tooltip, the click and the fly start the
// script reads; during a search its tooltip and a line that the search comes first), closes a zoom
// location when it falls outside its background, and the lens cursor over objects that open a zoom.
// One per location, which owns it; main thread only.
#pragma once

#include "core/resources/resource_handle.h"
#include "sound/sound_resource.h"

class cLocationCheats;
class cLocationContext;
class cLocationHints;
class cLocationObjects;
class cLocationScript;
class cLocationSearch;

class cLocationInput {
public:
    // All of them outlive the input; the hints tell which hovered objects open a zoom.
    cLocationInput(cLocationContext& location, cLocationScript& script,
                   const cLocationObjects& objects, cLocationSearch& search,
                   cLocationCheats& cheats, cLocationHints& hints)
        : m_location(location),
          m_script(script),
          m_objects(objects),
          m_search(search),
          m_cheats(cheats),
          m_hints(hints) {}

    // This frame's input while the location works; never takes it from the rest of the scene.
    bool Process();
    // The lens or the plain cursor, once the delay after showing has passed.
    void UpdateCursor(float dt);
    // A press outside a zoom location's background closes it; true when the frame ends here.
    bool UpdateZoomPress(bool firstUpdateDone);

    // Showing the location: the lens goes and the cursor waits a moment.
    void OnShow();
    bool IsPressed() const { return m_pressed; }
    void ForgetPress() { m_pressed = false; }
    bool IsLensActive() const { return m_lens; }

private:
    bool IsHandedPressUsed() const;
    void PickClickable();
    void AnswerBesideSearch();

    cLocationContext& m_location;
    cLocationScript& m_script;
    const cLocationObjects& m_objects;
    cLocationSearch& m_search;
    cLocationCheats& m_cheats;
    cLocationHints& m_hints;
    bool m_pressed = false;
    bool m_lens = false;
    float m_cursorDelay = 0.0f;
    // Loaded the first time a click beside a search is refused.
    ResourceHandle<cSoundResource> m_refusal;
};

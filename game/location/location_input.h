// The input of a location: the press of the left button, which picks a hidden object during
// a search and a clickable object otherwise (its tooltip, the click and the fly start the
// script reads), closes a zoom location when it falls outside its background, and the lens
// cursor over objects that open a zoom. One per location form, which owns it; main thread
// only.
#pragma once

class cLocationCheats;
class cLocationForm;
class cLocationObjects;
class cLocationScript;
class cLocationSearch;

class cLocationInput {
public:
    // All of them outlive the input.
    cLocationInput(cLocationForm& form, cLocationScript& script, cLocationObjects& objects,
                   cLocationSearch& search, cLocationCheats& cheats)
        : m_form(form), m_script(script), m_objects(objects), m_search(search), m_cheats(cheats) {}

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

    cLocationForm& m_form;
    cLocationScript& m_script;
    cLocationObjects& m_objects;
    cLocationSearch& m_search;
    cLocationCheats& m_cheats;
    bool m_pressed = false;
    bool m_lens = false;
    float m_cursorDelay = 0.0f;
};

// The game panel's objectives ("aims"): the line that names the newest open objective, the
// flashes when one is added or solved, and the objectives panel that lists the open ones
// when the aims button opens it. While that panel is open the game panel's window is the
// newest modal object, so that any click closes it; the aims button then waits a moment. The
// objectives themselves (state and text) are the current progress's. It uses the window, the
// objectives panel "objectives" with its five layouts, the line "text_aim", the flashes
// "marvela_get_aim" and "marvela_solve_aim", and the diary map, out of whose sight the line
// keeps. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "core/types.h"

class cGameProgress;
class cSceneObject;

class cPanelAims {
public:
    static constexpr float kGuard = 0.3f;
    static constexpr int kLines = 5;

    // Any of them may be null.
    struct Objects {
        cSceneObject* objectives = nullptr;
        cSceneObject* line = nullptr;
        cSceneObject* addFlash = nullptr;
        cSceneObject* solveFlash = nullptr;
    };

    // window plays "task" when an objective is added and is made modal while the objectives
    // panel is open.
    cPanelAims(cSceneObject& window, const Objects& objects);

    void Add(const std::string& name, const WString& text, int arg);
    void Solve(const std::string& name);
    // The line keeps out of a puzzle and of the map: hidden while a puzzle is open and while
    // the map is in sight.
    void SetLineShown(bool shown);

    // The aims button: opens the objectives panel, or closes it once it has stopped moving;
    // nothing for a moment after it closed.
    void OnButton();
    // A fresh click anywhere closes the open objectives panel once it has stopped moving.
    void OnClick();
    bool IsShown() const;
    float GetGuard() const { return m_guard; }
    cSceneObject* GetPanel() const { return m_objectives; }

    // Every frame, before the window's children update: the guard runs down, and a panel
    // the window no longer holds modal goes once it has stopped moving.
    void Update(float dt);
    // Every frame, after the children updated: the line's plate shows only behind a line.
    void UpdatePlate();
    // The game panel shows: first the line comes back, with the guard and the panel off.
    void BeforeShow();
    // Then the open objectives are added again in name order, which leaves the line on the
    // last of them.
    void AfterShow();

private:
    void UpdateLine();
    void Open();
    void Close();
    bool IsOpen() const;
    void ShowLastOpen(const cGameProgress& progress);

    cSceneObject& m_window;
    cSceneObject* m_objectives;
    std::vector<cSceneObject*> m_layouts;
    cSceneObject* m_line;
    // The line's plate, shown while the line has text.
    cSceneObject* m_plate;
    cSceneObject* m_addFlash;
    cSceneObject* m_solveFlash;
    bool m_lineShown = true;
    // The objective the line names; empty for none.
    std::string m_shownAim;
    float m_guard = 0.0f;
};

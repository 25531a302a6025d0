// What the game does as a whole rather than in one location: leaving for the main menu, showing
// the game panel over the location being played and the dialogues and help arrows in front of
// it, the hint button's hint and the switching and starting of the hidden-object search. Each
// acts on the top-level location being played, whichever that is when it is asked; the location
// form's parts, its script commands, the start-up and the panel's hooks reach it. Main thread
// only.
#pragma once

#include <functional>
#include <string>
#include <utility>

class cGameProgress;
class cPlayedLocation;

class cGameFlow {
public:
    // The top-level location being played, or null.
    using CurrentLocation = std::function<cPlayedLocation*()>;

    explicit cGameFlow(CurrentLocation current) : m_current(std::move(current)) {}
    // The game's flow, over the current location form.
    static cGameFlow& Instance();

    cPlayedLocation* GetCurrent() const { return m_current(); }

    // Leaves the game for the main menu: every sound stops, the current location hides (at
    // once unless `turnPage`) and the main menu comes up through the shower set here.
    void ReturnToMainMenu(bool turnPage);
    void SetMainMenuShower(std::function<void()> shower) { m_mainMenuShower = std::move(shower); }
    // Stops every sound and hides the current location.
    void StopSoundsAndHide();

    // The game panel as the top of the screen: shown in front of the location, or hidden.
    void ShowPanel(bool show);
    // The dialogues and the help arrows come in front of the location that is shown, or go.
    void ShowManagers();
    void HideManagers();

    // The hint button: the current location's hint; false without a location or when a zoom
    // location had nothing left.
    bool GiveCurrentHint();
    // Switches the item list of the current location's search on or off; `instant` skips the
    // panel's motion.
    void SetIspyMode(const std::string& listName, bool on, bool instant);
    void StartIspySearch();

private:
    // The clothes and the cursor's objects of the current location on the panel just shown.
    void DressPanel(cGameProgress* progress);

    CurrentLocation m_current;
    std::function<void()> m_mainMenuShower;
};

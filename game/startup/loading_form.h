// The start-up window: it puts the chain of logo windows in front of itself and, when the last
// logo starts to disappear, shows its loading bar and starts its builder thread. The thread
// builds the shared game windows (message boxes; the page window "effect" with the game panel,
// the dialog manager and the help manager; the map's page window "map_effect" with the diary
// map; the minigames' victory effect; the main menu with its options and profile windows) and
// hands them to the scene only through the scene manager's attach queue. Once the page window
// is attached and the bar has run to its end, the window disappears, shows the main menu and
// deletes itself with the logos. Its event "on_game" is handed on to the main menu,
// which fires it when the player starts a game. The menu's own part is in cMainMenuWiring.
// Threads: Run is the builder thread; everything else runs on the main thread.
#pragma once

#include <atomic>

#include "core/thread.h"
#include "game/startup/main_menu_wiring.h"
#include "scene/window.h"

class cGamePanel;
class cLogoScreen;

class cLoadingForm : public cWindow, public cThread {
public:
    // Below the scene root at once, hidden; the first logo is shown. Main thread.
    cLoadingForm();
    // Stops the builder thread and waits for it, then hands the logos to DeleteLater. Never
    // while holding the scene manager's lock when the thread may still be building.
    ~cLoadingForm() override;

    void Show() override;
    void Update(float dt) override;
    void SetState(int state) override;

    // The live loading window, or null once it has been deleted.
    static cLoadingForm* Current() { return s_current; }

    // The page window, the last tree handed over, has been attached (main thread, inside the
    // scene manager's Update).
    void OnEffectAttached(cSceneObject* object);
    // The application's close request while loading: the thread stops and the game quits.
    void OnCloseDuringLoading(bool quit);

    // The fraction of the build the thread has finished, 0..1.
    float GetProgress() const { return m_progress.load(std::memory_order_acquire); }
    bool IsDone() const { return m_done; }
    cLogoScreen* GetFirstLogo() const { return m_portalLogo ? m_portalLogo : m_publisherLogo; }
    cLogoScreen* GetDeveloperLogo() const { return m_developerLogo; }

protected:
    void Run() override;
    // After each build step, on the builder thread.
    virtual void ReportProgress(float fraction);
    // What the thread has built so far; for the thread itself, or once IsDone.
    cMainMenu* GetBuiltMainMenu() const { return m_menuWiring.GetMenu(); }

private:
    struct BuildStep {
        void (cLoadingForm::*build)();
        float progress;
    };
    static const BuildStep kBuildSteps[];

    void BuildMessageBoxes();
    void BuildPageWindow();
    void BuildGamePanel();
    void BuildDialogManager();
    void BuildDiaryMap();
    void BuildHelpManager();
    void BuildMinigameEffect();
    // The panel's buttons reach the dialogues, the map and the main menu.
    void ConnectGamePanel();
    void BuildMainMenu();
    void HandOver();
    // A stopped build deletes what it has not handed over yet.
    void DropUnhandedTrees();
    void GetLogoEnd(bool* value);
    void SetLogoEnd(bool* value);

    static inline cLoadingForm* s_current = nullptr;

    EventDelegate* m_onGame;
    cMainMenuWiring m_menuWiring;
    cWindow* m_pageWindow = nullptr;
    cWindow* m_mapPageWindow = nullptr;
    cGamePanel* m_gamePanel = nullptr;
    cLogoScreen* m_developerLogo = nullptr;
    cLogoScreen* m_publisherLogo = nullptr;
    cLogoScreen* m_portalLogo = nullptr;
    std::atomic<float> m_progress{0.0f};
    float m_barLength = 0.0f;
    float m_barTime = 0.0f;
    bool m_done = false;
    // Whether the logo in front of this window has closed; the main menu waits for it before
    // it asks for a name.
    bool m_logoEnd = true;
};

// Close request once loading is over: asks whether to quit.
void OnConfirmQuit(bool quit);
// The yes of that question.
void RequestExit(cSceneObject* sender);

// Plays the game's dialogues: one portrait window per speaker moves in, the speaking portrait
// shows its line in its cloud, a click moves to the next line, and at the end every portrait
// stops talking and moves out. Location scripts, the location window and minigames start
// dialogues by group and name and wait while IsBusy.
// Built once by the loading window's builder thread inside the page window, before that is
// attached; everything else runs on the main thread. The manager owns its portraits and its
// skip button through the scene tree.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/windows/dialog_table.h"
#include "scene/window.h"

class cDialogManager : public cWindow {
public:
    // Goes below the page window's "rt/target" (the page window itself when that is missing);
    // reads the dialogue table from the text resource "strings" and makes the portraits.
    explicit cDialogManager(cWindow* pageWindow);
    ~cDialogManager() override;

    bool ProcessInput() override;
    void Update(float dt) override;
    void Show() override;
    // Ends a running dialogue; a request that waits for the next Show stays.
    void Hide() override;

    // While the manager is hidden the request waits for the next Show (a later one replaces
    // it). A group or dialogue the table does not hold plays nothing. The dialogue stands
    // `lowered` units below the portraits' own places (over a puzzle's frame, under its bar).
    void StartDialog(const std::string& group, const std::string& dialog, float lowered = 0.0f);
    // From now on a request for dialogue `from`, in any group, plays dialogue `to`.
    void RedirectDialog(const std::string& from, const std::string& to);
    // The group (a location's name) holds a dialogue of that name (redirects are not followed).
    bool HasDialog(const std::string& group, const std::string& dialog) const;
    // The redirects of the game being played, in place of those of any game played before.
    void SetRedirects(const std::map<std::string, std::string>& redirects);
    bool IsBusy() const;
    void HideSpeakers();

    // The portrait of a speaker, null for a name no dialogue uses.
    cWindow* GetSpeaker(const std::string& name) const;
    cSceneObject* GetSkipButton() const { return m_skipButton; }

private:
    // The portraits stand `lowered` units below their own places.
    void Place(float lowered);
    void OnSkip(cSceneObject* sender);
    void ReadDialogues();
    void ShowNextLine();
    // One step of the end sequence; true once every portrait has finished.
    bool StepEndSequence();
    // Portraits that have moved out are hidden, so that nothing of them stays in the scene.
    void HideLeftPortraits();

    std::string m_pendingGroup;
    std::string m_pendingDialog;
    float m_pendingLowered = 0.0f;
    DialogTable m_dialogs;
    std::map<std::string, cWindow*> m_speakers;
    std::map<std::string, std::string> m_redirects;
    std::vector<DialogLine> m_lineQueue;
    std::vector<cWindow*> m_activeSpeakers;
    // Portraits playing "move_out" after their dialogue ended, hidden once it has played.
    std::vector<cWindow*> m_leavingSpeakers;
    cWindow* m_currentSpeaker = nullptr;
    cSceneObject* m_skipButton = nullptr;
    bool m_advanceRequested = false;
    bool m_waitingForEntrances = false;
    // Clicks count only while it is below 0: a line stays at least this long.
    float m_lineTimer = 0.0f;
};

// Set by the constructor; null until the manager exists.
extern cDialogManager* g_dialogManager;

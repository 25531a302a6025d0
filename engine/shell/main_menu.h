// The title screen: start a game, choose the player, open the options, see the credits or
// quit; a welcome line with the player's name; the menu music; and a hidden console in which
// the code word (the configuration's "cheat_code") switches on the cheat mode. It is drawn into
// the page-turn background's render target and asks for a player name whenever it is shown
// without a current profile. Built on the loading window's builder thread; everything else
// runs on the main thread.
#pragma once

#include <string>

#include "core/resources/resource_handle.h"
#include "core/types.h"
#include "scene/modal_window.h"
#include "sound/sound_resource.h"

class cOptionsMenu;
class cProfileMenu;

class cMainMenu : public cModalWindow {
public:
    // The code word when the configuration names none.
    static constexpr const char* kDefaultCheatCode = "marigold";

    // An empty background scene draws the menu straight below the scene root.
    explicit cMainMenu(const std::string& backgroundScene);

    // which: "options", "profile" or empty for both.
    void SetSubWindowShowSound(const std::string& which, const std::string& sound);
    void SetMenuMusic(const std::string& track) { m_menuMusic.Load(track); }
    void SetStartSound(const std::string& sound) { m_startSound.Load(sound); }

    void Update(float dt) override;
    bool IsDisappearDone(float dt) override;
    void StoreState(int state) override;
    void Show() override;
    void Hide() override;

    void OnStartClicked(cSceneObject* sender);
    void OnProfileSelectClicked(cSceneObject* sender);
    void OnOptionsClicked(cSceneObject* sender);
    void OnQuitClicked(cSceneObject* sender);
    void OnHighScoreClicked(cSceneObject* sender);
    void OnHelpClicked(cSceneObject* sender);
    void OnConsoleEnter(cSceneObject* console);
    void AskForName(cSceneObject* sender);
    void OnNameAccepted(cSceneObject* sender);
    void OnNameCancelled(cSceneObject* sender);

    cOptionsMenu* GetOptionsMenu() const { return m_options; }
    cProfileMenu* GetProfileMenu() const { return m_profileMenu; }
    cSceneObject* GetConsole() const { return m_console; }
    cSceneObject* GetBackground() const { return m_background; }

private:
    void BuildBackground(const std::string& sceneName);
    void CreateConsole();
    void ConnectButtons();
    void Fire(EventDelegate* slot);
    void ToggleConsole();
    void RefreshWelcome();
    // The menu and the background it is drawn into.
    cSceneObject& ClipOwner() { return m_background ? *m_background : *this; }

    EventDelegate* m_onGame;
    EventDelegate* m_onOptions;
    EventDelegate* m_onHighScore;
    EventDelegate* m_onHelp;
    cOptionsMenu* m_options = nullptr;
    cProfileMenu* m_profileMenu = nullptr;
    cSceneObject* m_console = nullptr;
    // What the console key typed itself (nothing on a layout where it types no character),
    // put first in the console when it opened.
    WString m_consoleKeyText;
    cSceneObject* m_background = nullptr;
    WString m_shownName;
    WString m_welcomePrefix;
    WString m_welcomeSuffix;
    bool m_startPending = false;
    bool m_logoEnd = true;
    bool m_namePromptPending = false;
    ResourceHandle<cSoundResource> m_menuMusic;
    ResourceHandle<cSoundResource> m_startSound;
};

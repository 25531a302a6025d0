// The game object the main loop drives: each frame it updates the input, the scene, the cursor
// and the sound, and draws the scene, the cursor and, when it is switched on in cheat mode, the
// debug overlay. Building it reads the game configuration (texts, fonts, cursors), starts the
// menu music and names the window. Main thread.
#pragma once

#include <functional>

#include "core/app/game_base.h"
#include "core/resources/resource_handle.h"
#include "graphics/debug_manager.h"
#include "scene/scene_object.h"
#include "sound/sound_resource.h"

class cXmlNode;

class cGameCore : public cGameBase {
public:
    // The key that shows and hides the overlay in cheat mode.
    static constexpr int kOverlayKey = 59;

    cGameCore();
    ~cGameCore() override;

    bool IsDeviceReady() override;
    // Always true: the game ends through the application's quit request.
    bool Update(float dt) override;
    // DrawFrame, then the pause that paces the main loop.
    void Render() override;
    // Draws the scene, the cursor and the overlay, and presents the frame.
    void DrawFrame();

    // Reads "game_config": its "texts", "fonts" and "cursors" sections.
    void LoadGameConfig();
    // The main menu's start of a game (bound to the loading window's "on_game").
    void OnGameStart(cSceneObject* sender);
    // How a started game hides the main menu, which the start-up builds and owns.
    void SetMainMenuHider(std::function<void()> hide) { m_hideMainMenu = std::move(hide); }

    bool IsOverlayShown() const { return m_overlayShown; }
    // Runs once a frame is drawn, before it is presented (the input script's pictures).
    void SetFrameDrawnHook(std::function<void()> hook) { m_frameDrawn = std::move(hook); }

private:
    static void LoadTexts(const cXmlNode& section);
    static void LoadFonts(const cXmlNode& section);

    cDebugManager m_debug;
    bool m_overlayShown = false;
    ResourceHandle<cSoundResource> m_music;
    std::function<void()> m_frameDrawn;
    std::function<void()> m_hideMainMenu;
};

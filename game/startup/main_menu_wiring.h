// The main menu as the loading window brings it in: built and given its sounds and hooks on the
// builder thread, queued for the scene with the loading window's other trees, published once it
// is attached, shown first after the logos, and shown again when a game is left from the panel
// or a location's script.
// Threads: Build and QueueAttach run on the builder thread; everything else on the main thread,
// and only after the hand-over.
#pragma once

#include "scene/scene_object.h"

class cMainMenu;
class cSceneManager;
struct GamePanelHooks;

// The main menu once it is attached to the scene; null before that and once it is deleted.
extern cMainMenu* g_mainMenu;

class cMainMenuWiring {
public:
    // Makes the menu (which queues itself below the scene root, hidden) and its title banner;
    // the menu fires onGame when the player starts a game.
    void Build(const cSceneObject::EventDelegate& onGame);
    // The panel's "back to the main menu" leaves the location with a page turn.
    static void ConnectPanel(GamePanelHooks& hooks);
    // Queues the title banner below the menu; under the scene lock the caller holds, so it
    // lands in the same update as the caller's other trees.
    void QueueAttach(cSceneManager& scene);
    // A stopped build deletes the banner it has not queued.
    void DropUnqueued();

    // The hand-over is done: the menu is published for the game and the locations, and told
    // whether a logo is still in front of it.
    void Publish(bool logoEnd);
    // Shows the menu turning in on its page, when the loading window starts to disappear.
    void ShowFirst();
    // Whether a logo is still in front: the menu waits with its name prompt until none is.
    void PassLogoEnd(bool logoEnd);
    // A started game hides the published menu.
    static void HideMenu();

    // What Build made; for the builder thread, or once the hand-over is done.
    cMainMenu* GetMenu() const { return m_menu; }
    // The title banner, until it is queued or dropped.
    cSceneObject* GetBanner() const { return m_appear; }

private:
    cMainMenu* m_menu = nullptr;
    cSceneObject* m_appear = nullptr;
};

// The scene's part of the program's start-up: the scene manager, connected to the graphics
// device so that the cameras of camera objects are applied there (the device then knows the
// current camera and the last view, which particles read).
#pragma once

class cSceneManager;

// Registers every resource type and scene object type the engine has, in their fixed order,
// before the first group or scene is read; the game's own types follow.
void RegisterEngineTypes();

// Creates the scene manager if needed and connects it to the graphics device when one exists.
cSceneManager* StartScene();

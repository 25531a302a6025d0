// The program's body: builds the engine's services in their start-up order, loads the resource
// groups (or writes them as packs with "-pack"), runs the game until the player quits, and
// takes the game down while every service still exists.
#pragma once

struct StartupParams;

// 0 when the game ended normally (also for a second copy, which leaves at once); 1 when it
// could not start or could not write its packs.
int GameMain(const StartupParams& params);

// Deletes the scene tree while every service is there: its objects stop sounds, save progress
// and release resources as they go.
void TearDownScene();

// The camera every screen of the game is seen through, on the scene's root: the logical screen
// of 1024 x 768, y up.
void CreateMainCamera();

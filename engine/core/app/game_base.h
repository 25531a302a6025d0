// What the main loop drives: the game object answers whether it can draw, advances by a frame
// time and draws. All three run on the main thread.
#pragma once

class cGameBase {
public:
    // Whether the graphics device can draw now.
    virtual bool IsDeviceReady() = 0;
    virtual ~cGameBase() = default;
    // Advances the game by `dt` seconds; false ends the main loop after this frame's Render.
    virtual bool Update(float dt) = 0;
    virtual void Render() = 0;
};

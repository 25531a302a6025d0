// A splash screen of the start-up chain: it plays its scene through the window states by itself
// and, when it starts to disappear, shows the next window of the chain. A click (after a short
// guard time) cuts it short, starting the disappearance as far from its end as the running clip
// had got from its start.
#pragma once

#include <string>

#include "scene/window.h"

class cLogoScreen : public cWindow {
public:
    // Below the scene root at once: the main thread builds the chain. next is not owned and may
    // be null; it reads "logo_end" "false" until this logo has closed.
    cLogoScreen(const std::string& sceneName, cWindow* next);

    bool ProcessInput() override;
    void Update(float dt) override;
    void SetState(int state) override;

private:
    cWindow* m_next;
    float m_guardTime;
};

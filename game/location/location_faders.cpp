#include "game/location/location_faders.h"

#include <cstddef>

const FadeRecord& cLocationFaders::Start(cSceneObject* object, int direction) {
    m_faders.emplace_back();
    FadeRecord& fader = m_faders.back();
    fader.id = ++m_lastId;
    fader.Start(object, direction);
    return fader;
}

void cLocationFaders::Update(float dt) {
    // Stepping a fader touches only its object, so the list stays as it is while it is walked.
    for (size_t i = 0; i < m_faders.size();) {
        if (m_faders[i].Step(dt)) {
            m_faders[i].Finish();
            m_faders.erase(m_faders.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }
}

void cLocationFaders::FinishAll() {
    for (FadeRecord& fader : m_faders) fader.Finish();
    m_faders.clear();
}

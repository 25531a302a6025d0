// A short film: its scene's "movie" clip (sprite sheets, morphs, motions) plays once and the
// window closes at its end; after 2 s a click or Escape ends it sooner, unless the window is
// marked "notclicked". A scene without a "movie" clip is a still picture that stays until a
// script hides it. Cut scenes are opened by location scripts; the main menu's credits are one.
// Main thread.
#pragma once

#include "scene/popup_window.h"

class cMovieForm : public cPopupWindow {
public:
    // Built from the scene resource of that name; a missing one leaves an empty window.
    cMovieForm(const std::string& name, cSceneObject* parent);

    void OnBuilt() override;
    bool ProcessInput() override;
    void Update(float dt) override;
    void SetState(int state) override;
    void Show() override;
    void Hide() override;

    // The credits can always be closed: the main menu clears this after Show.
    void SetNotClickable(bool notClickable) { m_notClickable = notClickable; }
    bool IsNotClickable() const { return m_notClickable; }
    bool HasNoClip() const { return m_noClip; }

private:
    bool m_noClip = false;
    bool m_notClickable = false;
    float m_remainingTime = 0.0f;
    float m_clickGuard = 0.0f;
};

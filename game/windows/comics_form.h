// A comic strip: its scene's "show" clip plays part by part and waits at each part's end, a
// click (or any key) jumps to the end of the part that plays or goes on with the next one, and
// once everything has stopped a prompt fades in and the next click or key closes the window.
// Location scripts open comics by scene name; main thread.
#pragma once

#include "scene/popup_window.h"

class cSceneObject;

class cComicsForm : public cPopupWindow {
public:
    // Built from the scene resource of that name, whose child "root" gives the number of
    // parts ("parts"); a scene that is missing leaves an empty strip.
    cComicsForm(const std::string& name, cSceneObject* parent);

    bool ProcessInput() override;
    void Update(float dt) override;
    void Show() override;

    int GetPartCount() const { return m_parts; }
    float GetPartLength() const { return m_partLength; }
    bool IsPromptShown() const { return m_promptShown; }
    cSceneObject* GetPrompt() const { return m_prompt; }

private:
    // True while the strip waits at the end of a part that is not the last.
    bool HoldAtPartEnd();
    float PartEnd() const;

    cSceneObject* m_prompt;
    int m_parts = 1;
    float m_partLength = 0.0f;
    float m_promptFadeTime = 0.0f;
    bool m_promptShown = false;
    bool m_startPending = false;
    // The part that plays or waits at its end, from 0.
    int m_part = 0;
    bool m_holding = false;
};

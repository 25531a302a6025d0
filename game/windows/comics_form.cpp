/*
 * Plays a comic strip's one clip in equal parts and closes the window after the last. Show only
 * marks the start as pending; Update starts the clip once the window is working, stops it at each
 * inner part end and finally fades the prompt in. ProcessInput turns a press into a jump, a resume
 * or a close, and leaves the holding and hiding to the next Update.
 */
#include "game/windows/comics_form.h"

#include <algorithm>
#include <cstdlib>

#include "core/input/input_manager.h"
#include "core/log.h"
#include "game/windows/window_placement.h"
#include "graphics/math/matrix.h"
#include "scene/widgets/text_object.h"
#include "shell/message_boxes.h"
#include "shell/shell_scene.h"

namespace {

constexpr float kPromptFade = 0.8f;
const char kShow[] = "show";

}  // namespace

cComicsForm::cComicsForm(const std::string& name, cSceneObject* parent)
    : cPopupWindow(name, parent) {
    ApplySceneResource(*this, name);
    cSceneObject* root = FindChild("root");
    if (!root)
        LOG_WARNING("Comic \"%s\" has no \"root\"; its prompt goes on the window", name.c_str());
    cSceneObject* promptParent = root ? root : this;
    m_prompt = new cTextObject("press_key", promptParent);
    m_prompt->SetProperty("alignment", "cb");
    m_prompt->SetProperty("font_id", "22");
    m_prompt->SetProperty("text_id", "press_any_key");
    Matrix placement;
    MakeTranslationMatrix(placement, Vec3(0.0f, 10.0f, -500.0f));
    m_prompt->GetTransform().SetWorldMatrix(placement);
    // A strip of no parts would make every part endless: it counts as one part.
    m_parts = root ? std::atoi(root->GetProperty("parts").c_str()) : 1;
    if (m_parts < 1) m_parts = 1;
    // A 6 s clip of 3 parts gives 2 s a part, so the strip is held at 2 s and 4 s and the last
    // part runs to the clip's own end.
    m_partLength = GetMotionController().GetMotionLengthOf(kShow) / float(m_parts);
    SetLayer(40);
}

void cComicsForm::Show() {
    HideMessageBoxes();
    cPopupWindow::Show();
    m_prompt->SetColor(Color{0.0f, 1.0f, 1.0f, 1.0f});
    m_promptShown = false;
    m_startPending = true;
    SetWorldDepth(*this, -1100.0f);
}

void cComicsForm::Update(float dt) {
    cWindow::Update(dt);
    // A press on the prompt only clears the opened flag; the window is hidden here, and only from
    // the working state.
    if (!IsOpened() && GetState() == kWorking) Hide();
    if (m_startPending && GetState() == kWorking) {
        m_startPending = false;
        m_part = 0;
        m_holding = false;
        GetMotionController().PlayMotion(kShow);
        GetAnimationController().PlayAnimation(kShow);
    } else if (m_promptShown) {
        m_promptFadeTime -= dt;
        // With 0.2 s left, a is 0.25 and the color's first value 0.75; the clamp keeps that value
        // at 1 once the time falls below zero.
        const float a = std::clamp(m_promptFadeTime / kPromptFade, 0.0f, 1.0f);
        m_prompt->SetColor(Color{1.0f - a, 1.0f, 1.0f, 1.0f});
    } else if (!HoldAtPartEnd() && !IsAnimating()) {
        m_promptShown = true;
        m_promptFadeTime = kPromptFade;
    }
}

// The strip's "show" runs through all its parts as one clip: each part but the last is held
// at its end here, so that every picture stays in sight until the player goes on.
bool cComicsForm::HoldAtPartEnd() {
    if (m_holding) return true;
    // A clip without length has no part ends to wait at, so the prompt comes as soon as nothing
    // animates.
    if (m_part + 1 >= m_parts || m_partLength <= 0.0f) return false;
    const float end = PartEnd();
    if (GetMotionController().GetMotionTimeOf(kShow) < end) return false;
    // A frame can run past the end, so the time is set back to it and the next part starts from
    // its beginning.
    GetMotionController().SetMotionTime(kShow, end);
    GetMotionController().StopMotionOf(kShow);
    m_holding = true;
    return true;
}

float cComicsForm::PartEnd() const {
    return float(m_part + 1) * m_partLength;
}

bool cComicsForm::ProcessInput() {
    // Its prompt says "press any key": a key does what a click does.
    const cInputManager* input = cInputManager::Instance();
    const bool anyKey =
        input->GetState(cInputManager::kCombined).WasPressed(cInputManager::kAnyKey);
    if (!input->IsMousePressed(0) && !anyKey) return false;
    if (m_promptShown) {
        SetOpened(false);
        return false;
    }
    if (m_holding) {
        m_holding = false;
        ++m_part;
        GetMotionController().ResumeMotion(kShow);
        return false;
    }
    if (m_partLength <= 0.0f) return false;
    // The part is still playing: the next Update finds the time at its end and holds there, unless
    // it is the last part.
    GetMotionController().SetMotionTime(kShow, PartEnd());
    return false;
}

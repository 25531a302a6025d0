#include "scene/widgets/edit_box.h"

#include <algorithm>

#include "core/input/input_manager.h"
#include "scene/visuals/text_visual.h"
#include "scene/widgets/text_object.h"
#include "scene/widgets/widget_input.h"

namespace {

bool IsControl(char16_t c) {
    return c < 32 || c == 127;
}

}  // namespace

cEditBox::cEditBox(const std::string& name, cSceneObject* parent)
    : cSceneObject(name, parent),
      m_enter(GetEventEntry("on_enter")),
      m_change(GetEventEntry("on_change")),
      m_visual(GiveTextVisual(this, false)) {
    PropertyMap& map = GetProperties().GetMap();
    map.BindInt("max_length", &m_maxLength);
    map.BindStringWithDelegates("sound", {}, MakeDelegate(this, &cEditBox::SetSound));
    map.BindWStringWithDelegates("text", MakeDelegate(this, &cEditBox::GetTextProperty),
                                 MakeDelegate(this, &cEditBox::SetTextProperty));
}

void cEditBox::Refresh() {
    m_visual->SetText(m_cursorShown ? m_text + m_cursorCharacter : m_text);
}

void cEditBox::SetText(const WString& text) {
    m_text = text;
    widget_input::Raise(this, m_change);
    Refresh();
}

void cEditBox::Update(float dt) {
    cSceneObject::Update(dt);
    m_blinkTimer -= dt;
    m_repeatTimer -= dt;
    if (m_blinkTimer < 0.0f) {
        m_blinkTimer = kBlinkTime;
        m_cursorShown = !m_cursorShown;
        Refresh();
    }
}

bool cEditBox::ProcessInput() {
    const cInputManager* input = cInputManager::InstancePointer();
    if (!input) return false;
    const ButtonState& keys = input->GetState(cInputManager::kKeyboard);
    const ButtonState& combined = input->GetState(cInputManager::kCombined);
    const bool backspaceHeld = keys.IsDown(kBackspace);
    if (keys.WasPressed(kBackspace) || (backspaceHeld && m_repeatTimer < 0.0f)) {
        Erase();
        return false;
    }
    if (!backspaceHeld && keys.previous[kBackspace]) {
        m_repeatTimer = 0.0f;
        return false;
    }
    if (combined.WasPressed(cInputManager::kEnter)) {
        widget_input::Raise(this, m_enter);
        return false;
    }
    if (combined.IsDown(cInputManager::kEnter)) return false;
    WString typed;
    input->GetTypedText(typed);
    std::erase_if(typed, IsControl);
    if (m_repeatTimer > 0.0f || backspaceHeld) {
        if (typed.empty()) m_repeatTimer = 0.0f;
        return false;
    }
    if (!typed.empty()) Type(typed);
    return false;
}

void cEditBox::Erase() {
    if (m_text.empty()) return;
    m_text.pop_back();
    Refresh();
    m_repeatTimer = kRepeatTime;
    widget_input::Raise(this, m_change);
}

void cEditBox::Type(const WString& typed) {
    m_text += typed;
    const size_t limit = static_cast<size_t>(std::max(m_maxLength, 0));
    if (m_text.size() < limit) {
        widget_input::PlaySound(m_sound);
    } else {
        m_text.resize(limit);
    }
    Refresh();
    m_repeatTimer = kRepeatTime;
    widget_input::Raise(this, m_change);
}

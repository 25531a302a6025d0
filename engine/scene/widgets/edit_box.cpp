/*
 * Turns key presses into text and keeps the shown string in step with it. ProcessInput applies the
 * frame's presses through Type and Erase and remembers the newest key; in frames without such a
 * press, Repeat applies that key again once the timer that Update runs down has expired. Both
 * editing methods redraw before they raise the event.
 */
#include "scene/widgets/edit_box.h"

#include <algorithm>

#include "core/input/input_manager.h"
#include "scene/cursor_manager.h"
#include "scene/visuals/text_visual.h"
#include "scene/widgets/text_object.h"
#include "scene/widgets/widget_input.h"

namespace {

bool IsControl(char16_t c) {
    return c < 32 || c == 127;
}

// Works on its own copy, so the recorded press keeps its text. A lone Tab (9) comes out empty and
// counts as no typing.
WString Printable(WString text) {
    std::erase_if(text, IsControl);
    return text;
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
    m_repeatKey = 0;
    // The handler runs before the redraw, so a text it writes itself is the one shown.
    widget_input::Raise(this, m_change);
    Refresh();
}

void cEditBox::Update(float dt) {
    cSceneObject::Update(dt);
    m_blinkTimer -= dt;
    m_repeatTimer -= dt;
    // The timer starts at 0, so the first update with a positive dt shows the cursor; a long frame
    // still flips it just once.
    if (m_blinkTimer < 0.0f) {
        m_blinkTimer = kBlinkTime;
        m_cursorShown = !m_cursorShown;
        Refresh();
    }
}

bool cEditBox::ProcessInput() {
    const cInputManager* input = cInputManager::InstancePointer();
    if (!input) return false;
    // The frame's presses in the order they came: "a", "b", Backspace leaves "a".
    bool took = false;
    for (const KeyPress& press : input->GetPresses()) {
        if (press.code == kBackspace) {
            Erase();
            took = true;
        } else if (press.code == kEnter || press.code == kKeypadEnter) {
            widget_input::Raise(this, m_enter);
        } else if (WString typed = Printable(press.text); !typed.empty()) {
            Type(typed);
            took = true;
        }
    }
    if (took) {
        if (cCursorManager* cursor = cCursorManager::InstancePointer()) cursor->HideUntilMoved();
        m_repeatKey = input->GetNewestKey();
        m_repeatTimer = kRepeatTime;
    } else if (!input->GetState(cInputManager::kCombined).IsDown(cInputManager::kEnter)) {
        Repeat(*input);
    }
    return false;
}

void cEditBox::Repeat(const cInputManager& input) {
    if (m_repeatKey == 0 || m_repeatTimer > 0.0f) return;
    // Once another key is the newest, the repeat is over for good: clearing the key means that
    // only a new press starts one.
    if (input.GetNewestKey() != m_repeatKey) {
        m_repeatKey = 0;
        return;
    }
    if (m_repeatKey == kBackspace) {
        Erase();
    } else {
        const WString typed = Printable(input.GetKeyText(m_repeatKey));
        if (!typed.empty()) Type(typed);
    }
    m_repeatTimer = kRepeatTime;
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
    // A negative limit counts as 0; cast directly, it would become a huge size and lift the limit.
    const size_t limit = static_cast<size_t>(std::max(m_maxLength, 0));
    // With a limit of 22, the 21st character sounds, the 22nd is kept in silence and a 23rd is cut
    // off.
    if (m_text.size() < limit) {
        widget_input::PlaySound(m_sound);
    } else {
        m_text.resize(limit);
    }
    Refresh();
    m_repeatTimer = kRepeatTime;
    widget_input::Raise(this, m_change);
}

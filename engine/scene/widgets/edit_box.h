// A one-line text entry with a blinking cursor. The frame's key presses act in the order they
// came: each types its characters once, whatever other keys are held, Backspace removes the
// last character, and Enter raises "on_enter" after what was typed before it; the newest key
// pressed, while held, repeats every 0.25 s after a first wait of 0.25 s. Writing the text
// ends a repeat. Control characters never enter the text. Events, with the edit box:
// "on_change" (typing, deleting, or the "text" property written) and "on_enter" (Enter
// pressed). It never consumes input.
#pragma once

#include "core/resources/resource_handle.h"
#include "core/types.h"
#include "scene/scene_object.h"
#include "sound/sound_resource.h"

class cInputManager;
class cTextVisual;

class cEditBox : public cSceneObject {
public:
    static constexpr int kBackspace = 0x0E;
    static constexpr int kEnter = 28;
    static constexpr int kKeypadEnter = 156;
    static constexpr float kBlinkTime = 0.5f;
    static constexpr float kRepeatTime = 0.25f;

    cEditBox(const std::string& name, cSceneObject* parent);

    bool ProcessInput() override;
    void Update(float dt) override;
    const char* GetTypeName() const override { return "editbox"; }

    // Shows the entered text, followed by the cursor while it is on.
    void Refresh();
    const WString& GetText() const { return m_text; }
    // Replaces the text and raises "on_change", also when the text is the same.
    void SetText(const WString& text);

private:
    void SetSound(std::string* name) { m_sound.Load(*name); }
    void GetTextProperty(WString* out) { *out = m_text; }
    void SetTextProperty(WString* text) { SetText(*text); }
    void Erase();
    void Type(const WString& typed);
    void Repeat(const cInputManager& input);

    ResourceHandle<cSoundResource> m_sound;
    EventDelegate* m_enter;
    EventDelegate* m_change;
    float m_blinkTimer = 0.0f;
    float m_repeatTimer = 0.0f;
    // The key whose press this box took last, which repeats while it stays the newest; 0: none.
    int m_repeatKey = 0;
    int m_maxLength = 22;
    cTextVisual* m_visual;
    WString m_text;
    char16_t m_cursorCharacter = u'_';
    bool m_cursorShown = false;
};

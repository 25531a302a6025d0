// A clickable text that changes font and colour under the cursor ("fontid_s", "color_s") and
// back ("fontid_n", "color_n"); a font of -1 or a colour of 0 keeps what is there. Colours are
// written as hexadecimal ARGB digits and read back as decimal. "on_click" is raised with it
// on every release over it, wherever the press began. It never consumes input.
#pragma once

#include <cstdint>

#include "scene/scene_object.h"
#include "scene/widgets/widget_input.h"

class cTextVisual;

class cButtonText : public cSceneObject {
public:
    cButtonText(const std::string& name, cSceneObject* parent);

    bool ProcessInput() override;
    void OnEnabledChanged() override { UpdateLook(); }
    const char* GetTypeName() const override { return "button_text"; }

    bool IsHover() const { return m_pointer.hover; }

private:
    void UpdateLook();

    EventDelegate* m_click;
    cTextVisual* m_visual;
    widget_input::Pointer m_pointer;
    int m_fontSelected = -1;
    int m_fontNormal = -1;
    uint32_t m_colorSelected = 0x2000FF00u;
    uint32_t m_colorNormal = 0xFFFFFFFFu;
};

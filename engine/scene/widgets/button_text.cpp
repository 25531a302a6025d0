/*
 * Binds the fonts and colours of two looks as properties and switches between them by hover alone.
 * ProcessInput updates the pointer state and raises the click; UpdateLook applies the chosen font
 * to the text visual and the colour to the object.
 */
#include "scene/widgets/button_text.h"

#include <cinttypes>
#include <cstdio>

#include "core/properties/property_value.h"
#include "graphics/math/color.h"
#include "scene/visuals/text_visual.h"
#include "scene/widgets/text_object.h"

namespace {

// An unsigned member read from hexadecimal digits and written as decimal.
class HexColorValue : public PropertyValue {
public:
    explicit HexColorValue(uint32_t* member) : m_member(member) {}
    void Set(const std::string& text) override {
        unsigned value = 0;
        // Text without leading hexadecimal digits leaves the member as it was. "FF00FF00" is
        // stored as 0xFF00FF00 and reads back as "4278255360".
        if (std::sscanf(text.c_str(), "%x", &value) == 1) *m_member = value;
    }
    void Get(std::string& out) override { out = std::to_string(*m_member); }

private:
    uint32_t* m_member;
};

void BindHexColor(PropertyMap& map, const char* name, uint32_t* member) {
    // The map's entry owns the value object, which holds only a pointer to the member, so the
    // member must outlive its use.
    map[name].Bind(SharedPtr<PropertyValue>(new HexColorValue(member)));
}

}  // namespace

cButtonText::cButtonText(const std::string& name, cSceneObject* parent)
    : cSceneObject(name, parent),
      m_click(GetEventEntry("on_click")),
      m_visual(GiveTextVisual(this, true)) {
    PropertyMap& map = GetProperties().GetMap();
    BindHexColor(map, "color_s", &m_colorSelected);
    BindHexColor(map, "color_n", &m_colorNormal);
    map.BindInt("fontid_s", &m_fontSelected);
    map.BindInt("fontid_n", &m_fontNormal);
}

bool cButtonText::ProcessInput() {
    if (m_pointer.TrackHover(*this)) UpdateLook();
    if (m_pointer.hover && widget_input::LeftPressed()) {
        m_pointer.pressed = true;
        UpdateLook();
        return false;
    }
    if (widget_input::LeftReleased()) {
        m_pointer.pressed = false;
        if (m_pointer.hover) widget_input::Raise(this, m_click);
        UpdateLook();
    }
    return false;
}

void cButtonText::UpdateLook() {
    // A disabled text keeps the look it last had; enabling it calls this again to catch up.
    if (!IsEnabled()) return;
    const int font = m_pointer.hover ? m_fontSelected : m_fontNormal;
    const uint32_t color = m_pointer.hover ? m_colorSelected : m_colorNormal;
    // A new font lays the text out again, while a colour change does not call for it here.
    if (font != -1) m_visual->SetFontId(font);
    if (color != 0) SetColor(ColorFromArgb(color));
}

// A clickable model. Its texture is a 2 x 2 atlas whose cell shows the look: normal, hover,
// pressed, disabled. "on_click" is raised with the button when the left button is released
// over it after a press that began on it; the press plays the click sound ("click_snd",
// "button_click" by default). It never consumes input.
#pragma once

#include "core/resources/resource_handle.h"
#include "scene/scene_object.h"
#include "scene/widgets/widget_input.h"
#include "sound/sound_resource.h"

class cButton : public cSceneObject {
public:
    cButton(const std::string& name, cSceneObject* parent);

    bool ProcessInput() override;
    void OnEnabledChanged() override { UpdateLook(); }
    // A new model's materials come without the look's cell: a description sets the enabled
    // flag before the model, and code may change the model of a built widget.
    void SetModel(const std::string& name) override;
    const char* GetTypeName() const override { return "button"; }

    bool IsHover() const { return m_pointer.hover; }
    bool IsPressed() const { return m_pointer.pressed; }

private:
    void SetClickSound(std::string* name);
    void UpdateLook();

    EventDelegate* m_click;
    ResourceHandle<cSoundResource> m_clickSound;
    widget_input::Pointer m_pointer;
    bool m_pressStarted = false;
};

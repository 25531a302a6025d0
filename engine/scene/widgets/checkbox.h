// A model that toggles on a click. Its texture is a 4 x 2 atlas: four looks (normal, hover,
// pressed, disabled) for each of unchecked and checked. "on_click" is raised with the checkbox
// on every change of "checked", by a click or by SetChecked. It never consumes input.
#pragma once

#include "scene/scene_object.h"
#include "scene/widgets/widget_input.h"

class cCheckbox : public cSceneObject {
public:
    cCheckbox(const std::string& name, cSceneObject* parent);

    bool ProcessInput() override;
    void OnEnabledChanged() override { UpdateLook(); }
    // A new model's materials come without the look's cell: a description sets the enabled
    // flag before the model, and code may change the model of a built widget.
    void SetModel(const std::string& name) override;
    const char* GetTypeName() const override { return "checkbox"; }

    bool IsChecked() const { return m_checked; }
    void SetChecked(bool checked);

private:
    void GetCheckedProperty(bool* out) { *out = m_checked; }
    void SetCheckedProperty(bool* value) { SetChecked(*value); }
    void UpdateLook();

    EventDelegate* m_click;
    widget_input::Pointer m_pointer;
    bool m_checked = false;
};

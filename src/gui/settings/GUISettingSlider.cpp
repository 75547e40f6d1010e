/*
 * Keeps a slider and a stored preference in step: SetValue writes both, and a change of the slider
 * writes the preference.
 */
#include "gui/settings/GUISettingSlider.h"

#include "engine/scene/Binder.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/controls/Slider.h"

REGISTER_COMPONENT(GUISettingSlider);

void GUISettingSlider::Initialize(std::string_view name, float defValue)
{
    Name = name;
    DefaultValue = defValue;
    // Needs the name and default set first, since Value reads by them. With nothing stored yet,
    // this stores the default.
    SetValue(Value());
}

float GUISettingSlider::Value() const
{
    return Preferences::GetFloat(Name, DefaultValue);
}

void GUISettingSlider::SetValue(float value)
{
    Preferences::SetFloat(Name, value);
    _slider->SetValue(value);
}

void GUISettingSlider::Bind(Binder& layout)
{
    layout.Sibling(_slider);
    Listen(_slider->Changed, [this] { Slider_Changed(); });
}

void GUISettingSlider::Slider_Changed()
{
    Preferences::SetFloat(Name, _slider->Value());
}

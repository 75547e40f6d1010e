#pragma once

#include <string>
#include <string_view>

#include "core/settings/SettingControls.h"

class Slider;

/// Keeps the value of the slider on its object on the device.
class GUISettingSlider final : public SliderControl {
public:
    void Initialize(std::string_view name, float defValue) override;

    float Value() const override;
    void SetValue(float value);

private:
    void Bind(Binder& layout) override;
    void Slider_Changed();

    Ref<Slider> _slider;
    std::string Name;
    float DefaultValue = 0;
};

#pragma once

#include <string>
#include <string_view>

#include "core/settings/SettingControls.h"

/// The key and default of a switch, which the settings pop-up displays.
class GUISettingOnOff final : public OnOffControl {
public:
    void Initialize(std::string_view name, bool defValue) override;

    std::string Name;
    bool DefaultValue = false;
};

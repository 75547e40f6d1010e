#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/settings/SettingControls.h"

/// A choice among the buttons under `States`, marked by an indicator and kept on the device.
class GUISettingState final : public StateControl {
public:
    void Initialize(std::string_view name, int defState) override;

    /// The default, when what is stored is none of the choices.
    int State() const override;
    int StateCount() const override { return static_cast<int>(States.size()); }
    void SetState(int state);

private:
    void Bind(Binder& layout) override;

    std::string Name;
    int DefaultState = 0;
    Ref<SceneObject> Indicator;
    std::vector<Ref<SceneObject>> States;
};

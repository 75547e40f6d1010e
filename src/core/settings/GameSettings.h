#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/settings/SettingControls.h"
#include "engine/scene/Ref.h"

/// The list of a settings screen's controls: it gives each its name and default, and reads them by name.
class GameSettings final : public Component {
public:
    enum class SettingKind { OnOff, State, Slider };
    enum class SettingState { One, Two, Three, Four };

    struct GameSetting {
        std::string Name;
        SettingKind Kind = SettingKind::OnOff;
        Ref<OnOffControl> objOnOff;
        Ref<StateControl> objState;
        Ref<SliderControl> objSlider;
        bool DefaultOnOff = false;
        SettingState DefaultState = SettingState::One;
        float DefaultSlider = 0;
    };

    // A name that no setting of that kind has is logged and gives 0.
    int StateValue(std::string_view name) const;
    float SliderValue(std::string_view name) const;

    static inline Ref<GameSettings> Me;
    std::vector<GameSetting> AllSettings;

private:
    void Bind(Binder& layout) override;
    void Awake() override;
    const GameSetting* Find(std::string_view name, SettingKind kind) const;
};

#include "core/settings/GameSettings.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(GameSettings);

int GameSettings::StateValue(std::string_view name) const
{
    const GameSetting* setting = Find(name, SettingKind::State);
    return setting != nullptr ? setting->objState->State() : 0;
}

float GameSettings::SliderValue(std::string_view name) const
{
    const GameSetting* setting = Find(name, SettingKind::Slider);
    return setting != nullptr ? setting->objSlider->Value() : 0;
}

void GameSettings::Bind(Binder& layout)
{
    for (const DataNode& node : layout.Setting("AllSettings").Items()) {
        GameSetting& setting = AllSettings.emplace_back();
        Read(node.Require("Name"), setting.Name);
        Read(node.Require("Kind"), setting.Kind);
        const std::string& control = node.Require("Control").Text();
        switch (setting.Kind) {
        case SettingKind::OnOff:
            layout.Link(control, setting.objOnOff);
            setting.DefaultOnOff = node.Get<bool>("Default");
            break;
        case SettingKind::State:
            layout.Link(control, setting.objState);
            setting.DefaultState = node.Get<SettingState>("Default");
            // The control lies below, and so has counted its states. It shows its default when the list first wakes.
            if (static_cast<int>(setting.DefaultState) >= setting.objState->StateCount())
                layout.Fail(
                    Format("'{0}' has {1} states, too few for its default", control, setting.objState->StateCount()));
            break;
        case SettingKind::Slider:
            layout.Link(control, setting.objSlider);
            setting.DefaultSlider = node.Get<float>("Default");
            break;
        }
    }
}

void GameSettings::Awake()
{
    Me = this;
    for (const GameSetting& setting : AllSettings) {
        if (setting.objOnOff)
            setting.objOnOff->Initialize(setting.Name, setting.DefaultOnOff);
        if (setting.objState)
            setting.objState->Initialize(setting.Name, static_cast<int>(setting.DefaultState));
        if (setting.objSlider)
            setting.objSlider->Initialize(setting.Name, setting.DefaultSlider);
    }
}

const GameSettings::GameSetting* GameSettings::Find(std::string_view name, SettingKind kind) const
{
    for (const GameSetting& setting : AllSettings) {
        if (setting.Kind == kind && setting.Name == name)
            return &setting;
    }
    Log::Error(std::string(name) + " NOT FOUND!");
    return nullptr;
}

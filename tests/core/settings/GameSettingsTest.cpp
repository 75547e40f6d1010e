/*
 * Puts one slider setting into a small scene, with a control that just keeps the default it is
 * given, and checks that asking for the same name as a state yields 0 and a log line instead of
 * the slider's value.
 */
#include "core/settings/GameSettings.h"

#include "engine/scene/Binder.h"
#include "support/CoreFixture.h"

namespace {

using GameSettingsTest = CoreFixture;

class FixedSlider final : public SliderControl {
    void Initialize(std::string_view /*name*/, float defValue) override { _value = defValue; }
    float Value() const override { return _value; }

    float _value = 0;
};

REGISTER_COMPONENT(FixedSlider);

TEST_F(GameSettingsTest, ASettingIsFoundOnlyAsItsOwnKind)
{
    const CapturedLog log;
    Build(R"({name: Settings, children: [{name: Knob, FixedSlider: {}}],
              GameSettings: {AllSettings: [{Name: Zoom, Kind: Slider, Control: Knob, Default: 0.25}]}})");

    EXPECT_EQ(GameSettings::Me->SliderValue("Zoom"), 0.25f);
    EXPECT_EQ(GameSettings::Me->StateValue("Zoom"), 0);
    EXPECT_EQ(log.lines, std::vector<std::string>{"Zoom NOT FOUND!"});
}

} // namespace

#pragma once

#include "gui/navigation/SlidingScreen.h"

class Label;
class PartsBar;
class ProgressBar;

/// The player's castle: its level, its strength against the most it can reach, and the way to its upgrade.
class WidgetHQ final : public SlidingScreen {
public:
    void SetData(std::string_view serializedData) override;
    void UpdateGUIInfo() override;

private:
    void Bind(Binder& layout) override;

    void btnUpgrade_Clicked();

    Ref<Label> lblCastleName, lblCastleDescription, lblCastleLevel, lblCastleAttack, lblCastleHealth;
    Ref<ProgressBar> prgCastleAttack, prgCastleHealth;
    Ref<PartsBar> prgCastleParts;
    Ref<SceneObject> effUpgrade;
};

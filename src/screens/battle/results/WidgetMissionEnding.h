#pragma once

#include "gui/navigation/SlidingScreen.h"
#include "link/battle/MissionResult.h"
#include "screens/battle/NameAndFace.h"

class Label;
class ProgressBar;
class ResultsCeremony;
class Sprite;

/// Settles a battle, shows what it brought, and leads back to the base. Its data is the end reason.
class WidgetMissionEnding final : public SlidingScreen {
public:
    void SetData(std::string_view serializedData) override;

    MissionResult Result = MissionResult::Draw;

private:
    void Bind(Binder& layout) override;

    void ShowBothSides();
    void ShowRewards(const Settlement& settlement);
    void GoMainBase_Clicked();

    NameAndFace _player, _opponent;
    Ref<ProgressBar> HealthBarLeft, HealthBarRight;
    Ref<Label> lblTrophy, lblPrizeMoney, lblKillMoney, lblChest;
    Ref<Sprite> iconChest;
    Ref<SceneObject> objChestContainer, objNoChestContainer;
    Ref<ResultsCeremony> _ceremony;
};

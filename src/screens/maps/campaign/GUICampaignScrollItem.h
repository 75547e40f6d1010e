#pragma once

#include "screens/maps/MissionNode.h"

struct MissionData;

/// A campaign mission on the map, with the commander who holds it and the gold that its first win pays.
class GUICampaignScrollItem final : public MissionNode {
public:
    void Initialize(const MissionData& shown);
    void UpdateGUI() override;

private:
    void Bind(Binder& layout) override;
    void btnMain_Clicked() override;

    const MissionData* mission = nullptr;
    Ref<Label> lblPrizeGold;
    Ref<Sprite> iconCommander;
    Ref<SceneObject> objPrize;
};

#pragma once

#include "screens/maps/MissionNode.h"

/// A step of the daily challenge, with its prize chest. A tap starts the step or, once it is won, opens the chest.
class GUIDailyChallengeScrollItem final : public MissionNode {
public:
    void Initialize(int missionNo);
    void UpdateGUI() override;

private:
    void Bind(Binder& layout) override;
    void btnMain_Clicked() override;

    void StartStep() const;
    void CollectPrize();

    int MissionNo = 0;
    Ref<Sprite> iconMissionPrize;
    Ref<SceneObject> objPrizeEffect;
};

#pragma once

#include "screens/maps/MissionMap.h"

class Label;
class ProgressBar;

/// The campaign map. Showing it pays the gold of every mission that has been won since it was last shown.
class WidgetCampaignSelectMission final : public MissionMap {
public:
    void SetData(std::string_view serializedData) override;
    void UpdateGUIInfo() override;
    void SettledDown() override;

private:
    void Bind(Binder& layout) override;
    void Update() override;

    int MissionCount() const override;
    int MissionsWon() const override;
    void InitializeNode(SceneObject& node, int missionNo) override;

    /// Returns the gold paid.
    int PayPrizes();

    Ref<ProgressBar> prgPrizeChests;
    Ref<Label> lblPrizeChests, lblMissionsWon;
    float desPrgValue = 0;
    /// Gold that has been paid, and flies to its counter once the map has settled.
    int _goldToShow = 0;
};

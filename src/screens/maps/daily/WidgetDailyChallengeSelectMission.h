#pragma once

#include <vector>

#include "screens/maps/MissionMap.h"

class Label;

/// The daily-challenge map: one step for each card level, the losses of this run, and the wait for the next.
class WidgetDailyChallengeSelectMission final : public MissionMap {
public:
    void SetData(std::string_view serializedData) override;
    void UpdateGUIInfo() override;

private:
    void Bind(Binder& layout) override;

    int MissionCount() const override;
    int MissionsWon() const override;
    void InitializeNode(SceneObject& node, int missionNo) override;

    Ref<Label> lblNextChallenge;
    /// Holds `lblNextChallenge`; the rules stand in its place while a run is open.
    Ref<SceneObject> objClosed, objRules;
    std::vector<Ref<SceneObject>> objLosses;
};

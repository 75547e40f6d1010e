#pragma once

#include <string>
#include <vector>

#include "gui/navigation/SlidingScreen.h"

class MissionNode;
class ScrollView;

/// A long map that scrolls sideways, with one node for each mission on a route that swings up and down.
class MissionMap : public SlidingScreen {
public:
    void SetData(std::string_view serializedData) override;
    void UpdateGUIInfo() override;
    /// Puts the next mission in the middle of the view.
    void ResetScrollview();

protected:
    void Bind(Binder& layout) override;
    void Awake() override;

    virtual int MissionCount() const = 0;
    virtual int MissionsWon() const = 0;
    /// Readies a fresh copy of the node template.
    virtual void InitializeNode(SceneObject& node, int missionNo) = 0;

    /// The seconds from now to a time on the game clock; 0 once it has passed.
    static int SecondsUntil(int time);

    std::vector<Ref<MissionNode>> scrollItems;

private:
    void btnBack_Clicked();

    Ref<SceneObject> sampleScrollItem, SampleLine;
    /// Gives the strip its length.
    Ref<Widget> texBack;
    Ref<ScrollView> scrlviewMission;
    /// The step from node to node, and how far each lies above or below the template.
    int ItemDistant = 0, DownDistant = 0;
    int LineDegree = 0;
    /// The file of the land under the nodes, until it is built: a player who never comes here never waits for it.
    std::string _landscape;
};

#pragma once

#include "engine/scene/Component.h"

class Label;
class Sprite;

/// A stop on a mission map, which is locked, the next one to play, or won.
class MissionNode : public Component {
public:
    /// Brings the node's look in line with the profile.
    virtual void UpdateGUI() = 0;

protected:
    void Bind(Binder& layout) override;
    virtual void btnMain_Clicked() = 0;

    /// For the mission of that number, counted from 0, when so many have been won.
    void ShowProgress(int missionNo, int missionsWon);

    Ref<SceneObject> rotBack;

private:
    Ref<SceneObject> objNotif, objLock, objStars;
    Ref<Label> lblMissionNo;
    Ref<Sprite> iconPad;
};

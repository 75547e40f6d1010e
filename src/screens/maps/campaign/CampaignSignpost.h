#pragma once

#include "engine/scene/Component.h"

class Label;
class Sprite;

/// Names a region of the campaign map and the commander who holds it, as one of its missions has them.
class CampaignSignpost final : public Component {
private:
    void Bind(Binder& layout) override;
    void OnEnable() override;

    int _missionNo = 0;
    Ref<Label> lblRegion, lblCommander;
    Ref<Sprite> iconAvatar;
};

#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "screens/chests/ChestSlot.h"

class GUIChestTip;
class Label;
class Sprite;
class Widget;

/// The tile of one chest slot. A tap opens a due chest, or else the chest pop-up.
class GUISampleChestContainer final : public Component {
public:
    void Initialize(int idxNo);
    void UpdateGUIInfo();
    void OpenChest_Clicked();
    int SortValue() const { return ChestSlot::At(IndexNo).SortValue(); }

    Ref<GUIChestTip> chestTip;
    /// The place that the tile slides to.
    Vec3 DesLocalPos{0};

private:
    void Bind(Binder& layout) override;
    void Update() override;

    void ShowTip();
    void TurnGears();
    void NudgeArrows();

    int IndexNo = 0;
    ChestSlot::State _shownState = ChestSlot::State::Free;
    float _timer = 0;

    std::vector<Ref<Sprite>> iconMainChests;
    Ref<Label> lblChestName, lblRemainingTime, lblGoldAmount, lblEmptySlot;
    Ref<SceneObject> StartUnlock, OpenSooner, OpenNow, objFlashes;
    Ref<SceneObject> Gear1, Gear2, LeftArrow, RightArrow;
    Ref<Widget> BackChest;
    Curve curvGears, curvArrow, curvBackChest;
};

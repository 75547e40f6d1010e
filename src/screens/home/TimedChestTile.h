#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class GUIChestTip;
class Label;
class Sprite;
struct ChestData;

/// The base of the daily and the victory chest: a tile whose chest is either on its way or ready to be opened.
class TimedChestTile : public Component {
public:
    void HideTip();

protected:
    void Bind(Binder& layout) override;
    void Awake() override;

    void ShowChest(const ChestData& chest);
    void ShowReady(bool ready);
    /// Shows a countdown to that game-clock second, or hides it once the second has come.
    void ShowCountdown(int endTime);

private:
    std::vector<Ref<Sprite>> iconChests;
    Ref<Label> lblTimer;
    Ref<SceneObject> objRemain, objReady, objCountdown;
    Ref<GUIChestTip> sampleChestTip, _tip;
    Vec3 posChestTip{0};
};

#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class GUIChestTip;
class GUISampleChestContainer;

/// The home screen's column of chest slots, the most urgent on top.
class ChestSlotRow final : public Component {
public:
    /// Gives each tile its slot, and puts it in its place at once.
    void InitializeChestSlots();
    /// Hides the tips, so that they come in afresh.
    void SetDataChestSlots();
    void Refresh();

private:
    void Bind(Binder& layout) override;
    void Awake() override;

    void SortChests(bool instant);
    Vec3 PlaceOf(std::size_t rank) const;

    Ref<GUISampleChestContainer> SampleChestSlot;
    Ref<GUIChestTip> sampleChestTip;
    float chestSlotDist = -140;
    Vec3 posChestTip{40, -40, 0};
    std::vector<Ref<GUISampleChestContainer>> _chestSlots;
};

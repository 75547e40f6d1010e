#pragma once

#include <vector>

#include "screens/home/TimedChestTile.h"

class MovingStar;
class ProgressBar;
class Widget;

/// The chest that a number of quick-battle wins earn, with a rest before the next one.
class VictoryChestTile final : public TimedChestTile {
public:
    static bool IsCoolingDown();

    void UpdateVictoryChest();
    /// Sends three stars to the progress bar, and ends once they have all arrived.
    Routine FlyStars();
    void btnVictoryChest_Clicked();

private:
    void Bind(Binder& layout) override;
    void Awake() override;
    void OnEnable() override;

    void ShowProgress(int wins, int winsNeeded);

    Ref<ProgressBar> prgVictoryChestWinNo;
    Ref<Label> lblVictoryChestWinNo;
    Ref<SceneObject> effVictoryPrg;
    Ref<MovingStar> SampleMovingStar;
    Ref<Widget> samplePrgStepVicChest;
    std::vector<Ref<Widget>> _prgSteps;
};

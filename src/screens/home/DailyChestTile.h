#pragma once

#include "screens/home/TimedChestTile.h"

/// The free chest that comes once a day.
class DailyChestTile final : public TimedChestTile {
public:
    void Refresh();
    void btnDailyChest_Clicked();

private:
    void Bind(Binder& layout) override;
};

#pragma once

#include "core/database/Enumerations.h"

/// What the player is shown and asked on reaching the base.
class BaseArrival {
public:
    /// The gift code, the privacy question and the changes that the server has held back.
    static void GreetOncePerLaunch();
    static void OfferNameChange();
    /// An abandoned battle is never settled, so its charge may have left a beginner with less than no trophies.
    static void WriteOffTrophyDebt();
    /// Returns to where the last battle was chosen.
    static void ShowScreenAfter(OperationKind lastBattle);
    static void RateUsDialog();
};

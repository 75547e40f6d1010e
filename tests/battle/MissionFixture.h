#pragma once

#include "battle/Mission.h"
#include "core/Game.h"
#include "support/CoreFixture.h"

/// A fresh player and class-wide battle state as at launch.
class MissionFixture : public CoreFixture {
protected:
    MissionFixture() { Mission::ResetState(); }

    static void Begin(OperationKind kind, const std::string& opponentId = "")
    {
        Mission::OppKind = kind;
        Mission::OpponentId = opponentId;
        Mission::ResetBattle();
    }
};

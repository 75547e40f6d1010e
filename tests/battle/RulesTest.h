#pragma once

#include <gtest/gtest.h>

#include "battle/rules/Battle.h"

/// A running battle on the game's field, with no shields and no crates, at card level 1 where nothing is scaled.
/// Cards are made up by the test, so that tuning the database cannot break it.
class RulesTest : public testing::Test {
protected:
    RulesTest();

    /// Starts over with `field` and `setup` as they are now.
    void Restart();
    void Run(int steps);

    /// A card that stands still, has 1000 health, and deals 10 in every tenth step to anything within 200.
    static UnitData Card(UnitType type);
    /// The same without a weapon or a range.
    static UnitData Dummy(UnitType type);
    static int Register(UnitData card);
    /// A unit that activates in the next step. Lane units take the lane that holds the point.
    GameUnitController& Place(const UnitData& card, Team team, IntVec3 position);

    Battlefield field;
    BattleSetup setup;
    Battle battle;
};

/// Loads the game's database and gives the game's field.
Battlefield LoadGameData();

/*
 * Checks how squads, vehicles and helicopters move along their lanes, when they stop, and whether
 * they fire while turning. Tests place a unit, at times shift or turn it by hand, run enough steps
 * for it to settle, and compare its position or state. The last test leaves the made-up cards and
 * drives the game's own across the field.
 */
#include <algorithm>
#include <cstdlib>

#include "battle/RulesTest.h"
#include "battle/rules/math/Angles.h"
#include "battle/rules/units/VehicleController.h"

using enum UnitType;
using enum Team;
using enum GameUnitController::MOVE_STATE;

namespace {

class UnitMovement : public RulesTest {
protected:
    static UnitData Mover(UnitType type, int speed)
    {
        UnitData card = Card(type);
        card.Speed = speed;
        return card;
    }
};

} // namespace

TEST_F(UnitMovement, ASquadWalksOnlyAboveSpeedTenAndHoldsAtSevenTenthsOfItsRange)
{
    const auto& crawler = Place(Mover(Soldier, 10), Player, {0, 0, 63});
    UnitData card = Mover(Soldier, 20);
    card.Range = 45;
    const auto& walker = Place(card, Player, {0, 0, 0});
    Place(Dummy(Tower), Opponent, {100, 0, 0});
    Run(400);
    EXPECT_EQ(crawler.Position().x, 0);
    // Seven tenths of 45 is 31.5, cut to 31, so the walker halts at 69.
    EXPECT_EQ(walker.Position().x, 100 - 31);
}

TEST_F(UnitMovement, ASquadTakesCoverBehindAShieldUnlessItIsAlreadyJumping)
{
    field.Shields = {{0, 0, 0}, {0, 0, 63}};
    Restart();
    const auto& covered = Place(Mover(Soldier, 30), Player, {-20, 0, 0});
    const auto& jumper = Place(Mover(Soldier, 30), Player, {-10, 0, 63});
    const auto& target = Place(Dummy(Tower), Opponent, {170, 0, 0});
    Run(11);
    // Both squads have the tower in range, at 190 and 180, but one hit has landed: the jumper does
    // not shoot during its jump. The covered squad then stays at 190, though without the shield it
    // would walk on to 140.
    EXPECT_EQ(target.Health, 990);
    Run(100);
    EXPECT_EQ(covered.Position().x, -20);
    EXPECT_GT(jumper.Position().x, 0);
}

TEST_F(UnitMovement, AVehicleTriesTheFarLaneThenTheNearOneThenStands)
{
    auto& vehicle = static_cast<VehicleController&>(Place(Mover(Vehicle, 20), Player, {0, 0, 0}));
    // The result fits the lane that is still open: 1 for z 0, 2 for z 63 and 0 for z -63. Each
    // squad placed below closes one more, and BlockingUnit stays null as long as a lane is left.
    EXPECT_EQ(vehicle.FullyCheckBlocked(), 1);
    Place(Dummy(Soldier), Player, {40, 0, 0});
    EXPECT_EQ(vehicle.FullyCheckBlocked(), 2);
    Place(Dummy(Soldier), Player, {40, 0, 63});
    EXPECT_EQ(vehicle.FullyCheckBlocked(), 0);
    EXPECT_EQ(vehicle.BlockingUnit, nullptr);

    const auto& last = Place(Dummy(Soldier), Player, {40, 0, -63});
    Run(50);
    EXPECT_EQ(vehicle.BlockingUnit, &last);
    EXPECT_EQ(vehicle.Position(), IntVec3{});
}

TEST_F(UnitMovement, AVehicleOffItsLaneSlowsAndSteersBack)
{
    auto& vehicle = static_cast<VehicleController&>(Place(Mover(Vehicle, 20), Player, {-300, 0, 0}));
    // SetPosition leaves the vehicle's lane as it was: it steers back to z 0 although the lane at
    // 63 is nearer. Until then it aims for 6.0 of its speed of 20, at full lock.
    vehicle.SetPosition({-300, 0, 50});
    Run(8);
    EXPECT_EQ(vehicle.DesSpeed10, 60);
    EXPECT_EQ(vehicle.HAxis100, 100);
    Run(600);
    EXPECT_EQ(vehicle.DesSpeed10, 200);
    EXPECT_LT(std::abs(vehicle.Position().z), 30);
}

TEST_F(UnitMovement, AVehicleHeadingStraightAwayFromItsLaneTurnsBack)
{
    auto& vehicle = Place(Mover(Vehicle, 60), Player, {-300, 0, 0});
    vehicle.SetPosition({-300, 0, -50});
    vehicle.Rotation10 = 902;
    // Guards the setup: the case needs a heading whose forward x comes out as exactly 0.
    ASSERT_EQ(HeadingToForward100(vehicle.Rotation10).x, 0);
    Run(300);
    EXPECT_LT(std::abs(vehicle.Position().z), 40);
    EXPECT_GT(vehicle.Position().x, -300);
}

TEST_F(UnitMovement, CannonsAndHelicoptersWaitForTheirAimButRiflesDoNot)
{
    UnitData cannon = Card(Vehicle);
    cannon.WeaponType = WeaponType::Cannon;
    cannon.Attack = 100;
    UnitData helicopter = Card(Helicopter);
    helicopter.Attack = 300;
    for (const UnitData& card : {Card(Vehicle), cannon, helicopter})
        Place(card, Player, {0, 0, -63});
    const auto& target = Place(Dummy(Tower), Opponent, {0, 0, 63});
    // Three rifle shots of 10 give 970. The attacks of 10, 100 and 300 differ so that an early
    // shot from the cannon or the helicopter would show. By step 121 the rifle alone has dealt
    // about 120, so the kill needs the other two.
    Run(31);
    EXPECT_EQ(target.Health, 970);
    EXPECT_TRUE(battle.Missiles().empty());
    Run(90);
    EXPECT_TRUE(target.IsDead);
}

TEST_F(UnitMovement, HelicoptersQueueBehindEachOtherAndPassOverTheGround)
{
    const auto& flyer = Place(Mover(Helicopter, 60), Player, {-300, 0, 0});
    Place(Dummy(Vehicle), Player, {-200, 0, 0});
    Place(Dummy(Helicopter), Player, {100, 0, 0});
    Run(600);
    EXPECT_EQ(flyer.MyMoveState, Standing);
    // Past -100 means that the flyer has crossed its own vehicle at -200; the upper bound keeps it
    // behind the helicopter at 100.
    EXPECT_GT(flyer.Position().x, -100);
    EXPECT_LT(flyer.Position().x, 100 - flyer.UnitSizeRadius);
}

TEST_F(UnitMovement, EveryLaneCardOfTheGameFindsItsWayToTheEnemyCastle)
{
    field = LoadGameData();
    // Loading replaced the table, so the castle is pinned again: it must not shoot the unit, and
    // must outlast 4000 frames of fire.
    CommonDB::AllUnits[CommonDB::CastleCardUID].Range = 0;
    CommonDB::AllUnits[CommonDB::CastleCardUID].Health = 1000000;
    for (const UnitData& card : CommonDB::AllUnits) {
        if (!IsLaneUnit(card.UnitType))
            continue;
        for (const Team team : {Player, Opponent}) {
            for (int lane = 0; lane < Battlefield::kLaneCount; ++lane) {
                SCOPED_TRACE(testing::Message() << "card " << card.UID << " team " << int(team) << " lane " << lane);
                Restart();
                // Spawns by the card's own UID. Place would push to AllUnits, which the outer loop
                // is walking.
                const auto& unit = *battle.SpawnMovingUnit(card.UID, BattleParams::StartUnitDelay, team, lane, {});
                const auto& castle = battle.CastleOf(OtherTeam(team));
                while (battle.TotFrames < 4000) {
                    battle.Step();
                    ASSERT_LT(std::abs(unit.Position().z), 100);
                    ASSERT_LT(std::abs(unit.Position().x), 560);
                }
                EXPECT_LT(std::abs(unit.Position().x - castle.Position().x), std::max(card.Range, 250));
                if (card.WeaponType != WeaponType::None && card.BuildingDamageBonus > 0) {
                    EXPECT_LT(castle.Health, castle.MaxHealth);
                }
            }
        }
    }
}

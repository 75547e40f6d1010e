/*
 * Checks how units pick targets, fire, heal, blow up and are rewarded, and how missiles fly. Tests
 * place made-up cards, run a fixed number of steps and compare exact health or score. Most counts
 * stop one step past a multiple of ROF, because a unit activates in the step after it is placed.
 * Damage handed straight to ApplyDamage or Launch is in hundredths of a health point, whereas a
 * rifle card's Attack is in whole points.
 */
#include <vector>

#include <gmock/gmock.h>

#include "battle/RulesTest.h"

using enum UnitType;
using enum Team;

namespace {

class UnitCombat : public RulesTest {
protected:
    static UnitData With(UnitData card, SpecAbilType ability, int radius = 0)
    {
        card.SpecAbility = ability;
        card.Radius = radius;
        return card;
    }
};

// Notes the shooter's AI_Frame at every shot. It hands its own address to the unit as viewer, so
// it must stay in place and alive while the battle steps.
struct ShotLog : UnitListener {
    explicit ShotLog(GameUnitController& shooter) : unit(shooter) { unit.SetViewer(this); }
    void OnShoot(const GameUnitController&) override { frames.push_back(unit.AI_Frame); }

    GameUnitController& unit;
    std::vector<int> frames;
};

} // namespace

TEST_F(UnitCombat, FiresAMagazineAndThenReloads)
{
    UnitData card = Card(Tower);
    card.ROF = 4;
    card.Magazine = 3;
    card.Reload = 2;
    ShotLog log(Place(card, Player, {0, 0, 0}));
    Place(Dummy(Tower), Opponent, {100, 0, 0});
    // Shots fall on multiples of ROF 4, in cycles of Magazine * Reload = 6 slots, or 24 frames, of
    // which the first 3 slots fire: 24, 28, 32, then silence until 48. The first cycle shows just
    // 4 and 8, as its slot at frame 0 gives no shot.
    Run(49);
    EXPECT_THAT(log.frames, testing::ElementsAre(4, 8, 24, 28, 32, 48));
}

TEST_F(UnitCombat, EveryWeaponHurtsItsTargetByTheBonusForItsType)
{
    using enum WeaponType;
    const std::vector<std::pair<UnitType, WeaponType>> weapons = {
        {Soldier, Rifle},     {Soldier, Rocket}, {Vehicle, Rifle},    {Vehicle, MiniCannon},
        {Vehicle, Fire},      {Vehicle, Cannon}, {Vehicle, Rocket},   {Vehicle, Artillery},
        {Helicopter, Rocket}, {Tower, Rifle},    {Helicopter, Rifle}, {Tower, Rocket}};
    for (const auto& [type, weapon] : weapons) {
        for (const auto& [victimType, loss] : {std::pair{Soldier, 20}, {Vehicle, 30}, {Helicopter, 40}, {Tower, 50}}) {
            // Drops the cards of the previous round, which keeps the table within the capacity
            // reserved for it. Restart has to follow at once, since the old units point at those
            // cards.
            CommonDB::AllUnits.resize(CommonDB::CastleCardUID + 1);
            Restart();
            UnitData card = Card(type);
            card.WeaponType = weapon;
            card.ROF = 100;
            card.SoldierDamageBonus = 2;
            card.VehicleDamageBonus = 3;
            card.HelicopterDamageBonus = 4;
            card.BuildingDamageBonus = 5;
            Place(card, Player, {0, 0, 0});
            const auto& victim = Place(Dummy(victimType), Opponent, {150, 0, 63});
            // With ROF 100 this leaves room for the shot at frame 100 and its flight, but not for
            // the one at 200. The loss is thus a single hit of 10 times the bonus.
            Run(190);
            EXPECT_EQ(victim.Health, 1000 - loss) << int(type) << " " << int(weapon) << " at " << int(victimType);
        }
    }
}

TEST_F(UnitCombat, TakesThePreferredTypeElseTheFirstInTheList)
{
    UnitData hunter = Card(Tower);
    hunter.MyAIType = AIType::APL;
    UnitData ghost = Dummy(Trap);
    ghost.Health = 0;
    const auto& picky = Place(hunter, Player, {300, 0, 0});
    const auto& plain = Place(Card(Tower), Player, {300, 0, 0});
    Place(ghost, Opponent, {350, 0, 0});
    const auto& behindItsLine = Place(Dummy(Soldier), Opponent, {420, 0, 0});
    const auto& far = Place(Dummy(Vehicle), Opponent, {120, 0, 0});
    const auto& near = Place(Dummy(Soldier), Opponent, {250, 0, 0});
    // Both hunters stand at 300 with range 200. The list starts with the ghost, which has no
    // health, and the soldier at 420, which is in peace; both are passed over. Plain then takes
    // the vehicle, 180 away, though the soldier at 250 is closer, while picky skips the vehicle
    // for that soldier.
    Run(3);
    EXPECT_EQ(picky.EnemyInSight, &near);
    EXPECT_EQ(plain.EnemyInSight, &far);
    EXPECT_TRUE(behindItsLine.InPeace);
}

TEST_F(UnitCombat, DamageRoundsToEvenAndAKillIsRewardedOnce)
{
    auto& unit = Place(Dummy(Vehicle), Opponent, {});
    // 1.5 and 2.5 points both round to 2, giving 996. Rounding halves up would take 2 and 3 and
    // leave 995.
    unit.ApplyDamage(150);
    unit.ApplyDamage(250);
    EXPECT_EQ(unit.Health, 996);
    unit.Heal(9000);
    EXPECT_EQ(unit.Health, 1000);

    unit.ApplyDamage(100000);
    unit.ApplyDamage(100000);
    Place(Dummy(Trap), Opponent, {}).Kill();
    Place(Dummy(Tower), Player, {}).Kill();
    EXPECT_EQ(battle.MissionScore, 100);
    EXPECT_EQ(battle.OpponentScore, 100);
    // The dead keep their place in the list until the next step clears them, so indices hold
    // within a step.
    EXPECT_EQ(battle.OpponentMovingUnits.size(), 3U);
    Run(1);
    EXPECT_EQ(battle.OpponentMovingUnits.size(), 1U);
    EXPECT_EQ(battle.PlayerMultiKillNo, 1);
}

TEST_F(UnitCombat, ATowerCannotShootAtItsFeet)
{
    Place(Card(Tower), Player, {0, 0, 0});
    auto& victim = Place(Dummy(Tower), Opponent, {29, 0, 0});
    // Covers the shot due at frame 10, which 29 is too close for. The next ten steps cover frame
    // 20, when the victim stands at 30 and is hit once.
    Run(15);
    EXPECT_EQ(victim.Health, 1000);
    victim.SetPosition({30, 0, 0});
    Run(10);
    EXPECT_EQ(victim.Health, 990);
}

TEST_F(UnitCombat, SupportUnitsHealTheirKindAndYieldResource)
{
    for (const UnitType type : {Vehicle, Tower}) {
        Restart();
        UnitData card = Dummy(type);
        card.Attack = 500;
        Place(With(card, SpecAbilType::Health, 100), Player, {0, 0, 63});
        card.Attack = 700;
        Place(With(card, SpecAbilType::Repair, 100), Player, {0, 0, -63});
        card.Attack = 2;
        Place(With(card, SpecAbilType::Ammo), Opponent, {300, 0, 0});
        auto& squad = Place(Dummy(Soldier), Player, {99, 0, 0});
        auto& farSquad = Place(Dummy(Soldier), Player, {100, 0, 0});
        auto& truck = Place(Dummy(Vehicle), Player, {-99, 0, 0});
        squad.Health = farSquad.Health = truck.Health = 100;
        // Two actions, at 10 and 20: the squad gains 2 * 5, the truck 2 * 7, and Ammo yields 2 * 2
        // * 100. Reach is judged along x and excludes the radius itself: the squad at 99 is about
        // 117 from its healer in a straight line, yet is healed, and the one at 100 is not.
        Run(21);
        EXPECT_EQ(squad.Health, 110);
        EXPECT_EQ(farSquad.Health, 100);
        EXPECT_EQ(truck.Health, 114);
        EXPECT_EQ(battle.OpponentScore, 400);
    }
}

TEST_F(UnitCombat, CarriersBringSquadsThatAreNotCountedAsDrops)
{
    Place(With(Dummy(Vehicle), SpecAbilType::SpawnRifle), Player, {-100, 0, 63});
    Place(With(Dummy(Vehicle), SpecAbilType::SpawnRocket), Opponent, {100, 0, -63});
    // Each carrier sets its squad down 50 ahead of itself, at the end of its side's list.
    // StartFrame 21 still lies ahead of these 11 steps.
    Run(11);
    const auto& rifles = *battle.PlayerMovingUnits.back();
    const auto& rockets = *battle.OpponentMovingUnits.back();
    EXPECT_EQ(rifles.MyDbUnitData->UID, CommonDB::SoldierRifleUID);
    EXPECT_EQ(rifles.Position(), (IntVec3{-50, 0, 63}));
    EXPECT_EQ(rifles.StartFrame, 21);
    EXPECT_EQ(rockets.MyDbUnitData->UID, CommonDB::SoldierRocketUID);
    EXPECT_EQ(rockets.Position(), (IntVec3{50, 0, -63}));
    EXPECT_EQ(battle.DroppedCardsCount + battle.OpponentDroppedCardsCount, 0);
}

TEST_F(UnitCombat, RammersAndMinesBlowUpOnWhatTheyAreMadeFor)
{
    for (const UnitType type : {Vehicle, Trap}) {
        Restart();
        UnitData card = Card(type);
        card.WeaponType = WeaponType::None;
        const auto& hunter = Place(With(card, SpecAbilType::SlfDstVeh), Player, {0, 0, 0});
        auto& squad = Place(Dummy(Soldier), Opponent, {100, 0, 0});
        Run(30);
        EXPECT_FALSE(hunter.IsDead);

        const auto& truck = Place(Dummy(Vehicle), Opponent, {180, 0, 0});
        const auto& barrel = Place(With(card, SpecAbilType::SlfDstAll, 1), Player, {0, 0, 63});
        // The barrel hits at 180 despite its Radius of 1. A single hit on the truck also shows
        // that the hunter does not go off for a vehicle that far away.
        Run(11);
        EXPECT_TRUE(barrel.IsDead);
        EXPECT_EQ(squad.Health, 990);
        EXPECT_EQ(truck.Health, 990) << "the blast reaches as far as Range";
        EXPECT_EQ(battle.OpponentScore, 0) << "blowing up feeds nobody";

        squad.Kill();
        const auto& nearTruck = Place(Dummy(Vehicle), Opponent, {100, 0, 0});
        // Index 2 is the truck: one unit is in the list from the start, and the squad just killed
        // still holds index 1. That leaves nearTruck as the living vehicle.
        battle.OpponentMovingUnits[2]->Kill();
        Run(20);
        EXPECT_TRUE(hunter.IsDead);
        EXPECT_EQ(nearTruck.Health, 990);
    }
}

TEST_F(UnitCombat, AFlameTrapBurnsUntilItsLifetimeEnds)
{
    UnitData card = With(Card(Trap), SpecAbilType::Flame);
    card.LifeTime = 40;
    const auto& trap = Place(card, Player, {});
    const auto& squad = Place(Dummy(Soldier), Opponent, {50, 0, 0});
    Run(40);
    EXPECT_FALSE(trap.IsDead);
    Run(20);
    EXPECT_TRUE(trap.IsDead);
    // Four burns of 10, at frames 10 to 40; a fifth at 50 would leave 950.
    EXPECT_EQ(squad.Health, 960);
}

TEST_F(UnitCombat, ABombActsUntilItsFirstActionPastItsLifetimeAndSparesCastles)
{
    UnitData card = With(Card(Bomb), SpecAbilType::SlfDstAll, 100);
    card.ROF = 30;
    card.LifeTime = 100;
    const auto& bomb = Place(card, Player, {520, 0, 0});
    const auto& truck = Place(Dummy(Vehicle), Opponent, {500, 0, 0});
    Run(200);
    EXPECT_TRUE(bomb.IsDead);
    // The bomb acts at 30, 60, 90 and 120, the last being its first action past 100. A castle
    // takes 2 from each blast where a truck takes 10.
    EXPECT_EQ(truck.Health, 1000 - 4 * 10);
    EXPECT_EQ(battle.OppCastle->Health, 1000 - 4 * 2);
}

TEST_F(UnitCombat, ABombDoesNotActAgainWhenTheStepCountStandsStill)
{
    Place(With(Card(Bomb), SpecAbilType::SlfDstAll, 100), Player, {});
    const auto& truck = Place(Dummy(Vehicle), Opponent, {});
    Run(11);
    // Stops the count just after the first action. Acting on through the next 50 steps at one
    // blast in ten would bring the truck down to 940.
    battle.InAction = false;
    Run(50);
    EXPECT_EQ(truck.Health, 990);
}

TEST_F(UnitCombat, AnEmpFreezesVehiclesAndDownsHelicopters)
{
    UnitData card = With(Card(Bomb), SpecAbilType::EMP, 200);
    card.Attack = 2;
    card.LifeTime = 0;
    UnitData mover = Dummy(Vehicle);
    mover.Speed = 40;
    Place(card, Player, {});
    const auto& truck = Place(mover, Opponent, {});
    const auto& helicopter = Place(Dummy(Helicopter), Opponent, {});
    const auto& squad = Place(Dummy(Soldier), Opponent, {0, 0, 63});
    Run(11);
    EXPECT_TRUE(helicopter.IsDead);
    EXPECT_EQ(squad.EMPLastFrame, 0);

    const IntVec3 frozenAt = truck.Position10();
    // The freeze outlasts these 79 steps and ends in the one after, so the two runs pin its length
    // to the step.
    Run(79);
    EXPECT_EQ(truck.Position10(), frozenAt);
    Run(1);
    EXPECT_NE(truck.Position10(), frozenAt);
}

TEST_F(UnitCombat, HelpfulBombsHealAndBoostForAWhile)
{
    UnitData card = Card(Bomb);
    card.LifeTime = 0;
    Place(With(card, SpecAbilType::HealthBomb, 999), Player, {});
    card.Attack = 85;
    Place(With(card, SpecAbilType::DamageBoost, 100), Player, {});
    auto& tower = Place(Card(Tower), Player, {});
    const auto& victim = Place(Dummy(Tower), Opponent, {50, 0, 0});
    tower.Health = battle.PlayerCastle->Health = 100;
    Run(71);
    EXPECT_EQ(tower.Health, 110);
    EXPECT_EQ(battle.PlayerCastle->Health, 104);
    // Seven shots: the one at frame 10 is plain, those at 20 to 60 are doubled, and the one at 70
    // is plain again.
    EXPECT_EQ(victim.Health, 1000 - 10 - 5 * 20 - 10);
}

TEST_F(UnitCombat, ShellsHurtAnAreaRocketsOneUnitAndBothPassOverTraps)
{
    const auto& trap = Place(Dummy(Trap), Opponent, {100, 0, 0});
    const auto& first = Place(Dummy(Vehicle), Opponent, {300, 0, 0});
    const auto& second = Place(Dummy(Vehicle), Opponent, {305, 0, 0});
    // The team given to Launch is the one that gets hurt, not the one that shoots.
    battle.Launch(Missile::Kind::Rocket, 100, Opponent, {0, 20, 0}, first.MidPosition());
    Run(21);
    // A rocket covers 12.5 per step, so it is at 262.5 here and strikes in the next step, short of
    // the vehicle's middle at 300.
    EXPECT_EQ(battle.Missiles().at(0).Position1000.x, 21 * 12500);
    Run(1);
    EXPECT_EQ(first.Health, 999);
    EXPECT_EQ(second.Health, 1000);

    battle.Launch(Missile::Kind::ArtilleryShot, 1000, Opponent, {0, 20, 0}, first.MidPosition(), 40);
    Run(60);
    EXPECT_EQ(first.Health, 989);
    EXPECT_EQ(second.Health, 990);
    EXPECT_EQ(trap.Health, 1000);
}

TEST_F(UnitCombat, AProjectileThatMissesIsTakenAway)
{
    battle.Launch(Missile::Kind::Rocket, 100, Opponent, {0, 20, 0}, {0, 20, 100});
    battle.Launch(Missile::Kind::Rocket, 100, Opponent, {0, 20, 0}, {0, 20, 0});
    // Aimed down to height 0, whereas the first rocket flies level and the second has its own
    // start as target, which gives no direction. One of the three is gone before the least
    // lifetime is up.
    battle.Launch(Missile::Kind::Rocket, 100, Opponent, {0, 20, 0}, {0, 0, 100});
    Run(Missile::kLeastLifeTime - 1);
    EXPECT_EQ(battle.Missiles().size(), 2U);
    Run(1);
    EXPECT_TRUE(battle.Missiles().empty());
}

TEST_F(UnitCombat, AShellFliesAsLongAsItsShotNeeds)
{
    // Shots longer than today's cards fire, each still on its way when the least lifetime is up. Off the middle lane,
    // so that they pass the castle.
    using enum Missile::Kind;
    for (const auto& [kind, distance] : {std::pair{Rocket, 1700}, {TankShot, 3100}, {ArtilleryShot, 750}}) {
        CommonDB::AllUnits.resize(CommonDB::CastleCardUID + 1);
        Restart();
        const auto& victim = Place(Dummy(Vehicle), Opponent, {distance, 0, -63});
        battle.Launch(kind, 1000, Opponent, {0, 20, -63}, victim.MidPosition());
        // The shot must still be flying here and land within the 40 steps that follow. A rocket
        // needs about 1700 / 12.5 = 136 steps, so a change to kLeastLifeTime or to a missile's
        // speed calls for new distances.
        Run(Missile::kLeastLifeTime);
        EXPECT_EQ(victim.Health, 1000) << distance;
        Run(40);
        EXPECT_EQ(victim.Health, 990) << distance;
        EXPECT_TRUE(battle.Missiles().empty()) << distance;
    }
}

/*
 * Builds the battle that the rule tests play in. The constructor loads the game's database and
 * field, pins the values that tuning could change, and starts a battle. Place adds a card to the
 * shared unit table and spawns a unit from it; Run then steps the battle. Restart replaces the
 * battle but leaves the table as it has grown.
 */
#include "battle/RulesTest.h"

#include "core/database/CommonDB.h"
#include "engine/storage/DataFiles.h"

Battlefield LoadGameData()
{
    CommonDB::Reset();
    CommonDB::LoadInfo(DataFiles::ReadText("database.txt"));
    return Battlefield::Parse(DataFiles::ReadText(Battlefield::kFileName));
}

RulesTest::RulesTest() : field(LoadGameData())
{
    // Units point at their cards, so the table must not move as it grows.
    CommonDB::AllUnits.reserve(CommonDB::kMaxCards);
    CommonDB::Diffs[Diff::PropertyLevel] = {.ClampMin = 0, .ClampMax = 10, .A = 0, .B = 1, .P = 1};
    UnitData& castle = CommonDB::AllUnits[CommonDB::CastleCardUID];
    castle.Health = 1000;
    castle.Range = 0;

    field.Shields.clear();
    setup.PlayerLevels.fill(1);
    setup.OpponentLevels.fill(1);
    setup.BonusFrames = setup.InitScore = setup.AddScore = 0;
    Restart();
}

void RulesTest::Restart()
{
    battle.Reset(field, setup);
    // Set after Reset, because a battle with InAction off does not advance its step count.
    battle.InAction = true;
}

void RulesTest::Run(int steps)
{
    while (steps-- > 0)
        battle.Step();
}

UnitData RulesTest::Card(UnitType type)
{
    UnitData card;
    card.UnitType = type;
    card.Media = type == UnitType::Helicopter ? UnitMedia::Air : UnitMedia::Ground;
    card.Target = UnitMedia::GrAndAir;
    card.Blockable = IsLaneUnit(type);
    card.WeaponType = WeaponType::Rifle;
    card.SkinNo = 99;
    card.Health = 1000;
    card.Attack = 10;
    card.Range = 200;
    card.ROF = 10;
    card.Magazine = card.Reload = 1;
    card.SoldierDamageBonus = card.VehicleDamageBonus = card.HelicopterDamageBonus = card.BuildingDamageBonus = 1;
    card.LifeTime = -1;
    return card;
}

UnitData RulesTest::Dummy(UnitType type)
{
    UnitData card = Card(type);
    card.WeaponType = WeaponType::None;
    card.Range = 0;
    return card;
}

int RulesTest::Register(UnitData card)
{
    // The UID doubles as the index into AllUnits, so it has to be read before the push.
    card.UID = CommonDB::AllUnits.Count();
    CommonDB::AllUnits.push_back(card);
    return card.UID;
}

GameUnitController& RulesTest::Place(const UnitData& card, Team team, IntVec3 position)
{
    GameUnitController& unit = *battle.SpawnInMiddleOfBattle(Register(card), 1, team, position);
    // A helicopter gets its EnterBattle call here, so that it takes part like the other placed
    // units.
    if (card.UnitType == UnitType::Helicopter)
        unit.EnterBattle();
    return unit;
}

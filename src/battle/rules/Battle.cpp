/*
 * Runs a battle in fixed steps whose order does not depend on which device runs it. Reset builds
 * the field and both castles; cards and brought squads then pass through SpawnMovingUnit, which
 * creates a unit and enlists it in a sorted list. While the battle is in action, each unskipped
 * Step first settles time, income and verdict, then moves units, bombs, projectiles and crates.
 * The _units vector keeps every unit alive until Clear, while the lists hold plain pointers. A
 * listener hears of the events, and StateDigest condenses the state for comparison between
 * devices.
 */
#include "battle/rules/Battle.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/rules/units/UnitFactory.h"
#include "core/database/CommonDB.h"

namespace {

constexpr int kDoubleIncomeFrames = 2400;
constexpr int kMultiKillWindow = 160;
constexpr float kDrawMargin = 0.05f;
constexpr int kCrateDropHeight = 150;
constexpr int kSlotRadius = 10;
constexpr std::size_t kUsualMissileCount = 512;

/// Both devices learn of a side's drops in one order but at different moments, so the moment must not count.
std::pair<int, bool> ListRank(const GameUnitController* unit)
{
    // False sorts before true, so on a shared start frame a brought squad stands ahead of a
    // dropped card.
    return {unit->StartFrame, !unit->WasBrought};
}

} // namespace

void Battle::Clear()
{
    // Viewers may keep their units; what those point at is about to go.
    for (const auto& unit : _units) {
        unit->EnemyInSight = unit->BlockingUnit = nullptr;
        unit->BlockingShield = nullptr;
    }
    for (UnitList* list : {&PlayerMovingUnits, &OpponentMovingUnits, &_leftBombs, &_rightBombs})
        list->clear();
    PlayerCastle = OppCastle = nullptr;
    _units.clear();
    _missiles.clear();
    _crates.Reset(0);

    InAction = false;
    TotFrames = MaxFrames = WaitFrames = 0;
    MissionScore = MissionAddScore = 0;
    OpponentScore = 0;
    DroppedCardsCount = OpponentDroppedCardsCount = 0;
    PlayerMultiKillTimer = PlayerMultiKillNo = MultiKillMoney = 0;
}

void Battle::Reset(const Battlefield& field, const BattleSetup& setup)
{
    Clear();
    _field = field;
    _setup = setup;
    _missiles.reserve(kUsualMissileCount);
    MissionScore = setup.InitScore;
    MissionAddScore = setup.AddScore;
    BonusFrames = setup.BonusFrames;
    MaxFrames = setup.MaxFrames;

    _crates.Reset(setup.Seed);
    if (setup.AllBonus)
        _crates.DropEverywhere();
    // The castles come after _field and _setup are stored, because SetupFor reads the side, level
    // and model from them.
    PlayerCastle = CreateCastle(Team::Player);
    OppCastle = CreateCastle(Team::Opponent);
}

CastleController* Battle::CreateCastle(Team team)
{
    const auto castle = std::make_shared<CastleController>();
    castle->Initialize(SetupFor(CommonDB::CastleCardUID, team, SideOf(team).Castle));
    Enlist(castle);
    // Activation follows enlisting, so the listener already knows the castle by then. The raw
    // pointer returned below stays good until Clear.
    castle->Activate();
    return castle.get();
}

UnitSetup Battle::SetupFor(int unitUid, Team team, IntVec3 position)
{
    const LevelsByCard& levels = team == Team::Player ? _setup.PlayerLevels : _setup.OpponentLevels;
    // StartFrame and WayLine are left for the caller to fill in. A card id beyond the level table
    // makes at() throw.
    return {.CardUid = unitUid,
            .Level = levels.at(static_cast<std::size_t>(unitUid)),
            .MyTeam = team,
            .InitPos = position,
            .Model = _field.ModelOf(CommonDB::AllUnits[unitUid]),
            .MyBattle = this};
}

void Battle::Enlist(const std::shared_ptr<GameUnitController>& unit)
{
    _units.push_back(unit);
    UnitList& list = unit->Type() == UnitType::Bomb ? BombsOf(unit->MyTeam) : ListOf(unit->MyTeam);
    // Inserting by rank keeps the list sorted however late a drop is heard of: with start frames
    // 100 and 140 listed, a unit for 120 goes between them. Equal ranks stay in order of arrival.
    list.insert(std::ranges::upper_bound(list, ListRank(unit.get()), {}, ListRank), unit.get());
    Listener().OnUnitCreated(unit);
}

GameUnitController* Battle::SpawnMovingUnit(int unitUid, int startFrame, Team myTeam, int wayLine, IntVec3 dropPos,
                                            bool spawnInMiddleOfBattle)
{
    const bool isCard = CommonDB::AllUnits.HasRow(unitUid) && unitUid != CommonDB::CastleCardUID;
    if (!isCard || wayLine < 0 || wayLine >= Battlefield::kLaneCount)
        return nullptr;

    const UnitType type = CommonDB::AllUnits[unitUid].UnitType;
    // A lane unit starts at its side's spawn point, and a brought one takes over only the x of
    // dropPos. Other types stand exactly at dropPos.
    IntVec3 position = type == UnitType::Helicopter ? SideOf(myTeam).HeliSpawnPos : SideOf(myTeam).SpawnPos;
    if (spawnInMiddleOfBattle)
        position.x = dropPos.x;

    UnitSetup setup = SetupFor(unitUid, myTeam, IsLaneUnit(type) ? position : dropPos);
    setup.StartFrame = startFrame;
    setup.WayLine = wayLine;
    const auto unit = CreateUnit(setup);
    if (!unit)
        return nullptr;
    // Only a card that is taken counts as dropped, and a squad that a vehicle brings is no card.
    if (!spawnInMiddleOfBattle && myTeam == Team::Player) {
        ++DroppedCardsCount;
    } else if (!spawnInMiddleOfBattle) {
        // The drop is announced before Enlist, so the listener hears of the card before it hears
        // of the unit.
        Listener().OnOpponentDrop(unitUid);
        ++OpponentDroppedCardsCount;
    }
    unit->WasBrought = spawnInMiddleOfBattle;
    // A held-back card is already in its list, but projectiles, crates and the digest pass over it
    // until its start. A brought squad is not held back, even with a start frame still ahead.
    unit->IsHeldBack = _setup.BetweenPeople && !spawnInMiddleOfBattle;
    Enlist(unit);
    return unit.get();
}

GameUnitController* Battle::SpawnInMiddleOfBattle(int unitUid, int frameDelay, Team myTeam, IntVec3 myPos)
{
    const int wayLine = _field.WayLineAt(static_cast<float>(myPos.z));
    return SpawnMovingUnit(unitUid, TotFrames + frameDelay, myTeam, wayLine, myPos, true);
}

GameUnitController* Battle::DropPlayerCard(int unitUid, int wayLine, IntVec3 dropPos)
{
    GameUnitController* unit =
        SpawnMovingUnit(unitUid, TotFrames + BattleParams::StartUnitDelay, Team::Player, wayLine, dropPos);
    // Whether the card is affordable is for the caller to check first; the cost comes off whatever
    // the score is.
    if (unit)
        MissionScore -= unit->MyDbUnitData->CardCost;
    return unit;
}

GameUnitController* Battle::DropOpponentCard(int unitUid, int wayLine, IntVec3 dropPos)
{
    GameUnitController* unit =
        SpawnMovingUnit(unitUid, TotFrames + BattleParams::StartUnitDelay, Team::Opponent, wayLine, dropPos);
    if (unit)
        OpponentScore -= static_cast<float>(unit->MyDbUnitData->CardCost);
    return unit;
}

void Battle::Launch(Missile::Kind kind, int attack, Team victims, IntVec3 start, IntVec3 target, int radius)
{
    // This reference lasts only until the vector grows or is erased from. Keep the Id and ask
    // FindMissile when the projectile is needed later.
    Missile& missile = _missiles.emplace_back();
    // Clear leaves this counter alone, so an id kept from an earlier battle does not match a new
    // projectile.
    missile.Id = ++_lastMissileId;
    missile.Launch(kind, attack, victims, start, target, radius);
    Listener().OnMissileLaunched(missile);
}

void Battle::Reward(Team team, const Earning& earning)
{
    if (team == Team::Opponent)
        OpponentScore += static_cast<float>(earning.Amount);
    else if (!Listener().CarryToPlayer(earning))
        MissionScore = WrappingAdd(MissionScore, earning.Amount);
}

std::optional<Mission_ENDREASON> Battle::Step()
{
    // TotFrames stands still while steps are skipped, which is how this device lets the other
    // catch up.
    if (WaitFrames > 0) {
        --WaitFrames;
        _crates.TestGathering();
        return std::nullopt;
    }

    const auto verdict = InAction ? StepManager() : std::nullopt;
    // The rest of the step still runs after a verdict. Later steps skip the manager, so the clock
    // stops while units and projectiles go on moving.
    if (verdict)
        InAction = false;
    // Admission comes before the units step, so a card whose StartFrame equals TotFrames acts in
    // this very step.
    AdmitStartingUnits();
    // Left goes first rather than Player, since each device calls its own side Player and the two
    // would otherwise step in different orders.
    StepUnits(LeftTeam());
    StepUnits(OtherTeam(LeftTeam()));
    for (UnitList* bombs : {&_leftBombs, &_rightBombs}) {
        for (GameUnitController* bomb : *bombs)
            bomb->Step();
        std::erase_if(*bombs, [](const GameUnitController* bomb) { return bomb->IsDead; });
    }
    StepMissiles();
    _crates.Sink();
    _crates.TestGathering();
    return verdict;
}

std::optional<Mission_ENDREASON> Battle::StepManager()
{
    ++TotFrames;
    RunDownMultiKill();
    if (TotFrames <= MaxFrames)
        MissionScore = std::min(WrappingAdd(MissionScore, Income()), BattleParams::MaxScore);
    // With BonusFrames at 600 a crate falls on frames 600, 1200 and so on; 0 turns crates off and
    // must be tested before the division.
    if (BonusFrames != 0 && TotFrames % BonusFrames == 0)
        _crates.InstantiatedBonusObject({0, kCrateDropHeight, 0});

    // Time is judged before the castles, so past MaxFrames the health comparison decides even if a
    // castle fell in the last step.
    if (TotFrames > MaxFrames)
        return JudgeOnTime();
    if (OppCastle->IsDead)
        return Mission_ENDREASON::PlayerWon;
    if (PlayerCastle->IsDead)
        return Mission_ENDREASON::OpponentWon;
    return std::nullopt;
}

bool Battle::IsIncomeDoubled() const
{
    // With MaxFrames at 7200, income doubles from frame 4801 on.
    return TotFrames > MaxFrames - kDoubleIncomeFrames;
}

int Battle::Income() const
{
    return IsIncomeDoubled() ? 2 * MissionAddScore : MissionAddScore;
}

void Battle::PayOpponentIncome(float difficulty)
{
    // A fractional difficulty is why this score is a float: an income of 5 at 0.5 adds 2.5.
    // StepManager pays only the player, so the caller has to call this once per step.
    OpponentScore =
        std::min(OpponentScore + difficulty * static_cast<float>(Income()), static_cast<float>(BattleParams::MaxScore));
}

void Battle::RunDownMultiKill()
{
    // Each kill sets the timer back to 160, so a series closes 160 counted steps after its last
    // kill. With no series open the timer drops to -1 and is put back to 0 below.
    if (--PlayerMultiKillTimer > 0)
        return;
    // The whole series is paid at its close: three kills earn three times the rate, a single kill
    // nothing.
    if (PlayerMultiKillNo >= 2)
        MultiKillMoney += PlayerMultiKillNo * BattleParams::MultiKillMoney;
    PlayerMultiKillTimer = PlayerMultiKillNo = 0;
}

Mission_ENDREASON Battle::JudgeOnTime() const
{
    const float lead = PlayerCastle->HealthFraction() - OppCastle->HealthFraction();
    // Health of 0.62 against 0.58 is a lead of 0.04 and counts as a draw; 0.62 against 0.50 wins.
    if (std::abs(lead) < kDrawMargin)
        return Mission_ENDREASON::TimeUp;
    return lead > 0 ? Mission_ENDREASON::PlayerWon : Mission_ENDREASON::OpponentWon;
}

void Battle::AdmitStartingUnits()
{
    for (const UnitList* list : {&PlayerMovingUnits, &OpponentMovingUnits, &_leftBombs, &_rightBombs})
        for (GameUnitController* unit : *list)
            if (unit->IsHeldBack && unit->StartFrame <= TotFrames)
                unit->EnterBattle();
}

void Battle::StepUnits(Team team)
{
    // By index: a vehicle may add a squad further down the list during its own step.
    UnitList& units = ListOf(team);
    for (std::size_t i = 0; i < units.size();) {
        GameUnitController& unit = *units[i];
        // The flag is read one step after it was set. Erasing moves the next unit into place i, so
        // i must not advance; the object itself lives on in _units.
        if (unit.RemoveOnNextFrame) {
            CountKill(unit);
            unit.RemoveOnNextFrame = false;
            units.erase(units.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            unit.Step();
            ++i;
        }
    }
}

void Battle::CountKill(const GameUnitController& unit)
{
    // Only the opponent's losses feed the player's series, and traps are left out. Bombs do not
    // get here, being stepped from their own lists.
    if (unit.MyTeam != Team::Opponent || unit.Type() == UnitType::Trap)
        return;
    PlayerMultiKillTimer = kMultiKillWindow;
    if (++PlayerMultiKillNo >= 2)
        Listener().OnMultiKill(PlayerMultiKillNo);
}

void Battle::StepMissiles()
{
    for (Missile& missile : _missiles) {
        // Bombs are in neither side's list, so no projectile can hit them.
        const UnitList& victims = UnitsOf(missile.Victims);
        if (const auto impact = missile.Step(victims)) {
            missile.Explode(*impact, victims);
            Listener().OnMissileExploded(missile, *impact);
        }
    }
    // Removal waits until the loop is over, because erasing inside it would shift the projectiles
    // still to be stepped.
    std::erase_if(_missiles, [](const Missile& missile) { return missile.IsSpent(); });
}

std::vector<IntVec3> Battle::FreeSlots(Team team, UnitType type) const
{
    std::vector<IntVec3> slots = type == UnitType::Trap ? SideOf(team).TrapPoses : SideOf(team).TowerPoses;
    std::erase_if(slots, [&](IntVec3 slot) {
        return std::ranges::any_of(UnitsOf(team), [&](const GameUnitController* unit) {
            // A held-back card already takes its slot, while a unit of another type leaves it
            // free.
            return unit->Type() == type && IsNearerThan(unit->Position(), slot, kSlotRadius);
        });
    });
    return slots;
}

float Battle::PowerOf(Team team) const
{
    float power = 0;
    for (const GameUnitController* unit : UnitsOf(team))
        if (!unit->IsCastle)
            power += unit->CardPower;
    return power;
}

const Missile* Battle::FindMissile(int id) const
{
    const auto found = std::ranges::find(_missiles, id, &Missile::Id);
    return found == _missiles.end() ? nullptr : &*found;
}

BattleListener& Battle::Listener() const
{
    // A listener that ignores everything stands in for none, which spares callers a null test.
    static BattleListener nobody;
    return _listener ? *_listener : nobody;
}

std::uint64_t Battle::StateDigest() const
{
    Digest digest;
    for (const UnitList* list : {&UnitsOf(LeftTeam()), &UnitsOf(OtherTeam(LeftTeam())), &_leftBombs, &_rightBombs})
        for (const GameUnitController* unit : *list)
            if (!unit->IsHeldBack)
                unit->AddTo(digest);
    for (const Missile& missile : _missiles)
        missile.AddTo(digest);
    return digest.Value();
}

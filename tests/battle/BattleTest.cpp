/*
 * Advances the battle rules step by step and checks what becomes of income, castles, kills, drops,
 * unit lists and crates. Tests that need other conditions change the setup and call Restart before
 * placing or dropping units, because the setup is read when a battle begins. Several expectations
 * sit one step before and one step after a change, so moving an event within the step can break
 * them.
 */
#include <limits>

#include <gmock/gmock.h>

#include "battle/RulesTest.h"

using enum UnitType;
using enum Team;
using enum Mission_ENDREASON;

using BattleStep = RulesTest;

TEST_F(BattleStep, AStallStopsEverythingAtOnce)
{
    UnitData card = Card(Vehicle);
    card.Speed = 40;
    Place(card, Player, {});
    Run(20);
    // With a vehicle on the move and a rocket in flight, a step that was not fully stalled would
    // alter the digest.
    battle.Launch(Missile::Kind::Rocket, 1, Opponent, {0, 20, 0}, {0, 20, 9});
    const auto before = battle.StateDigest();
    battle.WaitFrames = 3;
    // Three steps use up the wait without counting as frames, and the fourth is frame 21.
    Run(3);
    EXPECT_EQ(battle.TotFrames, 20);
    EXPECT_EQ(battle.StateDigest(), before);
    Run(1);
    EXPECT_EQ(battle.TotFrames, 21);
    EXPECT_NE(battle.StateDigest(), before);
}

TEST_F(BattleStep, IncomeDoublesInTheLastMinuteAndIsCapped)
{
    battle.MaxFrames = 7200;
    battle.MissionAddScore = 3;
    // Income doubles for the last 2400 of 7200 frames: step 4800 still pays 3 and step 4801 pays
    // 6. Step 7201 ends the battle and pays nothing.
    for (const auto& [step, income] : {std::pair{4800, 3}, {4801, 6}, {7200, 6}, {7201, 0}}) {
        // Step counts the frame before it pays, so the counter starts one short of the step under
        // test.
        battle.TotFrames = step - 1;
        battle.MissionScore = 0;
        EXPECT_EQ(battle.Step().has_value(), step == 7201);
        EXPECT_EQ(battle.MissionScore, income) << step;
    }
    Restart();
    // Starts above the cap, so the step has to bring the score down as well as stop it from
    // growing.
    battle.MissionScore = BattleParams::MaxScore + 500;
    Run(1);
    EXPECT_EQ(battle.MissionScore, BattleParams::MaxScore);
}

TEST_F(BattleStep, EndsByTheCastles)
{
    struct Case {
        int player, opponent;
        bool timeIsUp;
        Mission_ENDREASON reason;
    };
    // When time runs out, a lead of 40 is still a draw and a lead of 70 decides. If both castles
    // fall in the same step, the player wins.
    for (const Case& end : {Case{520, 480, true, TimeUp},
                            {550, 480, true, PlayerWon},
                            {480, 550, true, OpponentWon},
                            {0, 1, false, OpponentWon},
                            {0, 0, false, PlayerWon}}) {
        Restart();
        // Damage is in hundredths, so (1000 - 520) * 100 takes 480 points and leaves 520.
        battle.PlayerCastle->ApplyDamage((1000 - end.player) * 100);
        battle.OppCastle->ApplyDamage((1000 - end.opponent) * 100);
        battle.TotFrames = end.timeIsUp ? battle.MaxFrames : 0;
        EXPECT_EQ(battle.Step(), end.reason) << end.player << " to " << end.opponent;
        // The reason is given once, so a caller that keeps stepping does not end the battle twice.
        EXPECT_EQ(battle.Step(), std::nullopt);
    }
}

TEST_F(BattleStep, PaysForMultiKillsWhenTheirWindowCloses)
{
    for (const int kills : {3, 1, 2}) {
        for (int kill = 0; kill < kills; ++kill) {
            Place(Dummy(Soldier), Opponent, {}).Kill();
            // The next kill comes while the window is still open, and the two extra steps after a
            // run close it. The total of 5 fits three kills paying 3, a lone one nothing and two
            // paying 2.
            Run(159);
        }
        Run(2);
    }
    EXPECT_EQ(battle.MultiKillMoney, 5 * BattleParams::MultiKillMoney);
}

TEST_F(BattleStep, LaneUnitsEnterAtTheirSideAndBuildingsWhereTheyAreDropped)
{
    // As a guest, the player enters from the right at x 520 and the opponent from the left.
    setup.IamHost = false;
    Restart();
    const IntVec3 point{104, 0, 250};
    const auto& squad = *battle.DropPlayerCard(Register(Card(Soldier)), 2, point);
    const auto& tower = *battle.DropOpponentCard(Register(Card(Tower)), 0, point);
    const auto& helicopter = *battle.DropOpponentCard(Register(Card(Helicopter)), 0, point);
    // Only the lane matters for squads and helicopters, so the z of 250 in the drop point is
    // ignored. The tower stands exactly on the point.
    EXPECT_EQ(squad.Position(), (IntVec3{520, 0, 63}));
    EXPECT_EQ(squad.LTR1M1, -1);
    EXPECT_EQ(tower.Position(), point);
    EXPECT_EQ(helicopter.Position(), (IntVec3{-520, field.StartUnitHeight, -63}));

    // Checks the very step of entry: one short of the delay the squad is still inactive. The
    // helicopter has come down to the ground by that same step.
    Run(BattleParams::StartUnitDelay - 1);
    EXPECT_FALSE(squad.IsActive);
    Run(1);
    EXPECT_TRUE(squad.IsActive);
    EXPECT_EQ(helicopter.Position().y, field.GroundPosY);
}

TEST_F(BattleStep, SurvivesWhateverAPeerSends)
{
    constexpr int huge = std::numeric_limits<int>::max();
    constexpr int lowest = std::numeric_limits<int>::min();
    // Refused in turn: a negative card, one past the table, the castle's own card and a fourth
    // lane.
    EXPECT_EQ(battle.SpawnMovingUnit(-1, 1, Opponent, 0, {}), nullptr);
    EXPECT_EQ(battle.SpawnMovingUnit(1000, 1, Opponent, 0, {}), nullptr);
    EXPECT_EQ(battle.SpawnMovingUnit(CommonDB::CastleCardUID, 1, Opponent, 0, {}), nullptr);
    EXPECT_EQ(battle.SpawnMovingUnit(0, 1, Opponent, 3, {}), nullptr);
    Place(Card(Vehicle), Player, {});
    for (const UnitType type : {Tower, Trap, Bomb, Helicopter})
        for (const int extreme : {huge, lowest, 65536})
            battle.SpawnMovingUnit(Register(Card(type)), -1 - extreme, Opponent, 0, {extreme, 0, extreme});
    Run(100);
    EXPECT_EQ(battle.OpponentMovingUnits.size(), 10U);
}

TEST_F(BattleStep, ARefusedDropCostsNothingAndIsNoDrop)
{
    const int squad = Register(Card(Soldier));
    const int shapeless = Register(Card(UnitType::None));
    const int cost = 300;
    CommonDB::AllUnits[squad].CardCost = CommonDB::AllUnits[shapeless].CardCost = cost;
    CommonDB::AllUnits[CommonDB::CastleCardUID].CardCost = cost;
    // Both sides can afford every priced card here, so the refusals come from the card or the lane
    // and not from the price.
    battle.MissionScore = 1000;
    battle.OpponentScore = 1000;
    for (const auto& [card, lane] :
         {std::pair{squad, 3}, {squad, -1}, {CommonDB::CastleCardUID, 0}, {shapeless, 0}, {1000, 0}, {-1, 0}}) {
        EXPECT_EQ(battle.DropPlayerCard(card, lane, {}), nullptr) << card << " on " << lane;
        EXPECT_EQ(battle.DropOpponentCard(card, lane, {}), nullptr) << card << " on " << lane;
    }
    EXPECT_EQ(battle.MissionScore, 1000);
    EXPECT_EQ(battle.OpponentScore, 1000);
    // The sum being 0 covers both sides, as neither count can go below zero.
    EXPECT_EQ(battle.DroppedCardsCount + battle.OpponentDroppedCardsCount, 0);

    EXPECT_NE(battle.DropPlayerCard(squad, 2, {}), nullptr);
    EXPECT_NE(battle.DropOpponentCard(squad, 0, {}), nullptr);
    EXPECT_EQ(battle.MissionScore, 1000 - cost);
    EXPECT_EQ(battle.OpponentScore, 1000 - cost);
    EXPECT_EQ(battle.DroppedCardsCount + battle.OpponentDroppedCardsCount, 2);
}

TEST_F(BattleStep, ListsAreInTheOrderOfStartStepsWithBroughtSquadsFirst)
{
    const int squad = Register(Dummy(Soldier));
    // Spawned out of order on purpose: the one for step 70 comes first but must end last. Units
    // with the same step keep the order in which they were spawned, the brought squad goes ahead
    // of them, and the castle heads the list.
    auto* late = battle.SpawnMovingUnit(squad, 70, Player, 0, {});
    auto* first = battle.SpawnMovingUnit(squad, 60, Player, 0, {});
    auto* second = battle.SpawnMovingUnit(squad, 60, Player, 0, {});
    auto* brought = battle.SpawnInMiddleOfBattle(squad, 60, Player, {});
    EXPECT_THAT(battle.PlayerMovingUnits, testing::ElementsAre(battle.PlayerCastle, brought, first, second, late));
}

TEST_F(BattleStep, AWaitingUnitIsMetAgainstTheAIButNotBetweenPeople)
{
    for (const bool betweenPeople : {false, true}) {
        setup.BetweenPeople = betweenPeople;
        Restart();
        const auto& waiting = *battle.DropOpponentCard(Register(Dummy(Vehicle)), 0, {});
        const auto& attacker = Place(Dummy(Vehicle), Player, {480, 0, -63});
        battle.Launch(Missile::Kind::Rocket, 100, Opponent, {400, 20, -63}, waiting.MidPosition());
        // The dropped vehicle is still waiting to start at this point. Against the AI it already
        // blocks and takes the rocket's 100 hundredths, so 1000 becomes 999; between people it
        // does neither.
        Run(20);
        EXPECT_EQ(attacker.CheckBlockedByUnit(0), betweenPeople ? nullptr : &waiting);
        EXPECT_EQ(waiting.Health, betweenPeople ? 1000 : 999);
        // By now its wait is over, and both kinds of battle treat it alike.
        Run(40);
        EXPECT_EQ(attacker.CheckBlockedByUnit(0), &waiting);
    }
}

TEST_F(BattleStep, CratesAlternateSidesAndExpire)
{
    battle.BonusFrames = 600;
    // One crate falls every 600 steps, so the first has had time to land while the second has only
    // just been dropped.
    Run(1200);
    const auto& crates = battle.Crates().All();
    ASSERT_EQ(crates.size(), 2U);
    EXPECT_LT(crates[0].Position().x, 0);
    EXPECT_TRUE(crates[0].HasLanded());
    EXPECT_GT(crates[1].Position().x, 0);
    EXPECT_FALSE(crates[1].HasLanded());
    // The first crate fell at step 600 and lasts through step 1619; one step later it is gone.
    Run(419);
    EXPECT_EQ(crates.size(), 2U);
    Run(1);
    EXPECT_EQ(crates.size(), 1U);
}

TEST_F(BattleStep, ACrateGoesToTheOpponentFirstAndNeverToABuilding)
{
    setup.AllBonus = true;
    Restart();
    const auto& poses = field.Left.BonusPoses;
    Place(Dummy(Soldier), Player, poses[0]);
    Place(Dummy(Soldier), Opponent, poses[0]);
    Place(Dummy(Soldier), Player, poses[1]);
    Place(Dummy(Tower), Player, poses[2]);
    // Crates lie at every bonus place on both sides from the start, and none can be taken before
    // step 20.
    Run(19);
    EXPECT_EQ(battle.Crates().All().size(), 2 * poses.size());
    Run(1);
    // Two crates go: the contested one to the opponent and the second to the player's soldier. The
    // one at the tower stays, so each side gains a single bonus.
    EXPECT_EQ(battle.Crates().All().size(), 2 * poses.size() - 2);
    EXPECT_EQ(battle.OpponentScore, BattleParams::BonusScore);
    EXPECT_EQ(battle.MissionScore, BattleParams::BonusScore);
}

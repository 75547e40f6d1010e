/*
 * Sets up small battlefields by hand and checks two choices of the computer player: how much
 * CardWeigher wants a card of a given role, and where CalcDropPos puts a trap or a bomb. The
 * weights come from a table of cases, each with a fresh battle, while the drop tests vary who
 * stands where and how healthy the castles are.
 */
#include <vector>

#include "battle/RulesTest.h"
#include "battle/WorldPoint.h"
#include "battle/ai/CardWeigher.h"
#include "battle/ai/DropPlan.h"
#include "battle/ai/ForceSurvey.h"

using enum UnitType;

using AIChoice = RulesTest;

TEST_F(AIChoice, WeighsACardByItsRoleAgainstWhatIsOnTheField)
{
    struct Case {
        AIType role;
        UnitType type;
        std::vector<UnitType> player, ai;
        float weight;
    };
    // Some rows lie on either side of a threshold: with role HP, two soldiers of the AI's own give
    // -1 and three give 1.
    const std::vector<Case> cases = {
        {AIType::APH, Soldier, {Soldier, Vehicle}, {}, 1},
        {AIType::AVL, Soldier, {Soldier, Vehicle}, {}, 0.5f},
        {AIType::AVOnly, Soldier, {Soldier, Soldier, Vehicle}, {}, 0.2f},
        {AIType::APH, Trap, {Soldier}, {}, 0.15f},
        {AIType::APH, Bomb, {}, {}, 0.1f},
        {AIType::HP, Vehicle, {}, {Soldier, Soldier}, -1},
        {AIType::HP, Vehicle, {}, {Soldier, Soldier, Soldier}, 1},
        {AIType::HV, Vehicle, {}, {Soldier, Soldier, Soldier, Vehicle, Vehicle, Vehicle}, 0},
        {AIType::HAll, Vehicle, {}, {Tower, Tower, Tower}, 0.5f},
        {AIType::HAll, Bomb, {}, {}, -0.3f},
        {AIType::Ecn, Tower, {}, {Trap, Trap, Soldier, Soldier}, -1},
        {AIType::Ecn, Tower, {}, {Soldier, Soldier}, 0.2f},
        {AIType::AAH, Vehicle, {Soldier}, {}, -1},
        {AIType::AAH, Vehicle, {Soldier, Soldier, Helicopter}, {}, 0},
        {AIType::AAL, Vehicle, {Helicopter}, {}, 0.7f},
        {AIType::HHH, Helicopter, {Soldier}, {}, 0.3f},
        {AIType::DmgBst, Bomb, {}, {Vehicle, Vehicle, Vehicle, Vehicle}, 0.8f},
    };
    for (const Case& each : cases) {
        // Cuts off any rows after the castle's, so that cards added for one case do not pile up in
        // the next.
        CommonDB::AllUnits.resize(CommonDB::CastleCardUID + 1);
        Restart();
        for (const UnitType type : each.player)
            Place(Dummy(type), Team::Player, {});
        for (const UnitType type : each.ai)
            Place(Dummy(type), Team::Opponent, {});
        UnitData card = Card(each.type);
        card.MyAIType = each.role;
        EXPECT_FLOAT_EQ(CardWeigher(battle).WeightOf(card).value(), each.weight) << "case " << &each - cases.data();
        // The field and the role stay the same, so the price alone must make the card unwanted.
        card.CardCost = 1;
        EXPECT_EQ(CardWeigher(battle).WeightOf(card), CardWeigher::kUnwanted);
    }
    // This card was given no role, and the answer is an empty optional rather than a low weight.
    EXPECT_EQ(CardWeigher(battle).WeightOf(Card(Soldier)), std::nullopt);
}

TEST_F(AIChoice, LaysATrapUnderAVictimItCanSpringOn)
{
    const auto& slots = field.Right.TrapPoses;
    Place(Dummy(Soldier), Team::Player, slots[0]);
    Place(Dummy(Vehicle), Team::Player, slots[1]);
    Place(Dummy(Vehicle), Team::Player, slots[2]);
    Place(Dummy(Trap), Team::Opponent, slots[2]);
    UnitData mine = Card(Trap);
    mine.SpecAbility = SpecAbilType::SlfDstVeh;
    mine.Range = 40;
    // Slot 0 holds only a soldier and slot 2 already has a trap, which leaves the vehicle on slot
    // 1. Asking repeatedly would reveal a choice that varies between calls.
    for (int attempt = 0; attempt < 20; ++attempt)
        EXPECT_EQ(ToIntVec3(CalcDropPos(battle, mine, {})->DropPos), slots[1]);
}

TEST_F(AIChoice, BombsTheWeakCastleUnlessItsOwnIsInDanger)
{
    Place(Dummy(Soldier), Team::Player, {100, 0, 0});
    Place(Dummy(Soldier), Team::Player, {300, 0, 0});
    // Taken once and used for both drops, so only the health of the castles can move the target
    // from the castle near -545 to the soldier at 300.
    const Vec3 front = ForceSurvey(battle, Team::Player).MostFrontUnitPos;
    battle.PlayerCastle->Health = 290;
    EXPECT_NEAR(CalcDropPos(battle, Card(Bomb), front)->DropPos.x, -545, 15);
    battle.OppCastle->Health = 390;
    EXPECT_NEAR(CalcDropPos(battle, Card(Bomb), front)->DropPos.x, 300, 30);
}

/*
 * Plays the opponent's cards by answering a state machine, which decides when each step runs.
 * AI_Start sets how much to save, AI_WaitForMinScore reports when that is reached, AI_FindCard
 * weighs the hand, and AI_DropCard plays the winner. The steps pass results on through member
 * fields and the graph's parameters, so each relies on what an earlier one left there. The score
 * and the drop count are references into Mission::Rules: setting them at a reset changes the
 * battle itself, which therefore has to be reset first.
 */
#include "battle/ai/AIManager.h"

#include <algorithm>
#include <span>
#include <string>

#include "battle/ai/CardWeigher.h"
#include "battle/ai/DropPlan.h"
#include "core/Game.h"
#include "core/ZolmarDebug.h"
#include "engine/animation/StateMachine.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(AIManager);

namespace {

constexpr int kLowestMinScore = 100;
// AI_Start draws against the steps still left of this: about 10 chances in 2000 at the start, 10
// in 100 at step 1900, and certainty from about step 1990.
constexpr int kLongestHoldBack = 2000; // steps

float RandomDropInterval()
{
    return Random::Range(0.5f, 2.0f);
}

std::string NamesOf(std::span<const int> cardIds, std::string_view separator)
{
    std::string names;
    for (const int id : cardIds)
        names.append(CommonDB::AllUnits[id].Name).append(separator);
    return names;
}

} // namespace

void AIManager::Bind(Binder& layout)
{
    layout.Sibling(AIFSM);
    AIFSM->AddMethod("AI_Start", [this] { AI_Start(); });
    AIFSM->AddMethod("AI_WaitForMinScore", [this] { AI_WaitForMinScore(); });
    AIFSM->AddMethod("AI_FindCard", [this] { AI_FindCard(); });
    AIFSM->AddMethod("AI_DropCard", [this] { AI_DropCard(); });
}

void AIManager::ResetFromDB()
{
    Object().SetActive(true);
    // A second reset within 0.1 seconds would otherwise leave the earlier CreateRandomAI pending,
    // and the temper would be drawn twice.
    CancelAllInvokes();
    AIFSM->Rebind();

    ScoreDiff = Mission::Diff;
    ZolmarDebug::Log(Format("AI Diff {0}", ScoreDiff));
    const WeeklyTournamentData* tournament = Mission::Tournament();
    // A tournament's own starting score replaces the usual one, and either is scaled: 500 at a
    // ScoreDiff of 1.5 gives 750.
    MissionScore = ScoreDiff * static_cast<float>(tournament ? tournament->InitScore : BattleParams::InitScore);
    DroppedCardsCount = 0;
    CreateDeck();
    Invoke(0.1f, [this] { CreateRandomAI(); });
}

void AIManager::CreateDeck()
{
    Mission::DealDeck(myDeck, Game::OppAllDeckUnits, Game::Opponent.deck_data);
    ZolmarDebug::Log("OPPDECK:" + NamesOf(myDeck.deckCards, " ; "), DebugMODE::ExtendedDebug);
}

void AIManager::CreateRandomAI()
{
    AIFSM->Rebind();
    lowQualityAI = !Mission::IsOnlineOperation();
    if (lowQualityAI) {
        SetDropInterval(1);
        // Wide enough to upset the ranking: a weight of 0.2 lands anywhere from -0.8 to 1.2, so a
        // good card may be passed over.
        Fuzziness = 1;
        SetAllowToDrop(true);
    } else {
        SetDropInterval(RandomDropInterval());
        Fuzziness = Random::Range(0.05f, 0.2f);
        const WeeklyTournamentData* tournament = Mission::Tournament();
        // Half of the online battles, 4 draws of 8, begin with the AI holding back until AI_Start
        // lets it go; a DeathMatch does not.
        SetAllowToDrop(Random::Range(0, 8) < 4 || (tournament && tournament->Name == "DeathMatch"));
    }
    if (Game::IsDebugging())
        TemperDescribed.emit(Format("Diff:{0:F2}\nintrvl:{1:N2}\nfuzziness:{2:F2}\nallow:{3}\nLowQuality:{4}",
                                    ScoreDiff, DropInterval(), Fuzziness, AllowToDrop(), lowQualityAI));
}

void AIManager::FixedUpdate()
{
    if (Game::GameState == GameSTATE::MissionAction)
        Mission::Rules.PayOpponentIncome(ScoreDiff);
    if (Game::IsDebugging())
        StateDescribed.emit(
            Format("Score:{0:N1}\nminScore:{1:N1}\nState{2}", MissionScore / 100, MinCardScore / 100, CurStateName()));
}

void AIManager::AI_Start()
{
    if (Game::GameState == GameSTATE::MissionAction)
        AIFSM->SetBool("GameStarted", true);
    if (Mission::DroppedCardsCount > 0 || Random::Range(0, std::max(kLongestHoldBack - Mission::TotFrames, 1)) <= 9)
        SetAllowToDrop(true);
    MinCardScore = lowQualityAI ? kLowestMinScore : Random::Range(kLowestMinScore, BattleParams::MaxScore);
}

void AIManager::AI_WaitForMinScore()
{
    // The more its castle is hurt, the less it saves up: 3000 at full health, 100 at three tenths.
    const int patience = TruncateToInt(4142.8574f * Mission::OppCastle->HealthFraction() - 1142.8573f);
    // The lower of the two limits counts. At half health patience is 928, so a MinCardScore of
    // 2500 no longer matters; below about 0.28 it turns negative and even a score of 0 will do.
    if (MissionScore > static_cast<float>(std::min(MinCardScore, patience)))
        AIFSM->SetTrigger("HasMinScore");
}

void AIManager::AI_FindCard()
{
    ZolmarDebug::Log("Opp BottomCards : " + NamesOf(myDeck.bottomCards, " , "), DebugMODE::ExtendedDebug);
    const CardWeigher weigher(Mission::Rules);
    playerMostFrontUnitPos = weigher.PlayerForce().MostFrontUnitPos;
    for (int slot = 0; slot < ActionDeck::kHandSize; ++slot)
        CalcSlotWeight(slot, weigher);

    const auto best = std::ranges::max_element(_slotWeights);
    // A best weight of 0 or less leaves no candidate, however full the hand; on equal weights the
    // first slot wins.
    _candidateSlotNo = *best > 0 ? static_cast<int>(best - _slotWeights.begin()) : -1;
    AIFSM->SetTrigger(_candidateSlotNo >= 0 ? "CardFounded" : "CardNotFounded");
}

void AIManager::CalcSlotWeight(int slotNo, const CardWeigher& weigher)
{
    const UnitData& card = CommonDB::AllUnits[myDeck.HandCard(slotNo)];
    float& weight = _slotWeights[static_cast<std::size_t>(slotNo)];
    if (const auto newWeight = weigher.WeightOf(card))
        weight = *newWeight;
    else
        ZolmarDebug::LogError(Format("Unknown AI Type : {0}, UID : {1}", EnumName(card.MyAIType), card.UID));
    // Weights of 0 and below stay untouched, so chance cannot turn a refused card into a wanted
    // one.
    if (weight > 0)
        weight += Random::Range(-Fuzziness, Fuzziness);
}

void AIManager::AI_DropCard()
{
    // A fallen castle ends all saving up, which would send one more card into the winner's celebration.
    if (_candidateSlotNo < 0 || Game::GameState != GameSTATE::MissionAction)
        return;
    const UnitData& dbUnit = CommonDB::AllUnits[myDeck.HandCard(_candidateSlotNo)];
    const auto plan = CalcDropPos(Mission::Rules, dbUnit, playerMostFrontUnitPos);
    if (!plan)
        return;
    // Renewed before the drop is tried, so a refusal too is followed by a fresh interval.
    SetDropInterval(RandomDropInterval());
    if (!Mission::Rules.DropOpponentCard(dbUnit.UID, plan->Line, ToIntVec3(plan->DropPos))) {
        ZolmarDebug::LogWarning(Format("AI Drop Refused : {0}", dbUnit.Name));
        return;
    }
    ShowNextCard(_candidateSlotNo);
    ZolmarDebug::Log("AI Drop Card : " + dbUnit.Name, DebugMODE::ExtendedDebug);
}

float AIManager::DropInterval() const
{
    return AIFSM->GetFloat("CardDropInterval");
}

void AIManager::SetDropInterval(float seconds)
{
    AIFSM->SetFloat("CardDropInterval", seconds);
}

bool AIManager::AllowToDrop() const
{
    return AIFSM->GetBool("AllowDrop");
}

void AIManager::SetAllowToDrop(bool allow)
{
    AIFSM->SetBool("AllowDrop", allow);
}

std::string_view AIManager::CurStateName() const
{
    return AIFSM->CurrentState().empty() ? "No State" : AIFSM->CurrentState();
}

#pragma once

#include <string>
#include <string_view>

#include "battle/WorldPoint.h"
#include "battle/rules/ActionDeck.h"
#include "battle/rules/Battle.h"
#include "core/database/CommonDB.h"
#include "core/profile/GameClientAsset.h"
#include "engine/base/Signal.h"

/// The class-wide state of the current battle, and all of running it that needs no scene, screen or link.
/// MissionManager conducts it.
class Mission {
public:
    /// Chooses decks and sides, and starts a battle that waits in MissionStarting. An AI opponent is reset after it.
    static void ResetBattle();
    /// The fixed step of the battle and of everything in it.
    static void StepBattle();
    /// Only the first call of a battle counts.
    static void FinishMission(Mission_ENDREASON reason);
    /// Puts all class-wide state back to what it is at launch. Signals stay connected.
    static void ResetState();

    /// Spawns a card, pays for it, and in an online battle announces it to the peer. False, at no cost, when the spawn
    /// is refused.
    static bool DropPlayerCard(int unitUid, int wayLine, IntVec3 dropPos);
    static void SpawnMovingUnit(int unitUid, int startFrame, Team myTeam, int wayLine, IntVec3 dropPos,
                                bool spawnInMiddleOfBattle);
    static int DropPosToWayLine(Vec3 dropPos) { return Field().WayLineAt(dropPos.z); }

    /// Builds a deck and its card levels from a mission's texts. A malformed text is logged and read as "default".
    static void DeckFromData(std::string_view strDeckData, std::string_view strUpgradeData, int castleLevel,
                             Table<ClientDeckCard>& deckCards, Table<ClientUnit>& allUnits);
    /// Shuffles a profile's deck into a battle deck. A forced card counts in debug mode only.
    static void DealDeck(ActionDeck& deck, int forcedCardUid, const Table<ClientDeckCard>& deckCards);

    /// Read from data/ on first use.
    static const Battlefield& Field();
    static bool OpponentIsAI() { return OpponentId.starts_with("bot-"); }
    static bool IsOnlineOperation();
    /// The rules of a weekly-tournament battle; null in any other, or for a tournament the database lacks.
    static const WeeklyTournamentData* Tournament();
    static float PlayerPower() { return Rules.PowerOf(Team::Player); }
    static float OpponentPower() { return Rules.PowerOf(Team::Opponent); }

    static Battle Rules;

    // The state of Rules under the names by which the rest of the game knows it.
    static inline int &TotFrames = Rules.TotFrames, &MaxFrames = Rules.MaxFrames, &WaitFrames = Rules.WaitFrames;
    static inline int &MissionScore = Rules.MissionScore, &MissionAddScore = Rules.MissionAddScore;
    static inline int& BonusFrames = Rules.BonusFrames;
    static inline int& DroppedCardsCount = Rules.DroppedCardsCount;
    static inline int& MultiKillMoney = Rules.MultiKillMoney;
    static inline int& PlayerMultiKillTimer = Rules.PlayerMultiKillTimer;
    static inline int& PlayerMultiKillNo = Rules.PlayerMultiKillNo;
    static inline CastleController* const& PlayerCastle = Rules.PlayerCastle;
    static inline CastleController* const& OppCastle = Rules.OppCastle;
    static inline const UnitList& PlayerMovingUnits = Rules.PlayerMovingUnits;
    static inline const UnitList& OpponentMovingUnits = Rules.OpponentMovingUnits;

    // Which battle comes next. Whoever knows these writes them before ResetBattle.
    static constexpr ::GameMode GameMode = ::GameMode::CastleDefence;
    static inline OperationKind OppKind = OperationKind::None;
    static inline int MissionNo = 0, SceneNo = 0, Checkpoint = 0;
    static inline float Diff = 1; ///< multiplies the AI opponent's income
    static inline std::string OpponentId;
    static inline bool IamHost = false;
    static inline int MatchSeed = 0;              ///< the same on both devices of a match
    static inline int TournamentId = -1;          ///< a row of WeeklyTournaments, once the server has answered
    static inline std::string DailyChallengeDeck; ///< the opponent's three card ids, joined by '-'

    static inline bool PlayerReady = false, OpponentReady = false;
    static Table<ClientDeckCard> PlayerDeckCards;
    static Table<ClientUnit> PlayerUnits; ///< by card id

    static inline Mission_ENDREASON EndReason = Mission_ENDREASON::TimeUp;
    static inline int MissionTrophy = 0;
    static inline const ChestData* MissionChest = nullptr;

    // For the stage.
    static inline Signal<> BothSidesReady;
    /// After each step that advanced TotFrames.
    static inline Signal<> StepCounted;
    static inline Signal<Mission_ENDREASON> Finished;

    // For the server link.
    static inline Signal<> BattleReset;
    static inline Signal<> ReadyToSend;
    /// Card id, start step, lane and drop point.
    static inline Signal<int, int, int, IntVec3> SpawnToSend;
    /// 1 when the player has won, 0 when the opponent has.
    static inline Signal<int> VictoryToSend;
};

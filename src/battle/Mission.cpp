/*
 * Prepares a battle, steps it and acts on its outcome. ResetBattle picks decks, sides and a setup
 * and hands them to Rules, which runs the fight; StepBattle advances Rules, and a verdict leads to
 * FinishMission. OppKind, MissionNo and the other statics that describe the battle must be set
 * beforehand, since they select where decks and settings come from. Game::GameState is set to
 * MissionStarting at the reset and to MissionEnding at the finish, and signals tell other layers
 * what to send or show.
 */
#include "battle/Mission.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "core/Game.h"
#include "core/ZolmarDebug.h"
#include "core/language/GameDic.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/storage/DataFiles.h"

Battle Mission::Rules;
Table<ClientDeckCard> Mission::PlayerDeckCards;
Table<ClientUnit> Mission::PlayerUnits;

namespace {

constexpr std::string_view kPlayersOwn = "default";
constexpr int kTrophiesPerChallenge = 100;

/// Nothing for "default", and for a text that is not at least `minCount` numbers from 0 to below `limit`.
std::optional<std::vector<int>> ReadNumbers(std::string_view text, std::size_t minCount, int limit)
{
    if (text == kPlayersOwn)
        return std::nullopt;
    const std::vector<std::string> pieces = Split(text, '-');
    std::vector<int> numbers;
    for (const std::string& piece : pieces)
        if (const auto number = ParseInt(piece); number && *number < limit)
            numbers.push_back(*number);
    // A dropped piece makes the counts differ, so one bad number refuses the whole text: with a
    // limit of 10, "3-7-12" yields two numbers for three pieces.
    if (numbers.size() == pieces.size() && numbers.size() >= minCount)
        return numbers;
    Log::Error(Format("Malformed mission deck : {0}", text));
    return std::nullopt;
}

void SetUpOpponent(const MissionData& mission, std::string_view deck, int trophy)
{
    GameClient& opponent = Game::Opponent;
    // A profile holds a name as it is read, as a person's is; the screens shape it.
    opponent.name = GameDic::WrittenDb(mission.OppName);
    opponent.avatar_no = mission.AvatarNo;
    opponent.trophy = trophy;
    Mission::DeckFromData(deck, mission.OppUnitUpgrades, mission.OppCastleLevel, opponent.deck_data,
                          opponent.units_data);
}

void UseMissionDecks(const MissionData& mission)
{
    // The castle keeps the level that the player has earned, even beside a mission's own deck.
    Mission::DeckFromData(mission.PlayerDeck, mission.PlayerUnitUpgrades,
                          Game::Client.units_data[CommonDB::CastleCardUID].Level, Mission::PlayerDeckCards,
                          Mission::PlayerUnits);
    SetUpOpponent(mission, mission.OppDeck, Game::Client.trophy);
}

void UseOwnDeck()
{
    Mission::PlayerDeckCards = Game::Client.deck_data;
    Mission::PlayerUnits = Game::Client.units_data;
}

void ChooseDecks()
{
    if (Mission::OppKind == OperationKind::MainCampaign) {
        UseMissionDecks(CommonDB::MainCampaign[Mission::MissionNo]);
    } else if (Mission::OppKind == OperationKind::Tutorial) {
        UseMissionDecks(CommonDB::TutorialMission);
    } else if (Mission::OppKind == OperationKind::DailyChallenge) {
        UseOwnDeck();
        // The opponent in challenge 7 is given 700 trophies.
        SetUpOpponent(CommonDB::DailyChallenges[Mission::MissionNo], Mission::DailyChallengeDeck,
                      Mission::MissionNo * kTrophiesPerChallenge);
    } else if (Mission::IsOnlineOperation()) {
        UseOwnDeck();
    }
}

void ChooseSides()
{
    Mission::PlayerReady = true;
    if (!Mission::IsOnlineOperation()) {
        Mission::OpponentId = "bot-0";
        Mission::IamHost = true;
    } else {
        Mission::ReadyToSend.emit();
        // The host is drawn here only against an AI; between people IamHost keeps the value it
        // already has.
        if (Mission::OpponentIsAI())
            Mission::IamHost = Game::ForceHost == ForcedHostMODE::Default
                                   ? Random::Range(0, 2) == 1
                                   : Game::ForceHost == ForcedHostMODE::ForceHost;
    }
    if (Mission::OpponentIsAI())
        Mission::OpponentReady = true;
}

// Cards beyond the end of either table are left out, and levels without a unit stay 0.
LevelsByCard LevelsOf(const Table<ClientUnit>& units)
{
    LevelsByCard levels{};
    for (std::size_t card = 0; card < std::min(levels.size(), units.size()); ++card)
        levels[card] = units[card].Level;
    return levels;
}

BattleSetup CurrentSetup()
{
    BattleSetup setup;
    setup.IamHost = Mission::IamHost;
    setup.BetweenPeople = !Mission::OpponentIsAI();
    setup.PlayerLevels = LevelsOf(Mission::PlayerUnits);
    setup.OpponentLevels = LevelsOf(Game::Opponent.units_data);
    // Two people need the same seed on both devices, so theirs comes from MatchSeed; a draw made
    // here would differ between them. Against an AI a local draw is enough.
    setup.Seed = setup.BetweenPeople ? static_cast<std::uint32_t>(Mission::MatchSeed) : Random::Source().Next();

    if (Mission::OppKind == OperationKind::Tutorial)
        setup.InitScore = BattleParams::MaxScore;
    if (const WeeklyTournamentData* tournament = Mission::Tournament()) {
        setup.InitScore = tournament->InitScore;
        setup.AddScore = tournament->MissionAddScore;
        setup.BonusFrames = tournament->BonusFrames;
        // Turns seconds into frames: at 20 frames a second, 180 seconds would make 3600.
        setup.MaxFrames = tournament->MultiplayerTime * CommonDB::FramePerSec;
        setup.AllBonus = tournament->AllBonus;
    }
    return setup;
}

/// A drop may come from another device, or from a deck of a newer database.
void LogRefusedSpawn(int unitUid, int wayLine)
{
    ZolmarDebug::LogWarning(Format("Spawn Refused : card {0}, lane {1}", unitUid, wayLine));
}

} // namespace

// Decks and sides come first because CurrentSetup reads the unit levels and the host flag that
// they set. BattleReset goes out last, when Rules already holds the new battle.
void Mission::ResetBattle()
{
    ChooseDecks();
    ChooseSides();
    Game::GameState = GameSTATE::MissionStarting;
    MissionTrophy = 0;
    Rules.Reset(Field(), CurrentSetup());
    BattleReset.emit();
}

void Mission::StepBattle()
{
    // Taken before the step, which may change the count, so a step that began stalled does not
    // emit BothSidesReady.
    const bool isStalled = WaitFrames > 0;
    const int framesBefore = TotFrames;
    Rules.InAction = Game::GameState == GameSTATE::MissionAction && PlayerCastle;
    const auto verdict = Rules.Step();
    if (TotFrames != framesBefore)
        StepCounted.emit();
    if (verdict)
        FinishMission(*verdict);

    // A verdict has already moved the state to MissionEnding, so a battle that ended in this step
    // cannot pass here.
    if (!isStalled && Game::GameState == GameSTATE::MissionStarting && PlayerReady && OpponentReady) {
        BothSidesReady.emit();
        PlayerReady = OpponentReady = false;
    }
}

void Mission::FinishMission(Mission_ENDREASON reason)
{
    // The first reason counts, and later calls change nothing. Against a person a win is sent as 1
    // and a loss as 0, while other endings such as TimeUp send no victory.
    if (Game::GameState == GameSTATE::MissionEnding)
        return;
    if (!OpponentIsAI() && (reason == Mission_ENDREASON::PlayerWon || reason == Mission_ENDREASON::OpponentWon))
        VictoryToSend.emit(reason == Mission_ENDREASON::PlayerWon ? 1 : 0);
    // Set before Finished is emitted, so a listener that calls this method again returns at once.
    Game::GameState = GameSTATE::MissionEnding;
    EndReason = reason;
    ZolmarDebug::Log(Format("Finishing Mission. Cause : {0}", EnumName(reason)));
    Finished.emit(reason);
}

void Mission::ResetState()
{
    // The listener is detached first, so that clearing the rules no longer reports to it.
    Rules.SetListener(nullptr);
    Rules.Clear();
    Rules.Crates().ForgetLastSide();
    OppKind = OperationKind::None;
    MissionNo = SceneNo = Checkpoint = MatchSeed = MissionTrophy = 0;
    TournamentId = -1;
    Diff = 1;
    OpponentId.clear();
    DailyChallengeDeck.clear();
    IamHost = PlayerReady = OpponentReady = false;
    PlayerDeckCards.clear();
    PlayerUnits.clear();
    EndReason = Mission_ENDREASON::TimeUp;
    MissionChest = nullptr;
}

bool Mission::DropPlayerCard(int unitUid, int wayLine, IntVec3 dropPos)
{
    const GameUnitController* unit = Rules.DropPlayerCard(unitUid, wayLine, dropPos);
    if (!unit) {
        LogRefusedSpawn(unitUid, wayLine);
        return false;
    }
    // Only a drop that the rules accepted is sent, with the start frame they gave the unit. The
    // test is for the kind of battle, so the signal also goes out against an AI.
    if (IsOnlineOperation())
        SpawnToSend.emit(unitUid, unit->StartFrame, wayLine, dropPos);
    return true;
}

void Mission::SpawnMovingUnit(int unitUid, int startFrame, Team myTeam, int wayLine, IntVec3 dropPos,
                              bool spawnInMiddleOfBattle)
{
    if (!Rules.SpawnMovingUnit(unitUid, startFrame, myTeam, wayLine, dropPos, spawnInMiddleOfBattle))
        LogRefusedSpawn(unitUid, wayLine);
}

// Levels are matched to cards by place: deck "4-9" with upgrades "2-5" gives card 4 level 2 and
// card 9 level 5. A default or malformed deck falls back to the player's cards, and such upgrades
// to the player's units, in which case castleLevel is not used.
void Mission::DeckFromData(std::string_view strDeckData, std::string_view strUpgradeData, int castleLevel,
                           Table<ClientDeckCard>& deckCards, Table<ClientUnit>& allUnits)
{
    const auto cardIds = ReadNumbers(strDeckData, 1, CommonDB::AllUnits.Count());
    deckCards = cardIds ? Table<ClientDeckCard>(cardIds->begin(), cardIds->end()) : Game::Client.deck_data;

    // The deck just chosen sets how many levels are needed; surplus ones are ignored.
    const auto levels = ReadNumbers(strUpgradeData, deckCards.size(), std::numeric_limits<int>::max());
    if (!levels) {
        allUnits = Game::Client.units_data;
        return;
    }
    allUnits = Table<ClientUnit>(GameClient::UnitsCnt);
    for (std::size_t place = 0; place < deckCards.size(); ++place) {
        if (!deckCards[place].IsOwned())
            continue;
        ClientUnit& unit = allUnits[deckCards[place].CardID];
        unit.Level = (*levels)[place];
        unit.Parts = 1;
    }
    allUnits[CommonDB::CastleCardUID].Level = castleLevel;
}

void Mission::DealDeck(ActionDeck& deck, int forcedCardUid, const Table<ClientDeckCard>& deckCards)
{
    // An opponent's deck comes from the server, and may hold empty places or cards of a newer database.
    std::vector<int> cardIds;
    for (const ClientDeckCard& card : deckCards)
        if (CommonDB::AllUnits.HasRow(card.CardID))
            cardIds.push_back(card.CardID);
    if (cardIds.empty())
        cardIds.push_back(CommonDB::SoldierRifleUID);
    // The forced card is passed on only while debugging, and -1 otherwise.
    deck.CreateRandomDeck(Game::IsDebugging() ? forcedCardUid : -1, cardIds, Random::Source());
}

const Battlefield& Mission::Field()
{
    // Parsed on the first call and then kept, so later battles do not read the file again.
    static const Battlefield field = Battlefield::Parse(DataFiles::ReadText(Battlefield::kFileName));
    return field;
}

bool Mission::IsOnlineOperation()
{
    return OppKind == OperationKind::QuickBattle || OppKind == OperationKind::WeeklyTournament ||
           OppKind == OperationKind::PlayVsFriend;
}

const WeeklyTournamentData* Mission::Tournament()
{
    // The server may name a tournament that the database does not hold yet, even while a battle is being set up.
    const bool isKnown = CommonDB::WeeklyTournaments.HasRow(TournamentId);
    // Callers must expect null, which is also the answer for every other kind of battle.
    return OppKind == OperationKind::WeeklyTournament && isKnown ? &CommonDB::WeeklyTournaments[TournamentId] : nullptr;
}

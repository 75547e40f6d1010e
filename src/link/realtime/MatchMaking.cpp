/*
 * Takes the player from a search to a match through the realtime server. OnPairing records the
 * match and the opponent, and the host answers with startMatch; OnStartMatch accepts that message
 * only after a pairing, then asks for the opponent's profile and emits MatchStarted when it comes.
 * The counter _matchesBegun marks each search and each match, so that late profiles can be told
 * from current ones.
 */
#include <algorithm>

#include "core/Game.h"
#include "core/ZolmarDebug.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "gui/GUIManager.h"
#include "link/PacketManager.h"
#include "link/RealtimeManager.h"
#include "link/ServerManager.h"
#include "link/realtime/DropMessage.h"
#include "link/realtime/SearchTerms.h"

namespace {

/// Up to this many wins, a player meets only bots.
constexpr int kBeginnerWins = 5;

bool IsOnBattleScreen()
{
    // This relies on the order of SECTION: any section placed between these two counts as part of
    // a battle.
    return GUIManager::SectionNow() >= SECTION::LoadMission && GUIManager::SectionNow() <= SECTION::MissionEnding;
}

/// The server is not told when a search is left, so its answers can find the player in another battle.
bool IsInAnotherBattle()
{
    return IsOnBattleScreen() || Game::GameState != GameSTATE::MainMenu;
}

bool IsSearching()
{
    return GUIManager::SectionNow() == SECTION::OnlineSearch && !IsInAnotherBattle();
}

bool WantsBot()
{
    // A player with 5 wins still meets a bot; the first search after the sixth win can find a
    // person.
    return ZolmarAnalytics::GetTag(TAGS::win_no, 0) <= kBeginnerWins || CommonDB::ForceBot ||
           (Game::IsDebugging() && Game::forceBot);
}

// The seed is the second part of the id, so "a-123" gives 123, and devices that share a match id
// draw the same random numbers. Without a number there, MatchSeed is 0 and the generator is left
// as it was.
void SeedFrom(const std::string& matchId)
{
    const std::vector<std::string> parts = Split(matchId, '-');
    const std::optional<int> seed = parts.size() > 1 ? ParseInt(parts[1]) : std::nullopt;
    Mission::MatchSeed = seed.value_or(0);
    if (seed)
        Random::Seed(*seed);
}

std::optional<OperationKind> ReadOnlineKind(const JsonRecord& message)
{
    using enum OperationKind;
    // Only these three kinds are accepted from the server. A missing field reads as -1 and any
    // other number gives nothing, so no unchecked value is cast to the enum.
    for (const OperationKind kind : {QuickBattle, WeeklyTournament, PlayVsFriend}) {
        if (message.Int("operation", -1) == static_cast<int>(kind))
            return kind;
    }
    return std::nullopt;
}

} // namespace

void RealtimeManager::StartMatchMaking(OperationKind kind, std::string_view opponentId)
{
    Mission::OpponentReady = false;
    // Counted even when there is no manager, so that a profile still awaited from an earlier match
    // no longer fits.
    ++_matchesBegun;
    if (!Me)
        return;
    Me->_paired = false;
    Me->_request = MatchRequest{kind, std::string(opponentId), WantsBot() ? "bot" : ""};
}

void RealtimeManager::SendGetOnlineUsers(std::string_view userIds, OnlineUsersHandler callback)
{
    // Only one callback is kept, so a second question replaces the handler of the first. It is
    // stored before the message leaves, so it is in place for the answer.
    if (Me)
        Me->_onlineUsersCallback = std::move(callback);
    Emit("isOnline", {{"game", ServerManager::ProjectName}, {"userIds", std::string(userIds)}});
}

void RealtimeManager::SendRequestMatch(const MatchRequest& request)
{
    const SearchTerms terms = SearchTerms::For(request.operation);
    const bool withFriend = request.operation == OperationKind::PlayVsFriend;
    Emit("requestMatch", {{"game", ServerManager::ProjectName},
                          {"operation", std::to_string(static_cast<int>(request.operation))},
                          {"id", GameClient::MainId()},
                          {"mmscore", std::to_string(terms.score)},
                          {"mmscore_range", std::to_string(terms.scoreRange)},
                          {"timeout", Format("{0:F1}", terms.timeout)},
                          {"playersCnt", "2"},
                          {"playerData", withFriend ? request.playerData : GameClient::MainId()},
                          {"extraData", request.extraData}});
}

void RealtimeManager::SendStartMatch(const std::vector<std::string>& playerIds)
{
    // The list must hold at least two ids, which OnPairing checks. The arena comes from the
    // trophies of the host, who is the one to send this.
    Emit("startMatch", {{"match", MatchInfo::MatchId},
                        {"operation", std::to_string(MatchInfo::OperationUID)},
                        {"sceneNo", std::to_string(CommonDB::TrophyToArena(Game::Client.trophy))},
                        {"playersData", playerIds[0] + "#" + playerIds[1]}});
}

void RealtimeManager::OnConnected(const JsonRecord&)
{
    Connected = true;
    Emit("online", {{"game", ServerManager::ProjectName}, {"id", GameClient::MainId()}});
}

void RealtimeManager::OnPairing(const JsonRecord& message)
{
    if (IsInAnotherBattle())
        return DropMessage("requestMatch", message);

    const std::string playersData = message.Text("playersData");
    ZolmarDebug::Log(playersData);
    // The server found nobody, so the search ends on the home screen.
    if (playersData == "none") {
        GUIManager::GoToSection(SECTION::Home);
        GUIManager::ShowToast(GameDic::tr(Dic::no_connection));
        return;
    }

    const std::vector<std::string> playerIds = Split(playersData, '#');
    if (playerIds.size() < 2 || !ReadOnlineKind(message))
        return DropMessage("requestMatch", message);

    const std::string ownId = GameClient::MainId();
    MatchInfo::MatchId = message.Text("matchId");
    MatchInfo::IamHost = message.Text("host") == ownId;
    MatchInfo::OperationUID = message.Int("operation");
    SeedFrom(MatchInfo::MatchId);
    // The order of the ids does not tell who is who, so the opponent is the first id that is not
    // the player's own. If there is none, OpponentId is left empty.
    const auto other = std::ranges::find_if(playerIds, [&ownId](const std::string& id) { return id != ownId; });
    Mission::OpponentId = other != playerIds.end() ? *other : "";
    // Set before the host sends startMatch, because OnStartMatch drops that message without it.
    _paired = true;

    if (MatchInfo::IamHost)
        SendStartMatch(playerIds);
}

void RealtimeManager::OnStartMatch(const JsonRecord& message)
{
    if (GUIManager::SectionNow() != SECTION::OnlineSearch)
        return;
    const std::optional<OperationKind> kind = ReadOnlineKind(message);
    const int sceneNo = message.Int("sceneNo", -1);
    if (!_paired || !kind || !CommonDB::Arenas.HasRow(sceneNo))
        return DropMessage("startMatch", message);

    // One pairing starts one match; a repeated startMatch is dropped.
    _paired = false;
    // If this match is number 7 and the player searches again, the counter moves to 8, and the
    // profile that arrives for 7 is no longer wanted.
    const int match = ++_matchesBegun;
    // The steps of the match count from here, through the loading of its arena, whatever the last battle was.
    Mission::OppKind = *kind;
    _watchdog.StartMatch();
    // Drops left over from the last battle would otherwise be played in this one.
    _waitingSpawns.clear();
    MatchInfo::PlayersData = message.Text("playersData");
    // The player may leave the search before the profile comes, and search again, so its reply may find another match.
    PacketManager::FillOpponentData(
        Mission::OpponentId, *kind,
        [kind = *kind, sceneNo](const std::string& description) { MatchStarted.emit(kind, sceneNo, description); },
        [match] { return match == _matchesBegun && IsSearching(); });
}

void RealtimeManager::OnOnlineUsers(const JsonRecord& message)
{
    // The copy keeps the handler alive while it runs, even if it asks again and so replaces the
    // stored one.
    if (const OnlineUsersHandler callback = _onlineUsersCallback)
        callback(Split(message.Text("onlineUserIds"), '-'));
}

void RealtimeManager::OnInvitation(const JsonRecord& message)
{
    const std::string hostId = message.Text("hostId");
    if (hostId.empty())
        return DropMessage("join", message);
    // An invitation that comes during a battle or a search is dropped without a log entry, as it
    // is well formed and merely badly timed.
    if (!IsOnBattleScreen() && GUIManager::SectionNow() != SECTION::OnlineSearch)
        InvitationReceived.emit(hostId);
}

#include <algorithm>
#include <utility>

#include "battle/rules/units/CastleController.h"
#include "core/Game.h"
#include "core/ZolmarDebug.h"
#include "core/database/CommonDB.h"
#include "engine/base/Format.h"
#include "engine/scene/Time.h"
#include "link/PacketManager.h"
#include "link/RealtimeManager.h"
#include "link/realtime/DropMessage.h"

namespace {

using Link = LinkWatchdog::Link;

constexpr int kLateWaitFrames = 2;
/// A victory message is believed only of a castle that is this close to falling here too.
constexpr float kDoomedHealth = 0.3f;
/// More than the opponent can pay for while this device counts down.
constexpr size_t kMaxWaitingSpawns = 64;

bool InAction()
{
    return RealtimeManager::Connected && Game::GameState == GameSTATE::MissionAction;
}

bool IsOwnEcho(const JsonRecord& message)
{
    return message.Text("id") == GameClient::MainId();
}

/// Logs a message that is neither the opponent's nor an echo.
bool IsFromOpponent(std::string_view event, const JsonRecord& message)
{
    if (IsOwnEcho(message))
        return false;

    const std::string sender = message.Text("id");
    const std::string match = message.Text("match");
    if (!sender.empty() && sender == Mission::OpponentId &&
        (match.empty() || match == RealtimeManager::MatchInfo::MatchId))
        return true;
    DropMessage(event, message);
    return false;
}

SocketFields InMatch(const SocketFields& fields, const std::string& senderId = GameClient::MainId())
{
    SocketFields all = {{"id", senderId}, {"match", RealtimeManager::MatchInfo::MatchId}};
    all.insert(all.end(), fields.begin(), fields.end());
    return all;
}

void DestroyIfDoomed(CastleController* castle)
{
    // Damage is counted in hundredths.
    if (castle && castle->HealthFraction() < kDoomedHealth)
        castle->ApplyDamage(100 * (castle->Health + 1));
}

} // namespace

void RealtimeManager::SendReady()
{
    Mission::PlayerReady = true;
    Emit("ready", InMatch({{"ready", "true"}}));
}

void RealtimeManager::SendSpawn(int cardId, int startFrame, int lane, IntVec3 dropPoint)
{
    Emit("spawn", InMatch({{"uid", std::to_string(cardId)},
                           {"start_frame", std::to_string(startFrame)},
                           {"pos", Format("{0},{1:F0},{2:F0},{3:F0}", lane, dropPoint.x, dropPoint.y, dropPoint.z)}}));
    ZolmarDebug::Log(Format("FRM:{0}:: Send Spawn  Uid:{1}-St:{2}-FrameMargin{3}", Mission::TotFrames, cardId,
                            startFrame, startFrame - Mission::TotFrames));
}

void RealtimeManager::SendChat(int chatKind, int templateId, const std::optional<std::string>& senderId)
{
    Emit("chat", InMatch({{"kind", std::to_string(chatKind)}, {"uid", std::to_string(templateId)}},
                         senderId.value_or(GameClient::MainId())));
}

void RealtimeManager::SendVictory(int victory)
{
    if (Mission::OpponentIsAI())
        return;
    Emit("victory", InMatch({{"victory", std::to_string(victory)}}));
    ZolmarDebug::Log(Format("Victory Sent : {0}", victory));
}

void RealtimeManager::SendPing()
{
    Emit("ping", InMatch({{"tot_frames", std::to_string(Mission::TotFrames)}}));
    ZolmarDebug::Log(Format("Ping:{0},{1}", MatchInfo::MatchId, Mission::TotFrames), DebugMODE::ExtendedDebug);
}

void RealtimeManager::WatchBattle()
{
    _watchdog.Step(Time::RealNow(), Mission::WaitFrames > 0);
    if (Game::GameState == GameSTATE::MissionStarting && _watchdog.ReadinessTimedOut())
        Mission::FinishMission(Mission_ENDREASON::OpponentTimeOut);
    if (Game::GameState != GameSTATE::MissionAction)
        return;

    ApplySpawns();
    if (!Game::IsDebugging() && _watchdog.FellBehind(Time::RealNow()))
        Mission::FinishMission(Mission_ENDREASON::PlayerTimeOut);

    const Link own = _watchdog.OwnLink();
    Link opponent = Mission::OpponentIsAI() ? Link::Sound : _watchdog.OpponentLink();
    if (own != Link::Sound || opponent != Link::Sound)
        Mission::WaitFrames = kLateWaitFrames;
    // An opponent whose pings keep coming but whose battle stands still holds this device as surely as a silent one.
    // It adds no wait of its own: two devices that both waited out a late link would then hold each other.
    if (!Mission::OpponentIsAI())
        opponent = std::max(opponent, _watchdog.OpponentProgress());

    // While this device hears nothing at all, the opponent's silence is not held against them.
    if (own >= Link::Slow) {
        PacketManager::ShowNoConnection();
        if (own == Link::Lost)
            Mission::FinishMission(Mission_ENDREASON::PlayerTimeOut);
    } else if (opponent >= Link::Slow) {
        PacketManager::ShowOpponentSlowConnection();
        if (opponent == Link::Lost)
            Mission::FinishMission(Mission_ENDREASON::OpponentTimeOut);
    }

    if (_watchdog.PingIsDue())
        SendPing();
}

void RealtimeManager::ApplySpawns()
{
    for (const SpawnMessage& spawn : std::exchange(_waitingSpawns, {})) {
        Mission::SpawnMovingUnit(spawn.cardId, spawn.startFrame, Team::Opponent, spawn.lane, spawn.point, false);
        ZolmarDebug::Log(Format("FRM:{0}:: Received Spawn  Uid:{1}-St:{2}-FrameMargin:{3}", Mission::TotFrames,
                                spawn.cardId, spawn.startFrame, spawn.startFrame - Mission::TotFrames));
    }
}

void RealtimeManager::OnReady(const JsonRecord& message)
{
    if (!IsFromOpponent("ready", message) || message.Text("ready") != "true")
        return;
    Mission::OpponentReady = true;
    // It came through the server, so it shows as well as an echo does that the own link is alive.
    _watchdog.OwnPingReturned();
}

void RealtimeManager::OnPing(const JsonRecord& message)
{
    if (!InAction())
        return;
    const int theirFrames = message.Int("tot_frames", -1);
    if (theirFrames < 0)
        return DropMessage("ping", message);

    if (IsOwnEcho(message))
        _watchdog.OwnPingReturned();
    if (!IsFromOpponent("ping", message))
        return;

    _watchdog.OpponentPinged(theirFrames, Mission::MaxFrames);
    const int lead = Mission::TotFrames - theirFrames;
    if (const std::optional<int> wait = LinkWatchdog::CatchUpWait(lead))
        Mission::WaitFrames = *wait;
    if (Game::IsDebugging())
        LeadMeasured.emit(lead);
}

void RealtimeManager::OnSpawn(const JsonRecord& message)
{
    const bool countingDown = Connected && Game::GameState == GameSTATE::MissionStarting;
    if (!(InAction() || countingDown) || !IsFromOpponent("spawn", message))
        return;

    const std::optional<SpawnMessage> spawn = SpawnMessage::Read(message, Mission::MaxFrames);
    if (!spawn || Mission::OpponentIsAI() || _waitingSpawns.size() >= kMaxWaitingSpawns)
        return DropMessage("spawn", message);

    // The opponent's countdown may end first, and to lose a drop made then would part the two battles.
    _waitingSpawns.push_back(*spawn);
    if (!countingDown)
        ApplySpawns();
}

void RealtimeManager::OnChat(const JsonRecord& message)
{
    if (!Connected || !IsFromOpponent("chat", message) || message.Int("kind", -1) != kTemplateChat)
        return;
    const int templateId = message.Int("uid", -1);
    if (!CommonDB::ChatTemplates.HasRow(templateId))
        return DropMessage("chat", message);
    ChatReceived.emit(templateId);
}

void RealtimeManager::OnVictory(const JsonRecord& message)
{
    if (!InAction() || !IsFromOpponent("victory", message))
        return;

    const std::string victory = message.Text("victory");
    ZolmarDebug::Log(Format("Victory Received : {0}", victory));
    _watchdog.OpponentFinished();
    if (victory == "1")
        DestroyIfDoomed(Mission::PlayerCastle);
    else if (victory == "0")
        DestroyIfDoomed(Mission::OppCastle);
}

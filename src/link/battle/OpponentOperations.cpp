/*
 * Fills Game::Opponent for the coming match and reports through a callback what kind of opponent
 * it became. Ids that begin with "bot-" lead to a search for a real profile that the AI can play,
 * and others are loaded as the person they name. Each profile is loaded into an object of its own
 * and copied to Game::Opponent only if the match is still wanted. OpponentSetup supplies the
 * made-up opponents and the memory of recent ones.
 */
#include <memory>

#include "core/Game.h"
#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "gui/GUIManager.h"
#include "link/PacketManager.h"
#include "link/battle/OpponentSetup.h"

namespace {

using Described = PacketManager::TextHandler;
using Wanted = PacketManager::Condition;

/// The replies for a match that is gone must leave the opponent of the next one, and the screens, alone.
bool IsWanted(const Wanted& wanted)
{
    return !wanted || wanted();
}

/// Why the AI cannot play the profile that the search found; empty when it can.
std::string ObjectionTo(const Reply& foundId)
{
    // Must come first, since the tests below read the id through the optional.
    if (!foundId || *foundId == "none")
        return "Anonymous Bot : None";
    if (*foundId == GameClient::MainId())
        return "Anonymous Bot: Was me!";
    return OpponentSetup::IsRecent(*foundId) ? "Anonymous Bot: RecentPlayer" : "";
}

void FillBot(const Reply& foundId, OperationKind kind, const Described& done, const Wanted& wanted)
{
    if (!IsWanted(wanted))
        return;
    if (const std::string objection = ObjectionTo(foundId); !objection.empty()) {
        OpponentSetup::CreateAnonymousOpponent(kind);
        return done(objection);
    }

    // ClientLoad keeps only a reference to its target; the callback's copy of this pointer keeps
    // the profile alive until the reply arrives.
    const auto loaded = std::make_shared<GameClient>();
    PacketManager::ClientLoad(*foundId, *loaded, [loaded, id = *foundId, kind, done, wanted](const Reply&) {
        if (!IsWanted(wanted))
            return;
        Game::Opponent = *loaded;
        OpponentSetup::AddToRecentPlayersStack(id);
        // The draw is 0, 1 or 2, so about two bots in three get levels fitted to the player and
        // the rest keep their own.
        const bool corrected = Random::Range(0, 3) != 0;
        if (corrected)
            OpponentSetup::CorrectOppCardLevels(kind);
        done(Format("Real Bot {0}\n{1}", corrected ? "Corr" : "Orig", id));
    });
}

/// Without the opponent's card levels the two devices would fight different battles. Nothing has been charged yet, and
/// the other device stops waiting by itself.
void CallOffMatch()
{
    // The section changes only if the search screen is still open; the message is shown either
    // way.
    if (GUIManager::SectionNow() == SECTION::OnlineSearch)
        GUIManager::GoToSection(SECTION::Home);
    GUIManager::ShowToast(GameDic::tr(Dic::no_connection));
}

void FillPerson(const std::string& id, OperationKind kind, const Described& done, const Wanted& wanted)
{
    const auto loaded = std::make_shared<GameClient>();
    PacketManager::ClientLoad(id, *loaded, [loaded, id, kind, done, wanted](const Reply& profile) {
        if (!IsWanted(wanted))
            return;
        Game::Opponent = *loaded;
        if (!profile)
            return CallOffMatch();
        // Friends are neither disguised nor remembered, so they can be met again and again under
        // their own names. For others the test must precede the adding, or everyone would look
        // recent.
        if (kind != OperationKind::PlayVsFriend) {
            if (OpponentSetup::IsRecent(id)) {
                OpponentSetup::AssignAnonymousNameAndTrophy();
                return done("Anonymous Person");
            }
            OpponentSetup::AddToRecentPlayersStack(id);
        }
        done("Real Person\n" + id);
    });
}

} // namespace

void PacketManager::FillOpponentData(const std::string& opponentId, OperationKind kind, TextHandler callback,
                                     Condition wanted)
{
    try {
        // Clears the previous opponent before anything is requested, so its data does not linger
        // while the replies are awaited.
        Game::Opponent = GameClient();
        if (opponentId.starts_with("bot-"))
            FindOpp(kind, [kind, callback, wanted](const Reply& foundId) { FillBot(foundId, kind, callback, wanted); });
        else
            FillPerson(opponentId, kind, callback, wanted);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        GUIManager::ShowToast(GameDic::tr(Dic::unexpected_error));
    }
}

void PacketManager::FindOpp(OperationKind kind, ReplyHandler callback)
{
    // The tournament has its own trophies and its own search range, and the two must be switched
    // together.
    const bool tournament = kind == OperationKind::WeeklyTournament;
    AddPacket({.PType = PacketType::Online,
               .Url = Format("find_opp/{0}/{1}", tournament ? Game::Client.wt_trophy : Game::Client.trophy,
                             tournament ? WeeklyTournamentData::MMscoreRange : BattleParams::MMScoreRange),
               .ExtraInfo = Format("operation={0}", static_cast<int>(kind)),
               .Callback = std::move(callback)});
}

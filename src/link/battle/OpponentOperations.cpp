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

/// Why the AI cannot play the profile that the search found; empty when it can.
std::string ObjectionTo(const Reply& foundId)
{
    if (!foundId || *foundId == "none")
        return "Anonymous Bot : None";
    if (*foundId == GameClient::MainId())
        return "Anonymous Bot: Was me!";
    return OpponentSetup::IsRecent(*foundId) ? "Anonymous Bot: RecentPlayer" : "";
}

void FillBot(const Reply& foundId, OperationKind kind, const Described& done)
{
    if (const std::string objection = ObjectionTo(foundId); !objection.empty()) {
        OpponentSetup::CreateAnonymousOpponent(kind);
        return done(objection);
    }

    PacketManager::ClientLoad(*foundId, Game::Opponent, [id = *foundId, kind, done](const Reply&) {
        OpponentSetup::AddToRecentPlayersStack(id);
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
    if (GUIManager::SectionNow() == SECTION::OnlineSearch)
        GUIManager::GoToSection(SECTION::Home);
    GUIManager::ShowToast(GameDic::tr(Dic::no_connection));
}

void FillPerson(const std::string& id, OperationKind kind, const Described& done)
{
    PacketManager::ClientLoad(id, Game::Opponent, [id, kind, done](const Reply& profile) {
        if (!profile)
            return CallOffMatch();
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

void PacketManager::FillOpponentData(const std::string& opponentId, OperationKind kind, TextHandler callback)
{
    try {
        Game::Opponent = GameClient();
        if (opponentId.starts_with("bot-"))
            FindOpp(kind, [kind, callback](const Reply& foundId) { FillBot(foundId, kind, callback); });
        else
            FillPerson(opponentId, kind, callback);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        GUIManager::ShowToast(GameDic::tr(Dic::unexpected_error));
    }
}

void PacketManager::FindOpp(OperationKind kind, ReplyHandler callback)
{
    const bool tournament = kind == OperationKind::WeeklyTournament;
    AddPacket({.PType = PacketType::Online,
               .Url = Format("find_opp/{0}/{1}", tournament ? Game::Client.wt_trophy : Game::Client.trophy,
                             tournament ? WeeklyTournamentData::MMscoreRange : BattleParams::MMScoreRange),
               .ExtraInfo = Format("operation={0}", static_cast<int>(kind)),
               .Callback = std::move(callback)});
}

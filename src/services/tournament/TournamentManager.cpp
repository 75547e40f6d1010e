/*
 * Copies the server's answer into the static fields from which the other methods derive what to
 * show. An answer goes through TakeAnswer first, then Updated is raised, and the asker's callback
 * comes last, so both find the new state in place.
 */
#include "services/tournament/TournamentManager.h"

#include "core/Game.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "core/database/CommonDB.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "link/PacketManager.h"

namespace {

// Only 0 gives way to the next tournament; the -1 from before the first answer is passed on.
int FeaturedId(int id, int nextId)
{
    return id != 0 ? id : nextId;
}

void StartFreshWeek(int number)
{
    Game::Client.wt_trophy = 0;
    Game::Client.wt_chest_steps = 0;
    Game::Client.wt_chest_opened = 0;
    // Storing the number here keeps later answers for the same week from clearing the trophies
    // again.
    ZolmarAnalytics::SetTag(TAGS::wt_no, number);
    PacketManager::ClientUpdate({"wt_trophy", "wt_chest_steps", "wt_chest_opened"});
}

} // namespace

void TournamentManager::UpdateTournament(Action callback)
{
    PacketManager::TournamentUpdate([callback = std::move(callback)](int number, int id, int nextId, int finishTime) {
        // A database older than the server's schedule cannot show the tournament, but the week has still turned.
        TakeAnswer(number, id, nextId, finishTime);
        if (!Featured())
            Log::Warning(Format("Unknown Tournament : {0}", FeaturedId(TournamentId, NextTournamentId)));
        Updated.emit();
        if (callback)
            callback();
    });
}

void TournamentManager::Reset()
{
    TournamentId = TournamentNo = NextTournamentId = -1;
    NextEventTime = 0;
}

const WeeklyTournamentData* TournamentManager::Featured()
{
    const int id = FeaturedId(TournamentId, NextTournamentId);
    return CommonDB::WeeklyTournaments.HasRow(id) ? &CommonDB::WeeklyTournaments[id] : nullptr;
}

bool TournamentManager::NeedsAttention()
{
    // While a tournament runs, only lives count; unopened chests draw attention once it is over.
    if (IsRunning())
        return WeeklyTournamentData::LifeCount() > 0;
    return Featured() && WeeklyTournamentData::UnOpenedChests() > 0;
}

float TournamentManager::ChestFill()
{
    const int steps = WeeklyTournamentData::ChestSteps;
    // With 5 steps to a chest, 12 collected steps leave 12 % 5 = 2, a fill of 0.4; a chest just
    // completed shows 0.
    return steps > 0 ? static_cast<float>(Game::Client.wt_chest_steps % steps) / static_cast<float>(steps) : 0;
}

std::string TournamentManager::DebugText()
{
    return Format("TourNo:{0}-TourId:{1}-NextTourId:{2}", TournamentNo, TournamentId, NextTournamentId);
}

void TournamentManager::TakeAnswer(int number, int id, int nextId, int finishTime)
{
    if (id != ZolmarAnalytics::GetTag(TAGS::wt_id, 0))
        ZolmarAnalytics::SetTag(TAGS::wt_id, id);
    // The comparison is with the stored tag and not with TournamentNo, so a Reset, which sets that
    // to -1, does not cost the player the week.
    if (number != ZolmarAnalytics::GetTag(TAGS::wt_no, 0))
        StartFreshWeek(number);

    // A forced id replaces only TournamentId; the number, the next id and the time stay the
    // server's.
    const bool forced = Game::IsDebugging() && Game::forceWeeklyTournamentId > 0;
    TournamentId = forced ? Game::forceWeeklyTournamentId : id;
    TournamentNo = number;
    NextTournamentId = nextId;
    NextEventTime = finishTime;
}

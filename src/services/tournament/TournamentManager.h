#pragma once

#include <string>

#include "battle/Mission.h"
#include "engine/base/Signal.h"

/// Where the server's weekly schedule stands. A new tournament number starts the player's week afresh.
class TournamentManager {
public:
    /// Asks the server. Nothing changes, and the callback does not run, unless a sound answer comes.
    static void UpdateTournament(Action callback = nullptr);
    static void Reset();

    static bool IsRunning() { return TournamentId > 0; }
    /// The running tournament, or between two the next one; null before the first answer.
    static const WeeklyTournamentData* Featured();
    /// Whether the player has lives to fight with, or between tournaments chests to open.
    static bool NeedsAttention();
    /// How far the player is toward the next chest, from 0 to 1.
    static float ChestFill();
    static float StartButtonAlpha() { return TournamentId != 0 ? 1 : 0.6f; }
    static std::string DebugText();

    /// A row of the tournament table; 0 between tournaments and -1 before the first answer.
    static inline int& TournamentId = Mission::TournamentId;
    static inline int TournamentNo = -1;
    static inline int NextTournamentId = -1;
    /// The game-clock second at which the running tournament ends, or the next one starts.
    static inline int NextEventTime = 0;

    /// An answer has come; raised before the asker's own callback.
    static inline Signal<> Updated;

private:
    static void TakeAnswer(int number, int id, int nextId, int finishTime);
};

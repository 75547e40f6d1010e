#pragma once

#include <string>
#include <vector>

#include "core/ZolmarDebug.h"
#include "core/profile/GameClient.h"
#include "engine/base/Signal.h"
#include "engine/scene/Ref.h"

enum class GameSTATE { MainMenu, MissionStarting, MissionAction, MissionEnding };

enum class ForcedHostMODE { Default, ForceHost, ForceGuest };

/// The state that the whole game shares: its settings, the two profiles and the clock. GameManager conducts it.
class Game {
public:
    /// Reads the build's settings and connects the database to the game. Comes before everything else in `core`.
    static void LoadSettings();
    /// Puts all class-wide state of `core` back to what it is at launch.
    static void Reset();

    /// Whole seconds since 2016-01-01 by the server's clock. Runs on while the game is paused.
    static int CurrentTimeRough();
    /// Sets the clock from a time reply. Times are seconds since 2016-01-01, local; the round trip is in milliseconds.
    static void SetClock(double deviceNow, double serverNow, double roundTrip);
    static bool IsDebugging() { return DebugMode != DebugMODE::NoDebug; }
    /// Whether the game manager has come up. Before it has, nothing is logged, whatever the debug level.
    static bool HasManager() { return Manager.Get() != nullptr; }

    static GameClient Client, Opponent;
    /// Set by the game manager as it comes up.
    static inline Ref<const Referable> Manager;
    static inline GameSTATE GameState = GameSTATE::MainMenu;
    static inline bool IsOnSplashScreen = true;
    static inline int ServerClientTimeDifference = 0;

    static inline int Version = 1;
    static inline DebugMODE DebugMode = DebugMODE::NoDebug;
    static inline int ExpRankOrLevel = 0; ///< not 0: units show their level instead of a rank icon

    // Switches for testing; a negative number means "not forced".
    static inline bool forceBot = false;
    static inline int forceWeeklyTournamentId = -1;
    static inline ForcedHostMODE ForceHost = ForcedHostMODE::Default;
    static inline float CustomMMScoreRange = -1;
    static inline float CustomTimeOut = -1;
    static inline int PlayerAllDeckUnits = -1;
    static inline int OppAllDeckUnits = -1;

    /// Code below the server link changed these keys of the player's profile and wants them saved and pushed.
    static inline Signal<const std::vector<std::string>&> ClientChanged;
};

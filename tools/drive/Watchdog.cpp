/*
 * Judges the state of the running game at each call of Check and throws LineFailed for the first
 * fault found. Logged errors and negative balances count at once, while faults of the screen go
 * through Tolerate, which remembers when each began and lets it pass until it has lasted. Check
 * must therefore be called again and again while the game runs.
 */
#include "drive/Watchdog.h"

#include <algorithm>
#include <iostream>

#include "core/Game.h"
#include "drive/ScriptLine.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "gui/GUIManager.h"
#include "services/career/IncomingMessage.h"

namespace {

constexpr float kLongestTransition = 3;
/// Longer than any time-out that the game waits for.
constexpr float kLongestWait = 90;

// A screen that is only partly shown does not count, so one section can give way to another
// without both being taken as shown.
bool IsInFullView(const MenuWidget& screen)
{
    return screen.IsRunning() && screen.ShowPercent > 0.99f;
}

bool IsAnotherSectionShown()
{
    return std::ranges::any_of(GUIManager::Me->SectionStructs, [](const SectionStruct* record) {
        return record->Section != GUIManager::SectionNow() && IsInFullView(*record->SectionWidget);
    });
}

bool IsAnyPopupShown()
{
    return std::ranges::any_of(GUIManager::Me->PopupStructs,
                               [](const PopupStruct* record) { return IsInFullView(*record->PopupWidget); });
}

} // namespace

Watchdog::Watchdog(bool errorsPass) : _errorsPass(errorsPass)
{
    // The callback holds this object's address, so it must be out of the log before the object is
    // gone. The destructor sees to that.
    Log::Redirect([this](Log::Level level, std::string_view message) {
        // Only the first error is kept. Check throws it later, since an exception from here would
        // pass through whatever code was logging.
        if (level == Log::Level::Error && !_firstError)
            _firstError = message;
        std::cerr << message << '\n';
    });
}

Watchdog::~Watchdog()
{
    Log::Redirect({});
}

void Watchdog::Check()
{
    if (_firstError && !_errorsPass)
        throw LineFailed("the game logged an error: " + *_firstError);
    if (Game::Client.gold < 0 || Game::Client.money < 0)
        throw LineFailed(Format("the player has {0} gold and {1} money", Game::Client.gold, Game::Client.money));

    const SECTION section = GUIManager::SectionNow();
    const MenuWidget& screen = *GUIManager::CurrentSection->SectionWidget;
    // Time may stand still in the pause section, in the section entered from it and under an
    // incoming message.
    const bool mayHoldTime =
        section == SECTION::Pause || GUIManager::PrevSection == SECTION::Pause || IncomingMessage::IsShown();
    const bool isInMenus = Game::GameState == GameSTATE::MainMenu && section != SECTION::LoadMission;
    const bool isBattleInView = section == SECTION::MissionStarting || section == SECTION::MissionAction;

    Tolerate("the screen is blank", !screen.IsRunning() || screen.IsLeaving(), kLongestTransition);
    Tolerate("two sections are shown", IsInFullView(screen) && IsAnotherSectionShown(), kLongestTransition);
    // In the menus a scale of 0 is a fault even under a message. Elsewhere it is one only when
    // nothing may hold the time.
    Tolerate("time stands still", Time::Scale() == 0 && (isInMenus || !mayHoldTime), kLongestTransition);
    Tolerate("a pop-up lies over the battle", isBattleInView && IsAnyPopupShown(), 0.5f);
    Tolerate("a pop-up is deaf to Back", GUIManager::PopupNow() == POPUP::None && IsAnyPopupShown(),
             kLongestTransition);
    Tolerate("the loading never ends", section == SECTION::LoadMission, kLongestWait);
    Tolerate("the battle never begins", Game::GameState == GameSTATE::MissionStarting, kLongestWait);
}

void Watchdog::Tolerate(std::string_view fault, bool isPresent, float seconds)
{
    // A fault that is gone loses its start and must last anew when it returns. For one still
    // present, emplace leaves the stored start alone and returns it: with 3 seconds, a fault first
    // seen at 10 passes at 12 and throws at 13.
    if (!isPresent)
        _since.erase(std::string(fault));
    else if (Time::RealNow() - _since.emplace(fault, Time::RealNow()).first->second >= seconds)
        throw LineFailed(std::string(fault));
}

/*
 * Plays the game with random taps, drags, key presses and texts until something fails or the
 * inputs run out. Play makes one input per turn: it notes the front screen, acts, may wait out an
 * opponent search or cut a battle short, pauses, and then asks the watchdog. The count of inputs
 * on the current screen drives both boredom and the stuck check, and the touch counts per control
 * steer taps towards those touched less.
 */
#include "drive/Monkey.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <utility>
#include <vector>

#include "battle/Mission.h"
#include "core/Game.h"
#include "drive/ScriptLine.h"
#include "drive/Staging.h"
#include "drive/Widgets.h"
#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/InputField.h"
#include "gui/GUIManager.h"
#include "link/RealtimeManager.h"

namespace {

/// Far more than the longest search or ceremony takes.
constexpr int kInputsBeforeStuck = 1500;
constexpr int kInputsBeforeBored = 12;
constexpr float kChanceOfLure = 0.15f, kChanceOfPatience = 0.5f;
/// For each input in a battle. A whole battle would take a thousand.
constexpr float kChanceOfEarlyEnd = 0.015f;
// "win" stands twice, so it is drawn half the time and the others a quarter each. At 0.015 an
// input, an end comes after about 67 inputs on average.
constexpr std::array kEarlyEnds{"win", "win", "lose", "clock 1"};
/// The ways into a battle are several taps long, and chance alone seldom finds them.
constexpr std::array kLures{
    "btnSinglePlayerOps",  "btnMainCampaign", "btnDailyChallenge", "btnOnlineOps",
    "btnWeeklyTournament", "btnStartBattle",  "btnQuickBattle",    "Mission1/btnMain",
    "Mission2/btnMain",    "GoMainBase",      "HideMessage",
};

// Besides a plain word there are format placeholders, colour markup, separators, a relative path,
// bytes that are not valid UTF-8, right-to-left text with digits, and one long unbroken word.
constexpr std::array kTexts{
    "Maverick",
    "",
    " ",
    "{0} {1:N0}",
    "[FF0000]red[-]",
    "a,b;c:d#e\"f'",
    "../../etc",
    "%Shop%$Left",
    "\xFF\xD8",
    "سلام فرمانده",
    "مرحبا 123 يا قائد",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
};

std::string FrontScreen()
{
    // A popup takes precedence over the section beneath it, so closing one counts as a change of
    // screen.
    if (GUIManager::PopupNow() != POPUP::None)
        return Format("popup.{0}", EnumName(GUIManager::PopupNow()));
    return Format("section.{0}", EnumName(GUIManager::SectionNow()));
}

} // namespace

Monkey::Monkey(Driver& driver, bool errorsPass)
    : _driver(driver), _finger(driver), _thumb(driver, 1), _watchdog(errorsPass), _random(Random::Source().Next())
{
}

void Monkey::Play(int inputs)
{
    for (int input = 1; input <= inputs; ++input) {
        try {
            CountInput();
            Act();
            AwaitOpponent();
            CutBattleShort();
            // Mostly in a hurry, to catch screens in the middle of their animations.
            _driver.Wait(_random.Value() < 0.75f ? 0 : _random.Range(0.0f, 0.6f));
            _watchdog.Check();
        } catch (const std::exception& error) {
            // _screen is the screen the input began on, which may differ from the one it led to.
            throw LineFailed(Format("input {0}, on {1}: {2}", input, _screen, error.what()));
        }
    }
}

void Monkey::PrintVisits() const
{
    for (const auto& [screen, inputs] : _inputsOfScreen)
        std::cout << screen << ' ' << inputs << '\n';
}

void Monkey::CountInput()
{
    // The exchange stores the new name and yields the old one, so the run of inputs starts again
    // at each change of screen, while the totals per screen go on.
    if (const std::string screen = FrontScreen(); std::exchange(_screen, screen) != screen)
        _inputsOnScreen = 0;
    ++_inputsOfScreen[_screen];
    if (++_inputsOnScreen > kInputsBeforeStuck)
        throw LineFailed("there is no way out");
}

void Monkey::Act()
{
    // One roll picks the action, and the branches cut it into bands in order. Outside a battle and
    // not bored: below 0.05 Back, to 0.6 typing if a field has the keyboard, to 0.85 a tap, to
    // 0.92 a drag, to 0.97 a fumble, and above that a tap anywhere. In a battle taps stop at 0.3,
    // so drags take 0.3 to 0.92.
    const float choice = _random.Value();
    // From the 13th input in a row on one screen, the chance of Back rises from 5 to 25 percent.
    const bool isBored = _inputsOnScreen > kInputsBeforeBored && GUIManager::SectionNow() != SECTION::MissionAction;
    if (GUIManager::PopupNow() == POPUP::Exit) {
        // A chest that a second finger opened may play over the question, and Back waits for it: tap it through.
        if (Widgets::TouchPoint("Exit/btnStay") || Widgets::TouchPoint("Exit/btnExit"))
            _finger.PressKey(Key::Back);
        else
            _finger.Tap(AnyControl());
    } else if (choice < (isBored ? 0.25f : 0.05f)) {
        _finger.PressKey(Key::Back);
    } else if (InputField::Focused() && choice < 0.6f) {
        _finger.Type(kTexts[_random.Range(0, static_cast<int>(kTexts.size()))]);
    } else if (choice < (GUIManager::SectionNow() == SECTION::MissionAction ? 0.3f : 0.85f)) {
        const std::optional<Vec2> lure = _random.Value() < kChanceOfLure ? AnyLure() : std::nullopt;
        _finger.Tap(lure ? *lure : AnyControl());
    } else if (choice > 0.97f) {
        _finger.Tap(AnyPoint());
    } else if (choice > 0.92f) {
        Fumble();
    } else {
        const Vec2 from = AnyControl();
        _finger.Drag(from, AnyPoint());
    }
}

/// Something else happens while a finger is down.
void Monkey::Fumble()
{
    _finger.Press(AnyControl());
    if (_random.Value() < 0.3f)
        _finger.MoveTo(AnyPoint());
    if (_random.Value() < 0.3f)
        _thumb.PressKey(Key::Back);
    else
        _thumb.Tap(AnyControl());
    _finger.Lift();
}

Vec2 Monkey::AnyPoint()
{
    return Vec2{_random.Value(), _random.Value()} * Screen::Size();
}

std::optional<Vec2> Monkey::AnyLure()
{
    std::vector<Vec2> points;
    for (const char* lure : kLures) {
        if (const std::optional<Vec2> point = Widgets::TouchPoint(lure))
            points.push_back(*point);
    }
    return points.empty() ? std::nullopt : std::optional(points[_random.Range(0, static_cast<int>(points.size()))]);
}

Vec2 Monkey::AnyControl()
{
    struct Control {
        ShownWidget shown;
        int* touches;
        float turn;
    };
    std::vector<Control> controls;
    for (const ShownWidget& shown : Canvas::Arrange()) {
        if (!shown.widget->Object().Get<TouchArea>())
            continue;
        int& touches = _touchesOfControl[shown.widget->Object().Path()];
        // An untouched control draws from 0 to 1, one touched nine times from 0 to 10, so the
        // lowest turn tends to go to the less touched without shutting the others out.
        controls.push_back({shown, &touches, _random.Value() * static_cast<float>(touches + 1)});
    }
    std::ranges::stable_sort(controls, {}, &Control::turn);
    for (const Control& control : controls) {
        if (const std::optional<Vec2> point = Widgets::TouchPoint(control.shown)) {
            ++*control.touches;
            return *point;
        }
    }
    return AnyPoint();
}

void Monkey::AwaitOpponent()
{
    const auto isSearchOver = [] {
        return GUIManager::SectionNow() != SECTION::OnlineSearch || !RealtimeManager::Connected;
    };
    // The other half of the time, play goes on during the search. A wait that runs out is no
    // failure here.
    if (!isSearchOver() && _random.Value() < kChanceOfPatience)
        _driver.WaitUntil(isSearchOver);
}

void Monkey::CutBattleShort()
{
    // A peer would not see the same end.
    if (Game::GameState != GameSTATE::MissionAction || !Mission::OpponentIsAI() || _random.Value() >= kChanceOfEarlyEnd)
        return;
    ScriptLine end(kEarlyEnds[_random.Range(0, static_cast<int>(kEarlyEnds.size()))]);
    Staging(_driver).Run(end);
}

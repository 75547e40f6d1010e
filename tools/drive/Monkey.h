#pragma once

#include <map>
#include <optional>
#include <string>

#include "drive/Driver.h"
#include "drive/Finger.h"
#include "drive/Watchdog.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"

/// Plays at random with whatever is on screen, drawn to the controls that it has touched least.
class Monkey {
public:
    /// With errorsPass, a logged error does not count as a fault.
    Monkey(Driver& driver, bool errorsPass);

    /// Throws LineFailed when the watchdog barks, or the game stays on one screen whatever is done.
    void Play(int inputs);
    /// One line for each screen that it has been on, with the inputs made there.
    void PrintVisits() const;

private:
    void CountInput();
    void Act();
    void Fumble();
    Vec2 AnyPoint();
    std::optional<Vec2> AnyLure();
    Vec2 AnyControl();
    void AwaitOpponent();
    void CutBattleShort();

    Driver& _driver;
    Finger _finger, _thumb;
    Watchdog _watchdog;
    /// Its own, since the game seeds the shared one again for each online battle.
    RandomSource _random;
    TextMap<int> _touchesOfControl;
    std::map<std::string, int> _inputsOfScreen;
    std::string _screen;
    int _inputsOnScreen = 0;
};

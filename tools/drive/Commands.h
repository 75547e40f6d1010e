#pragma once

#include "drive/Driver.h"
#include "drive/Finger.h"
#include "drive/ScriptLine.h"

/// Carries out script lines. docs/tools.md lists them.
class Commands {
public:
    explicit Commands(Driver& driver) : _driver(driver), _finger(driver) {}

    /// Throws BadLine or LineFailed.
    void Run(ScriptLine line);

private:
    void Wait(ScriptLine& line);
    void Until(ScriptLine& line);
    void Expect(ScriptLine& line);
    void Print(ScriptLine& line);

    void Tap(ScriptLine& line);
    void TapAgain(ScriptLine& line);
    void Drag(ScriptLine& line);
    void Swipe(ScriptLine& line);
    void Hold(ScriptLine& line);
    void Release(ScriptLine& line);
    void Type(ScriptLine& line);
    void Back(ScriptLine& line);
    void PlayAtRandom(ScriptLine& line);
    void PassErrors(ScriptLine& line);

    void HoldCard(ScriptLine& line);
    void PlayCard(ScriptLine& line);
    void PlayBattle(ScriptLine& line);

    void SkipTutorial(ScriptLine& line);
    void GarbleTags(ScriptLine& line);
    void Set(ScriptLine& line);
    void Open(ScriptLine& line);
    void Announce(ScriptLine& line);
    void Stage(ScriptLine& line);
    void FailAds(ScriptLine& line);

    void Shot(ScriptLine& line);
    void Draw(ScriptLine& line);
    void PrintCost(ScriptLine& line);
    void ListWidgets(ScriptLine& line);
    void ListScreens(ScriptLine& line);

    /// Presses on a widget and moves to a point.
    void Pull(ScriptLine& line);
    std::function<std::string()> ReadProbe(ScriptLine& line);

    Driver& _driver;
    Finger _finger;
    Vec2 _lastTap{0};
    /// Set by `pass-errors`, for a debug run in which the game logs as errors what it survives.
    bool _errorsPass = false;
};

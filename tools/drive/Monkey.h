#pragma once

#include "drive/Driver.h"
#include "drive/Finger.h"
#include "engine/base/Random.h"

/// Plays at random with whatever is on screen, and watches that nothing impossible comes of it.
class Monkey {
public:
    explicit Monkey(Driver& driver);

    /// Throws LineFailed when a balance turns negative or the game stays on one screen whatever is done.
    void Play(int inputs);

private:
    void Act();
    Vec2 AnyPoint();
    Vec2 AnyControl();
    void Check();

    Driver& _driver;
    Finger _finger;
    /// Its own, since the game seeds the shared one again for each online battle.
    RandomSource _random;
    std::string _screen;
    int _inputsOnScreen = 0;
};

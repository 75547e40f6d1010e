#pragma once

#include <optional>

#include "drive/CardPlayer.h"

/// Plays a battle as a careful player would: it saves up, attacks in waves, and spends at once on its own half's
/// defence.
class Autoplay {
public:
    Autoplay(Driver& driver, Finger& finger) : _driver(driver), _player(driver, finger) {}

    /// Until the results screen shows its button. Throws LineFailed when that never comes.
    void Play();

private:
    struct Move {
        int slot = 0;
        Vec3 point{0};
        float worth = 0;
    };

    void Act();
    std::optional<Move> Plan(int slot) const;

    Driver& _driver;
    CardPlayer _player;
    /// Spending what it has saved.
    bool _isAttacking = false;
    int _lanesUsed = 0;
};

#pragma once

#include "support/EngineTest.h"

/// A running engine with the game's settings, English, the built-in database, the tag store and two new players.
class CoreFixture : public EngineTest {
protected:
    explicit CoreFixture(HeadlessPlatform::Clock clock = HeadlessPlatform::Clock::Virtual);
    ~CoreFixture() override;

    /// Forgets all that `core` holds in memory and starts it again from what is on the disk, as the next launch would.
    /// `whileClosed` may tamper with the stored files.
    void Relaunch(const std::function<void()>& whileClosed = {});
};

#pragma once

#include "core/ZolmarDebug.h"
#include "engine/scene/Ref.h"
#include "support/EngineTest.h"

/// A running engine with the game's settings, English, the built-in database, the tag store and two new players.
class CoreFixture : public EngineTest {
protected:
    explicit CoreFixture(HeadlessPlatform::Clock clock = HeadlessPlatform::Clock::Virtual);
    ~CoreFixture() override;

    /// Forgets all that `core` holds in memory and starts it again from what is on the disk, as the next launch would.
    /// `whileClosed` may tamper with the stored files.
    void Relaunch(const std::function<void()>& whileClosed = {});
    /// Logs from this level on, as the game does once its manager has come up. A relaunch ends it.
    void StartLogging(DebugMODE level);

private:
    /// What the log needs of the game manager: that it exists.
    struct StandInManager : Referable {
    } _manager;
};

#pragma once

#include <optional>
#include <string>

#include "core/Game.h"
#include "support/CoreFixture.h"
#include "support/ScriptedServer.h"

/// A registered player whose request queue runs against a scripted server.
class LinkFixture : public CoreFixture {
protected:
    static inline const std::string kPlayerId = "aaaaaaaaaaaaaaaaaaaaaaaa";
    static inline const std::string kOtherId = "bbbbbbbbbbbbbbbbbbbbbbbb";

    LinkFixture();
    ~LinkFixture() override;

    /// Runs frames until every request queued so far, and all that their answers queue, is settled.
    void Drain();

    std::optional<ScriptedServer> server{std::in_place};
    GameClient& player = Game::Client;
};

#pragma once

#include "app/GameOptions.h"
#include "engine/Runtime.h"

/// One run of the game on a platform, beginning at its boot scene.
class Application {
public:
    Application(Platform& platform, const GameOptions& options);
    ~Application();

    Runtime& Engine() { return _runtime; }

private:
    Runtime _runtime;
};

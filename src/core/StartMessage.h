#pragma once

/// The operating-system dialogs that can meet a player at launch.
class StartMessage {
public:
    enum class START_MSG { ForceUpgrade, OptionalUpgrade, Locked };

    static void Show(START_MSG message);
};

#pragma once

#include <optional>
#include <string>

#include "engine/base/Text.h"

/// Looks for states that no play should ever bring the game into. While it lives it also reads the log.
class Watchdog {
public:
    /// With errorsPass it lets logged errors through, for a script that asks for it by name: a debug level alone
    /// does not, since a real fault is logged as an error whatever the level.
    explicit Watchdog(bool errorsPass);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    /// Throws LineFailed.
    void Check();

private:
    /// Screens take time to come and go, so such a fault counts only once it has lasted.
    void Tolerate(std::string_view fault, bool isPresent, float seconds);

    bool _errorsPass;
    std::optional<std::string> _firstError;
    /// The real time at which each fault that is present now began.
    TextMap<float> _since;
};

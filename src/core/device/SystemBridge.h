#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Signal.h"

/// What a port to an operating system has to supply. Any operation may throw.
class SystemBridge {
public:
    struct Intent {
        std::string action, uri, package;
    };

    struct Alert {
        std::string title, message;
        std::string positive;
        /// Only dismisses.
        std::optional<std::string> negative;
        bool cancelable = false;
        /// May be empty, and may be run on the system's interface thread.
        Action onPositive;
    };

    virtual ~SystemBridge() = default;

    virtual void StartActivity(const Intent& intent) = 0;
    virtual void ShowAlert(const Alert& alert) = 0;
    virtual void ShowToast(std::string_view message) = 0;
};

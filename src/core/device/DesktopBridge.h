#pragma once

#include "core/device/SystemBridge.h"

/// The operating system of a desktop: intents open in the browser, alerts are message boxes and toasts are log lines.
class DesktopBridge final : public SystemBridge {
public:
    void StartActivity(const Intent& intent) override;
    void ShowAlert(const Alert& alert) override;
    void ShowToast(std::string_view message) override;
};

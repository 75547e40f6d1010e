/*
 * Serves the bridge on a desktop through Platform, with toasts going to the log.
 */
#include "core/device/DesktopBridge.h"

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"

void DesktopBridge::StartActivity(const Intent& intent)
{
    // Only the address is used; action and package are ignored.
    Platform::Current().OpenUrl(intent.uri);
}

void DesktopBridge::ShowAlert(const Alert& alert)
{
    const bool confirmed =
        Platform::Current().ShowDialog(alert.title, alert.message, alert.positive, alert.negative.value_or(""));
    // Runs before ShowAlert returns.
    if (confirmed && alert.onPositive)
        alert.onPositive();
}

void DesktopBridge::ShowToast(std::string_view message)
{
    Log::Info(message);
}

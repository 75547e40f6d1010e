/*
 * Passes the game's requests to the operating system through a replaceable SystemBridge. Each
 * request is wrapped in a function and run by Call, which picks the bridge and turns exceptions
 * into log lines, so callers get no sign of failure.
 */
#include "core/device/AndroidPlugin.h"

#include <exception>

#include "core/analytics/ZolmarAnalytics.h"
#include "core/device/DesktopBridge.h"
#include "core/language/GameDic.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace {

std::unique_ptr<SystemBridge> installedBridge;

// The failure text is the start of the log line. Only exceptions derived from std::exception are
// caught.
void Call(std::string_view failure, const std::function<void(SystemBridge&)>& operation)
{
    try {
        DesktopBridge desktop;
        // The desktop bridge is a temporary that lives for this one call, so it can keep no state
        // between requests.
        operation(installedBridge ? *installedBridge : desktop);
    } catch (const std::exception& error) {
        Log::Error(std::string(failure) + error.what());
    }
}

} // namespace

void AndroidPlugin::SetBridge(std::unique_ptr<SystemBridge> bridge)
{
    installedBridge = std::move(bridge);
}

void AndroidPlugin::AndroidIntentStartActivity(std::string_view intentType, std::string_view strUri,
                                               std::string_view packageName)
{
    Call("Failed to Android Show Intenent: ", [&](SystemBridge& bridge) {
        // The type is just the last part of the action: "VIEW" becomes
        // "android.intent.action.VIEW".
        bridge.StartActivity(
            {"android.intent.action." + std::string(intentType), std::string(strUri), std::string(packageName)});
    });
}

void AndroidPlugin::ShowAlert(std::string_view title, std::string_view message,
                              const std::vector<std::string>& buttonTexts, bool cancelable, Action onOkClicked)
{
    Call("Failed to show dialog: ", [&](SystemBridge& bridge) {
        // An empty button list makes at(0) throw, so Call logs it and no dialog appears. Buttons
        // after the second are ignored.
        bridge.ShowAlert({.title = std::string(title),
                          .message = std::string(message),
                          .positive = buttonTexts.at(0),
                          .negative = buttonTexts.size() > 1 ? std::optional(buttonTexts[1]) : std::nullopt,
                          .cancelable = cancelable,
                          .onPositive = std::move(onOkClicked)});
    });
}

void AndroidPlugin::ShowToast(std::string_view message)
{
    Call("Failed to show toast: ", [&](SystemBridge& bridge) { bridge.ShowToast(message); });
}

void AndroidPlugin::ShowExitMessage(std::string_view title, std::string_view content)
{
    // The empty callback means that the button only closes the dialog.
    ShowAlert(title, content, {GameDic::Written(Dic::sys_ok)}, false, {});
}

void AndroidPlugin::ShowForceUpgradeMessage(std::string_view title, std::string_view content)
{
    ShowAlert(title, content, {GameDic::Written(Dic::sys_ok)}, false, {});
}

void AndroidPlugin::ShowOptionalUpgradeMessage(std::string_view title, std::string_view content)
{
    ShowAlert(title, content, {GameDic::Written(Dic::sys_continue)}, true, {});
}

void AndroidPlugin::ShowApp(std::string_view bundleID, std::string_view /*pageUrl*/)
{
    // The dots are taken out of the bundle name for the tag: "com.a.b" counts as "comab".
    ZolmarAnalytics::AddTag(TAGS::Show_APP_ARG0, 1, ReplaceAll(bundleID, ".", ""));
}

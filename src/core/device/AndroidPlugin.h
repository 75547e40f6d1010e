#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Signal.h"

class SystemBridge;

/// The game's one doorway to the operating system. Its texts are in reading order (GameDic::Written).
class AndroidPlugin {
public:
    /// Replaces the desktop bridge; null brings it back.
    static void SetBridge(std::unique_ptr<SystemBridge> bridge);

    static void AndroidIntentStartActivity(std::string_view intentType, std::string_view strUri,
                                           std::string_view packageName);
    /// The first button runs the callback; a second one only dismisses.
    static void ShowAlert(std::string_view title, std::string_view message, const std::vector<std::string>& buttonTexts,
                          bool cancelable, Action onOkClicked);
    static void ShowToast(std::string_view message);

    static void ShowExitMessage(std::string_view title, std::string_view content);
    static void ShowForceUpgradeMessage(std::string_view title, std::string_view content);
    static void ShowOptionalUpgradeMessage(std::string_view title, std::string_view content);
    /// Counts the visit; opens nothing.
    static void ShowApp(std::string_view bundleID, std::string_view pageUrl);
    /// Never answers, since nothing here can tell: a made-up "no" would count a visit to a store page that was never
    /// opened, and a made-up "yes" would pay install prizes.
    static void CheckInstalledProgram(std::string_view /*bundleID*/, const std::function<void(bool)>& /*callback*/) {}

    // Places for a platform's own services to plug in. They have no effect.
    static void Log(std::string_view /*message*/) {}
    static void LogError(std::string_view /*message*/) {}
    static void InviteFriends(std::string_view /*content*/) {}
    static void ShowTelegramChannel() {}
    static void ShowInstagramChannel() {}
    static void ShowSupport() {}
    static void RateUs() {}
    static void OurGames() {}
};

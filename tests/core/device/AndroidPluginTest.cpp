/*
 * Checks the calls that leave the game for the Android system: starting activities, alerts, toasts
 * and app visits. One test swaps in a bridge that throws, while the others look at the dialogs,
 * log and tags left behind.
 */
#include "core/device/AndroidPlugin.h"

#include <gmock/gmock.h>

#include "core/StartMessage.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "core/device/SystemBridge.h"
#include "core/profile/GameClient.h"
#include "support/CoreFixture.h"

namespace {

using AndroidPluginTest = CoreFixture;

// Each method throws a text taken from its argument, so the log also proves what reached the
// bridge. The overrides are private but remain callable through SystemBridge.
class BrokenBridge final : public SystemBridge {
    void StartActivity(const Intent& intent) override { throw std::runtime_error(intent.action); }
    void ShowAlert(const Alert& alert) override { throw std::runtime_error(alert.negative.value_or("one button")); }
    void ShowToast(std::string_view message) override { throw std::runtime_error(std::string(message)); }
};

TEST_F(AndroidPluginTest, AFailureOfTheSystemIsOnlyLogged)
{
    const CapturedLog log;
    AndroidPlugin::SetBridge(std::make_unique<BrokenBridge>());
    AndroidPlugin::AndroidIntentStartActivity("VIEW", "https://example.com", "");
    AndroidPlugin::ShowAlert("Title", "Text", {"Yes", "No"}, true, {});
    AndroidPlugin::ShowToast("Hello");

    // The short action "VIEW" arrives with its Android prefix, and the second button arrives as
    // the negative one.
    EXPECT_THAT(log.lines, testing::ElementsAre("Failed to Android Show Intenent: android.intent.action.VIEW",
                                                "Failed to show dialog: No", "Failed to show toast: Hello"));
}

TEST_F(AndroidPluginTest, AStoppedStartIsNeverSilent)
{
    const CapturedLog log;
    // The id is set first because the logged message begins with it.
    GameClient::SetMainId("abc");
    StartMessage::Show(StartMessage::START_MSG::Locked);
    EXPECT_TRUE(log.Contains("abc: This account is locked"));
    EXPECT_EQ(platform.Dialogs().size(), 1u);
}

TEST_F(AndroidPluginTest, VisitsToAnAppAreCountedWithoutItsDots)
{
    AndroidPlugin::ShowApp("com.example.kite", "");
    AndroidPlugin::ShowApp("com.example.kite", "");
    EXPECT_EQ(ZolmarAnalytics::GetTag(TAGS::Show_APP_ARG0, 0, "comexamplekite"), 2);
}

} // namespace

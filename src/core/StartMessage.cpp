/*
 * Turns a launch message into a native dialog through AndroidPlugin, with texts from GameDic.
 */
#include "core/StartMessage.h"

#include "core/device/AndroidPlugin.h"
#include "core/language/GameDic.h"
#include "core/profile/GameClient.h"

void StartMessage::Show(START_MSG message)
{
    // Both upgrade dialogs share these texts, so they are fetched ahead of the switch, even for a
    // locked account.
    const std::string upgradeTitle = GameDic::Written(Dic::app_upgrade_title);
    const std::string upgradeContent = GameDic::Written(Dic::app_upgrade_content);
    switch (message) {
    case START_MSG::ForceUpgrade:
        AndroidPlugin::ShowForceUpgradeMessage(upgradeTitle, upgradeContent);
        break;
    case START_MSG::OptionalUpgrade:
        AndroidPlugin::ShowOptionalUpgradeMessage(upgradeTitle, upgradeContent);
        break;
    case START_MSG::Locked:
        AndroidPlugin::ShowExitMessage(GameClient::MainId(), GameDic::Written(Dic::account_locked));
        break;
    }
}

/*
 * Sets up the server settings and starts the start-up chain behind the boot screen. The user label
 * and the boot screen are optional in the layout, so both are checked before use.
 */
#include "link/ServerManager.h"

#include "core/language/GameDic.h"
#include "core/profile/GameClient.h"
#include "engine/scene/Binder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(ServerManager);

void ServerManager::Bind(Binder& layout)
{
    layout.Field("DebugDBName", DebugDBName);
    layout.LinkIfPresent("lblUserId", lblUserId);
    layout.LinkIfPresent("UI", UI);
}

void ServerManager::Awake()
{
    Me = this;
    // Support asks for it; a player the server has not yet registered has none to give.
    if (lblUserId)
        lblUserId->SetText(GameClient::HasStoredId() ? GameClient::MainId() : "");

    // The listeners choose the store during this call, so GameDic::Store may be read only after
    // it.
    Waking.emit();
    const AppStore& store = GameDic::Store;
    UseHttps = store.UseHttps;
    ProjectName = store.ProjectName;
    Website = store.Website;
    IPAddress = store.IpAddress;
    PortNo = store.PortNo;

    // Started after the settings are copied, so that the chain finds them in place.
    StartCoroutine(StartUpChain());
    ShowBootScreen(true);
}

void ServerManager::ShowBootScreen(bool shown)
{
    if (UI)
        UI->SetActive(shown);
}

/*
 * Waits for a rewarded video by giving each configured network a timed turn. Show starts the first
 * turn, and Update then watches for a loaded video or a turn that has run out. A wait ends in a
 * played video, a toast or a plain hide. The loading itself is left to VideoADManager, whose state
 * is polled here on each update.
 */
#include "services/ads/GUILoadingAd.h"

#include "core/ZolmarDebug.h"
#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "gui/GUIManager.h"
#include "services/ads/VideoADManager.h"

REGISTER_COMPONENT(GUILoadingAd);

GUILoadingAd* GUILoadingAd::Find()
{
    const GUIManager* navigator = GUIManager::Me;
    return navigator && navigator->LoadingAd ? navigator->LoadingAd->Get<GUILoadingAd>() : nullptr;
}

void GUILoadingAd::Show()
{
    CheckedADSystems = 0;
    MaxADSystems = CommonDB::ADConfig().ADSystems.Count();
    if (MaxADSystems == 0)
        return GiveUp();
    CheckADSystems();
    Object().SetActive(true);
}

void GUILoadingAd::Hide()
{
    Object().SetActive(false);
}

void GUILoadingAd::Update()
{
    const ADConfigData& config = CommonDB::ADConfig();
    if (Time::Now() - ShowTime > config.ADSystemDelay) {
        // With two networks and no ExclusiveAd, Show takes entry 0, the first timeout takes entry
        // 1 and the second gives up. ExclusiveAd ends the wait after the first turn.
        if (CheckedADSystems >= MaxADSystems || config.ExclusiveAd)
            return GiveUp();
        CheckADSystems();
    }

    if (!VideoADManager::Me)
        Hide();
    else if (CurAdSystem == ADSystem::Tapsell && VideoADManager::TapsellAvailable())
        StartShowingAd();
}

void GUILoadingAd::CheckADSystems()
{
    ShowTime = Time::Now();
    // The index must be below MaxADSystems; both callers test that first.
    CurAdSystem = CommonDB::ADConfig().ADSystems[CheckedADSystems++];
    ZolmarDebug::Log(Format("Checking Ad System: {0}", EnumName(CurAdSystem)), DebugMODE::ExtendedDebug);
    VideoADManager::ReloadAllSystems();
}

void GUILoadingAd::StartShowingAd()
{
    VideoADManager::Me->ShowTapsellRewardAd();
    Hide();
}

void GUILoadingAd::GiveUp()
{
    GUIManager::ShowToast(GameDic::tr(Dic::ad_not_available), 1);
    Hide();
}

/*
 * Shows toasts and, when the player is short of gold or money, adds a trip to the fitting part of
 * the shop. RequireGold leads to ShowStandardMessage, which uses ShowToast and then SendToShop.
 * The colour methods compare a price with the balance in Game::Client by one shared rule.
 */
#include "gui/messages/GUIMessages.h"

#include "core/Game.h"
#include "core/language/GameDic.h"
#include "core/settings/GameColors.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Random.h"
#include "engine/scene/SceneObject.h"
#include "gui/GUIManager.h"
#include "gui/messages/ShopStrip.h"
#include "gui/messages/WidgetToast.h"

namespace {

/// The rest of those who lack gold are offered a video.
constexpr float kGoldOfferShare = 0.75f;

// A shop that is already open is told to jump instead of being shown again; otherwise the part's
// name goes along as the pop-up's data.
void SendToShop(ShopPart part)
{
    if (GUIManager::PopupNow() != POPUP::Shop)
        GUIManager::ShowPopup(POPUP::Shop, EnumName(part));
    else if (ShopStrip* shop = GUIManager::CurrentPopup->Object().Get<ShopStrip>())
        shop->JumpTo(part);
}

// A price equal to the balance counts as payable, just as in RequireGold.
Color PriceColor(int price, int owned)
{
    return owned < price ? GameColors::NotEnoughGold : GameColors::EnoughGold;
}

} // namespace

void GUIMessages::ShowToast(std::string_view content, float duration)
{
    // The toast screen is reached through the manager, so without one the text is dropped.
    if (!GUIManager::Me)
        return;
    WidgetToast& toast = *GUIManager::Me->ToastScreen;
    if (toast.Object().ActiveSelf())
        return;
    // The duration is a divisor and must not be zero. Two seconds give a multiplier of 0.5.
    toast.AnimationTimeMultiplyer = 1 / duration;
    toast.Show(0, content);
}

void GUIMessages::ShowStandardMessage(STANDARD_MSG msg)
{
    switch (msg) {
    case STANDARD_MSG::NotEnoughMoney:
        ShowToast(GameDic::tr(Dic::not_enogh_money), 1);
        SendToShop(ShopPart::Money);
        break;
    case STANDARD_MSG::NotEnoughGold:
        ShowToast(GameDic::tr(Dic::not_enough_gold), 1);
        SendToShop(Random::Value() < kGoldOfferShare ? ShopPart::Gold : ShopPart::Video);
        break;
    }
}

// Takes no gold itself, so spending is left to the caller. A refusal may bring up the shop.
bool GUIMessages::RequireGold(int price)
{
    const bool canPay = Game::Client.gold >= price;
    if (!canPay)
        ShowStandardMessage(STANDARD_MSG::NotEnoughGold);
    return canPay;
}

Color GUIMessages::GoldColor(int gold)
{
    return PriceColor(gold, Game::Client.gold);
}

Color GUIMessages::MoneyColor(int money)
{
    return PriceColor(money, Game::Client.money);
}

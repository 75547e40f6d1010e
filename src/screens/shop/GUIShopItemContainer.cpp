/*
 * Draws one shop tile according to its type and carries out what a tap on it means. Initialize
 * clears the optional parts and lets one Show method fill the tile; a tap goes to the matching
 * action. Exchanges and priced cards first ask through WidgetSure and check the gold only after
 * consent, while a free card is taken at once. Card offers are read afresh from SaleCard at each
 * stage, since the sale can change between drawing, tapping and agreeing.
 */
#include "screens/shop/GUIShopItemContainer.h"

#include <optional>

#include "core/Game.h"
#include "core/audio/AudioManager.h"
#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"
#include "gui/cards/CardFace.h"
#include "gui/collectables/ChestIcons.h"
#include "gui/collectables/GUICollectables.h"
#include "gui/messages/WidgetSure.h"
#include "link/PacketManager.h"
#include "link/economy/SaleCard.h"
#include "services/ads/VideoADManager.h"

REGISTER_COMPONENT(GUIShopItemContainer);

namespace {

constexpr std::string_view kPaidBack = "back Shop Item Blue", kFreeBack = "back Shop Item Green";
constexpr int kFreeSlot = 0;
constexpr float kChestHeight = 170;
constexpr Color kVideoReady = Color::Hex(0xFFEB04);
constexpr float kReadyFontSize = 25, kNotReadyFontSize = 23;

// Common and rare parts have a price in money that is converted to gold; the epic price is in gold
// already. Any other rarity yields 0.
int GoldPerPart(Rarity rarity)
{
    switch (rarity) {
    case Rarity::Common:
        return CommonDB::MoneyToGold(SaleData::CommonMoney);
    case Rarity::Rare:
        return CommonDB::MoneyToGold(SaleData::RareMoney);
    case Rarity::Epic:
        return SaleData::EpicGold;
    default:
        return 0;
    }
}

// Relies on the dialog's instance, so it is called only from answers given in that dialog.
Vec3 ConfirmedAmountPosition()
{
    return WidgetSure::Me->lblAmount->Object().Position();
}

} // namespace

// May run again on the same tile, after a purchase or a refreshed sale. That is why the optional
// parts are hidden first: a badge or icon from the previous state would otherwise stay.
void GUIShopItemContainer::Initialize(int itemId, Type myType)
{
    ItemId = itemId;
    MyType = myType;
    Object().SetActive(true);
    SetActive(iconMain, false);
    SetActive(iconCard, false);
    for (SceneObject* part :
         {iconGold, iconSoldOut, objSale, objFree, objVideoFree, objInstant, objSale2, objPriceBlink, objGoldShines})
        part->SetActive(false);

    if (myType == Type::Exchange)
        ShowExchange();
    else if (myType == Type::VideoGold)
        ShowVideo();
    else if (myType == Type::Chest)
        ShowChest();
    else if (myType == Type::BuyCard)
        ShowSaleCard();
    // Runs last because on a video tile it sets the price label and the blinking that the reset
    // above turned off.
    UpdateGUIInfo();
}

void GUIShopItemContainer::UpdateGUIInfo()
{
    // On other tiles the lines below would overwrite the price with the text about videos.
    if (MyType != Type::VideoChest && MyType != Type::VideoGold && MyType != Type::VideoMoney)
        return;
    const bool adAvailable = VideoADManager::AnyADSystemAvailable();
    lblPrice->SetText(GameDic::tr(adAvailable ? Dic::ready : Dic::prize_not_ready));
    lblPrice->SetColor(adAvailable ? kVideoReady : Color::White());
    lblPrice->SetFontSize(adAvailable ? kReadyFontSize : kNotReadyFontSize);
    objPriceBlink->SetActive(adAvailable);
    _pricePlate->SetGreyed(!adAvailable);
    // Without a video the tile takes no taps, so none can be requested in vain.
    btnMe->SetInteractable(adAvailable);
}

// A tap on a chest only opens the popup and passes it the chest's UID after "buy;". The exchange
// and card branches ask or buy here.
void GUIShopItemContainer::btnMain_Clicked()
{
    if (MyType == Type::Exchange)
        AskToExchange();
    else if (MyType == Type::VideoGold)
        ShowAD(ADReason::Gold);
    else if (MyType == Type::Chest)
        GUIManager::ShowPopup(POPUP::OpenChest, Format("buy;{0}", CommonDB::Chests[ItemId].UID));
    else if (MyType == Type::BuyCard)
        AskToBuyCard();
    // Whether a video is available may have changed with the tap.
    UpdateGUIInfo();
}

void GUIShopItemContainer::ShowAD(ADReason reason)
{
    VideoADManager::ShowRewardVideo(reason);
}

void GUIShopItemContainer::Bind(Binder& layout)
{
    layout.Sibling(btnMe);
    layout.Link("lblDescription", lblDescription);
    layout.Link("lblAdAmount", lblAdAmount);
    layout.Link("lblPrice", lblPrice);
    layout.Link("Price Plate", _pricePlate);
    layout.Link("lblSalePercent", lblSalePercent);
    layout.Link("lblCardName", lblCardName);
    layout.Link("lblCardCount", lblCardCount);
    layout.Link("Picture/iconMain", iconMain);
    layout.Link("iconCard", iconCard);
    layout.Link("tranDescriptionPos2", tranDescriptionPos2);
    layout.Link("iconSoldOut", iconSoldOut);
    layout.Link("iconGold", iconGold);
    layout.Link("objSale", objSale);
    layout.Link("objVideoFree", objVideoFree);
    layout.Link("objFree", objFree);
    layout.Link("objInstant", objInstant);
    layout.Link("objSale2", objSale2);
    layout.Link("objPriceBlink", objPriceBlink);
    layout.Link("objGoldShines", objGoldShines);
    layout.Field("clipBuy", clipBuy);
    Listen(btnMe->Clicked, [this] { btnMain_Clicked(); });
}

void GUIShopItemContainer::ShowExchange()
{
    const BuyMoneyData& pack = CommonDB::ExGold2MoneyItems[ItemId];
    btnMe->SetNormalSprite(kPaidBack);
    lblCardName->SetText(pack.Title);
    lblDescription->SetText(Format(pack.Description, pack.MoneyAmount));
    ShowPicture(Format("icon Money ({0})", ItemId));
    ShowGoldPrice(Format("{0:N0}", pack.GoldAmount));
    objGoldShines->SetActive(true);

    // The badge appears only when the amount differs from the initial one. Requiring a positive
    // initial amount also keeps the division below from dividing by zero.
    if (pack.InitMoneyAmount != pack.MoneyAmount && pack.InitMoneyAmount > 0) {
        // The cast keeps the fraction: 80 of 100 gives 0.8 and shows 20, where integer division
        // would give 0 and show 100.
        lblSalePercent->SetText(
            Format("{0:N0}", (1 - static_cast<float>(pack.MoneyAmount) / pack.InitMoneyAmount) * 100));
        objSale->SetActive(true);
    }
}

void GUIShopItemContainer::ShowVideo()
{
    // The video's base amount scaled by level: a multiplier of 1.5 on 40 gives 60 gold.
    const float gold = CommonDB::LevelADPrizeMltplyr(Game::Client.level()) * CommonDB::ADConfig().VidGoldAmount;
    btnMe->SetNormalSprite(kFreeBack);
    SetActive(lblDescription, false);
    lblAdAmount->SetText(Format(GameDic::tr(Dic::vid_gold_desc), gold));
    ShowPicture("icon Gold (0)");
    objVideoFree->SetActive(true);
    objGoldShines->SetActive(true);
}

void GUIShopItemContainer::ShowChest()
{
    const ChestData& chest = CommonDB::Chests[ItemId];
    btnMe->SetNormalSprite(kPaidBack);
    lblDescription->SetText(chest.Name);
    // Chest tiles have their description at a second anchor. Initialize does not move it back, so
    // a tile that has shown a chest should keep that type.
    lblDescription->Object().SetLocalPosition(tranDescriptionPos2->LocalPosition());
    lblDescription->Object().SetLocalRotation(tranDescriptionPos2->LocalRotation());
    // Rows count from 0 and these icons from 1, so row 0 uses icon 1.
    ShowPicture(ClosedChestIcon(ItemId + 1));
    iconMain->SetHeight(kChestHeight);
    ShowGoldPrice(Format("{0}", chest.BuyGold));
    objInstant->SetActive(true);
}

// An empty slot is marked as sold out and shows nothing more. Its Price is left as it was, which
// does no harm because AskToBuyCard checks for an offer before it reads the price.
void GUIShopItemContainer::ShowSaleCard()
{
    const std::optional<SaleCard> offer = SaleCard::Load(ItemId);
    const bool isFree = ItemId == kFreeSlot;
    btnMe->SetNormalSprite(isFree ? kFreeBack : kPaidBack);
    SetActive(lblDescription, false);
    iconSoldOut->SetActive(!offer || offer->bought);
    if (!offer)
        return;

    const UnitData& unit = CommonDB::AllUnits[offer->unitId];
    SetActive(iconCard, true);
    iconCard->ShowUnit(unit, 1);
    iconCard->HideRank();
    lblCardName->SetText(unit.Name);
    lblCardCount->SetText(Format("x{0}", offer->count));

    // The price covers all the parts: 10 parts at 5 gold each cost 50. The free slot costs 0,
    // which AskToBuyCard takes as leave to skip the question.
    Price = isFree ? 0 : offer->count * GoldPerPart(unit.Rarity);
    objFree->SetActive(isFree);
    objSale2->SetActive(!isFree);
    // Only a free card that has not been taken yet calls for attention.
    objPriceBlink->SetActive(isFree && !offer->bought);
    if (isFree)
        lblPrice->SetText(GameDic::tr(Dic::daily_sale_card));
    else
        ShowGoldPrice(Format("{0:N0}", Price));
}

void GUIShopItemContainer::ShowPicture(std::string_view name)
{
    iconMain->SetSpriteName(name);
    SetActive(iconMain, true);
}

void GUIShopItemContainer::ShowGoldPrice(std::string_view price)
{
    lblPrice->SetText(price);
    iconGold->SetActive(true);
}

void GUIShopItemContainer::AskToExchange()
{
    const BuyMoneyData& pack = CommonDB::ExGold2MoneyItems[ItemId];
    // The answer captures the row and the price by value and does not touch the tile, so it does
    // not depend on the tile still being there.
    WidgetSure::Show(GameDic::tr(Dic::sure_ex_header), Format(GameDic::tr(Dic::sure_ex_content), pack.MoneyAmount),
                     pack.GoldAmount, [row = ItemId, price = pack.GoldAmount] {
                         // Gold is checked on consent, before anything is sent, because the
                         // balance can change while the question is open.
                         if (!GUIManager::RequireGold(price))
                             return;
                         PacketManager::ShopExGold(row);
                         AudioManager::PlayCoinSound();
                         GUICollectables::ShowMoney(ConfirmedAmountPosition(), price);
                     });
}

void GUIShopItemContainer::AskToBuyCard()
{
    // Loaded again, because the offer may differ from the one the tile was drawn with.
    const std::optional<SaleCard> offer = SaleCard::Load(ItemId);
    if (!offer || offer->bought)
        return;
    // No dialog opens for a free card, so its cards fly from the tile and not from the dialog's
    // amount.
    if (Price == 0)
        return BuyCard(*offer, 0, Object().Position());

    const std::string question =
        Format(GameDic::tr(Dic::sure_buy_salecard_content), offer->count, CommonDB::AllUnits[offer->unitId].Name);
    // The answer holds copies of the offer and the price that the player saw, so a redraw of the
    // tile cannot alter what was agreed. It also uses the tile itself, hence the Guard.
    WidgetSure::Show(
        GameDic::tr(Dic::sure_buy_salecard_header), question, Price,
        Guard([this, agreed = *offer, price = Price] { BuyCard(agreed, price, ConfirmedAmountPosition()); }));
}

// Buys only if the slot still holds the offer that was agreed to; an empty slot also differs from
// it. RequireGold is not reached when the offer has changed.
void GUIShopItemContainer::BuyCard(const SaleCard& offer, int price, Vec3 from)
{
    // The sale may have ended while the question was open.
    if (SaleCard::Load(ItemId) != offer || !GUIManager::RequireGold(price))
        return;
    PacketManager::ShopBuySaleCard(ItemId, price, true);
    Audio::PlayInterfaceSound(clipBuy);
    // Redraws the tile after the request, so that its sold-out mark and price come from the slot's
    // latest state.
    Initialize(ItemId, MyType);
    GUICollectables::ShowCards(from, offer.count);
}

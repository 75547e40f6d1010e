#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "link/economy/ADReason.h"

class Button;
class CardFace;
class Label;
class Sprite;
struct SaleCard;

/// One tile of the shop. It shows its item, and sells it when it is tapped.
class GUIShopItemContainer final : public Component {
public:
    enum class Type { Account = 0, Exchange = 2, VideoChest, VideoGold, VideoMoney, Chest, BuyCard };

    /// `itemId` is a slot of the daily sale, a row of the exchanges or a row of the chests.
    void Initialize(int itemId, Type myType);
    /// Shows on a video tile whether there is a video.
    void UpdateGUIInfo();
    void btnMain_Clicked();
    static void ShowAD(ADReason reason);

private:
    void Bind(Binder& layout) override;

    void ShowExchange();
    void ShowVideo();
    void ShowChest();
    void ShowSaleCard();
    void ShowPicture(std::string_view name);
    void ShowGoldPrice(std::string_view price);

    void AskToExchange();
    void AskToBuyCard();
    void BuyCard(const SaleCard& offer, int price, Vec3 from);

    Type MyType = Type::Account;
    int ItemId = 0;
    /// Of a sale card, in gold.
    int Price = 0;

    Ref<Button> btnMe;
    Ref<Sprite> _pricePlate;
    Ref<Label> lblDescription, lblAdAmount, lblPrice, lblSalePercent, lblCardName, lblCardCount;
    Ref<Sprite> iconMain;
    Ref<CardFace> iconCard;
    Ref<SceneObject> tranDescriptionPos2, iconSoldOut, iconGold;
    Ref<SceneObject> objSale, objVideoFree, objFree, objInstant, objSale2, objPriceBlink, objGoldShines;
    std::string clipBuy;
};

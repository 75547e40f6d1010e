#pragma once

#include <string>
#include <vector>

#include "gui/messages/ShopStrip.h"
#include "gui/navigation/CenteredPopup.h"
#include "screens/shop/GUIShopItemContainer.h"

class Button;
class Label;
class ScrollView;

/// The shop: one strip of tiles, with the daily sale, a video, the exchanges of gold for money, and the chests.
/// Its data names the part at which it opens: "Sale", "Video", "Gold", "Money" or "Chest".
class WidgetShop final : public CenteredPopup, public ShopStrip {
public:
    void SetData(std::string_view serializedData) override;
    void UpdateGUIInfo() override;
    void JumpTo(ShopPart part) override;

    /// The time that the daily sale has left. Once that is up, a new sale is drawn and the text is empty.
    static std::string SaleFinishTime();

private:
    using Tiles = std::vector<Ref<GUIShopItemContainer>>;

    void Bind(Binder& layout) override;
    void Awake() override;
    void Update() override;

    Tiles CreateTiles(int count, std::string_view name, Widget& heading);
    static void InitializeTiles(const Tiles& tiles, GUIShopItemContainer::Type type);

    void MeasureParts();
    float ScrollPosOf(const GUIShopItemContainer& first, const GUIShopItemContainer& last) const;
    void JumpTo(std::string_view part);
    void GotoPos(float position);
    Routine co_GotoPos(float position);
    void LightTab(float position);

    bool DebugScroll = false;
    Ref<GUIShopItemContainer> SampleShopItem;
    int ItemDistant = 0;
    std::string strBtnOffName, strBtnOnName;
    /// The tabs and the headings over the tiles: sale, video, money, chests.
    std::vector<Ref<Button>> buttons;
    std::vector<Ref<Widget>> _headings;
    Ref<ScrollView> _strip;
    Ref<Label> lblDailySaleFinishTime;
    Ref<SceneObject> objLeftArrow, objRightArrow;

    Tiles CardItems, VidAdItems, MoneyItems, ChestItems;
    int _tileCount = 0;
    /// Scroll values, from 0 to 1. They depend on the width of the screen.
    float DailyScrollPos = 0, VideoScrollPos = 0, GoldScrollPos = 0, MoneyScrollPos = 0, ChestScrollPos = 0;
};

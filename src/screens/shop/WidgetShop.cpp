/*
 * Lays the shop out as one horizontal strip of tiles in four parts and moves the view among them.
 * Awake creates the tiles once, and SetData fills them on each opening and jumps to the part named
 * in its data. Update measures the scroll position of each part every frame, and the tabs, jumps
 * and glides all work from these values. Only one glide may run at a time, so both jumping and
 * gliding stop the previous one.
 */
#include "screens/shop/WidgetShop.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Game.h"
#include "core/database/CommonDB.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "gui/GUIManager.h"
#include "link/PacketManager.h"
#include "link/economy/SaleCard.h"
#include "services/ads/VideoADManager.h"

REGISTER_COMPONENT(WidgetShop);

namespace {

using TileType = GUIShopItemContainer::Type;

// These index the tabs and headings, so the layout must list both in this order. The last entry is
// their count.
enum Tab { kSaleTab, kVideoTab, kMoneyTab, kChestTab, kTabCount };

// Scroll values.
constexpr float kArrowMargin = 0.05f, kNearTab = 0.1f;

// Each frame covers a tenth of the way left, so after 60 frames about 0.2% remains (0.9 to the
// power of 60).
constexpr int kGlideFrames = 60;
constexpr float kGlideShare = 0.1f;

} // namespace

void WidgetShop::SetData(std::string_view serializedData)
{
    CenteredPopup::SetData(serializedData);
    InitializeTiles(VidAdItems, TileType::VideoGold);
    // Comes before the card tiles are filled, since they read the sale. The SaleRefreshed listener
    // fills them again when a refresh is reported.
    PacketManager::ShopRefreshSale();
    InitializeTiles(CardItems, TileType::BuyCard);
    InitializeTiles(MoneyItems, TileType::Exchange);
    InitializeTiles(ChestItems, TileType::Chest);
    JumpTo(serializedData);
    VideoADManager::ReloadAllSystems();
}

void WidgetShop::UpdateGUIInfo()
{
    CenteredPopup::UpdateGUIInfo();
    lblDailySaleFinishTime->SetText(SaleFinishTime());
    // There is always a first video tile, because Awake creates exactly one.
    VidAdItems.front()->UpdateGUIInfo();
}

void WidgetShop::JumpTo(ShopPart part)
{
    JumpTo(EnumName(part));
}

std::string WidgetShop::SaleFinishTime()
{
    const int left = Game::Client.dailysale_end_time - Game::CurrentTimeRough();
    // Once the sale has run out, each call asks for a new one until the end time moves ahead.
    if (left <= 0)
        PacketManager::ShopRefreshSale();
    return GUIManager::TimeToStringEn(left, "");
}

void WidgetShop::Bind(Binder& layout)
{
    CenteredPopup::Bind(layout);
    RefreshesEverySecond = true;
    layout.Field("DebugScroll", DebugScroll);
    layout.Field("ItemDistant", ItemDistant);
    layout.Field("strBtnOffName", strBtnOffName);
    layout.Field("strBtnOnName", strBtnOnName);
    layout.Link("SampleShopItem", SampleShopItem);
    layout.Link("Tabs", buttons);
    layout.Link("Headings", _headings);
    layout.Link("Strip", _strip);
    layout.Link("lblDailySaleFinishTime", lblDailySaleFinishTime);
    layout.Link("objLeftArrow", objLeftArrow);
    layout.Link("objRightArrow", objRightArrow);
    if (buttons.size() != kTabCount || _headings.size() != kTabCount)
        layout.Fail("each of the shop's four parts needs a tab and a heading");

    // The handlers read the positions on the click, because MeasureParts has not run yet at this
    // point.
    layout.OnClick("GotoDaily", [this] { GotoPos(DailyScrollPos); });
    layout.OnClick("GotoVideo", [this] { GotoPos(VideoScrollPos); });
    layout.OnClick("GotoMoney", [this] { GotoPos(MoneyScrollPos); });
    layout.OnClick("GotoChest", [this] { GotoPos(ChestScrollPos); });
    Listen(PacketManager::SaleRefreshed, [this] { InitializeTiles(CardItems, TileType::BuyCard); });
}

void WidgetShop::Awake()
{
    // The order of these calls is the order along the strip: each part begins where the last one
    // ended.
    CardItems = CreateTiles(SaleCard::kSlotCount, "Sale", *_headings[kSaleTab]);
    VidAdItems = CreateTiles(1, "Video", *_headings[kVideoTab]);
    MoneyItems = CreateTiles(CommonDB::ExGold2MoneyItems.Count(), "Exchange", *_headings[kMoneyTab]);
    ChestItems = CreateTiles(CommonDB::Chests.Count(), "Chest", *_headings[kChestTab]);
}

void WidgetShop::Update()
{
    CenteredPopup::Update();

    const float position = _strip->Value();
    if (DebugScroll)
        Log::Info(Format("{0}", position));
    objLeftArrow->SetActive(position > kArrowMargin);
    objRightArrow->SetActive(position < 1 - kArrowMargin);
    // Measured each frame, so a change in the view's width reaches the tabs and glides.
    MeasureParts();
    LightTab(position);
}

/// Adds tiles at the end of the strip, and spreads the heading over them.
WidgetShop::Tiles WidgetShop::CreateTiles(int count, std::string_view name, Widget& heading)
{
    const auto offsetOf = [this](float tiles) { return kRight * (tiles * ItemDistant); };
    // Must precede the loop, which advances _tileCount. With 3 tiles placed and 4 to add, the
    // centre lies at 3 + 1.5 = 4.5 steps, and the heading grows by 3 steps.
    heading.Object().SetLocalPosition(offsetOf(_tileCount + (count - 1) / 2.0f));
    heading.SetWidth(heading.Size().x + offsetOf(count - 1).x);
    SetActive(&heading, count > 0);

    Tiles tiles;
    for (int i = 0; i < count; ++i) {
        GUIShopItemContainer& tile = CloneOf(*SampleShopItem);
        tile.Object().SetName(Format("{0} {1}", name, i));
        tile.Object().SetLocalPosition(SampleShopItem->Object().LocalPosition() + offsetOf(_tileCount++));
        tiles.push_back(&tile);
    }
    return tiles;
}

void WidgetShop::InitializeTiles(const Tiles& tiles, TileType type)
{
    int itemId = 0;
    // A tile's index within its part is its slot or table row.
    for (GUIShopItemContainer* tile : tiles)
        tile->Initialize(itemId++, type);
}

void WidgetShop::MeasureParts()
{
    const GUIShopItemContainer& video = *VidAdItems.front();
    VideoScrollPos = ScrollPosOf(video, video);
    // Gold comes from the video, so that stays in view beside the exchanges.
    GoldScrollPos = MoneyItems.empty() ? VideoScrollPos : ScrollPosOf(video, *MoneyItems.back());
    MoneyScrollPos = MoneyItems.empty() ? VideoScrollPos : ScrollPosOf(*MoneyItems.front(), *MoneyItems.back());
    // Without chests this stop falls back to the end of the strip.
    ChestScrollPos = ChestItems.empty() ? 1 : ScrollPosOf(*ChestItems.front(), *ChestItems.back());
}

/// Centres these tiles, or begins with the first when they do not all fit.
float WidgetShop::ScrollPosOf(const GUIShopItemContainer& first, const GUIShopItemContainer& last) const
{
    const float viewWidth = _strip->GetWidget().Size().x;
    const float start = first.Object().LocalPosition().x, end = last.Object().LocalPosition().x + ItemDistant;
    // The distance that the strip can scroll; at least 1, so that a strip that fits the view
    // causes no division by zero.
    const float travel = std::max(_tileCount * ItemDistant - viewWidth, 1.0f);
    // Take 10 tiles of 200 in a view of 800, the first at 0, so travel is 1200. Tiles from 800 to
    // 1200 centre at 600, which gives 0.5. Tiles from 800 to 2000 do not fit: their centre would
    // need 1000, so the start at 800 wins and gives 0.67.
    return Clamp01(std::min(start, (start + end - viewWidth) / 2) / travel);
}

// A name that matches no part leaves the strip where it is.
void WidgetShop::JumpTo(std::string_view part)
{
    MeasureParts();
    const std::pair<std::string_view, float> parts[] = {{"Sale", DailyScrollPos},
                                                        {"Video", VideoScrollPos},
                                                        {"Gold", GoldScrollPos},
                                                        {"Money", MoneyScrollPos},
                                                        {"Chest", ChestScrollPos}};
    for (const auto& [name, position] : parts) {
        if (name == part) {
            // A glide still running would pull the strip away from the new place.
            StopAllCoroutines();
            _strip->SetValue(position);
        }
    }
}

void WidgetShop::GotoPos(float position)
{
    StopAllCoroutines();
    StartCoroutine(co_GotoPos(position));
}

Routine WidgetShop::co_GotoPos(float position)
{
    for (int frame = 0; frame < kGlideFrames; ++frame) {
        _strip->SetValue(Lerp(_strip->Value(), position, kGlideShare));
        co_await NextFrame{};
        // The player's drag wins: returning here also skips the final jump to the target.
        if (_strip->IsDragged())
            co_return;
    }
    _strip->SetValue(position);
}

void WidgetShop::LightTab(float position)
{
    const std::pair<float, int> stops[] = {{DailyScrollPos, kSaleTab},
                                           {VideoScrollPos, kVideoTab},
                                           {GoldScrollPos, kMoneyTab},
                                           {MoneyScrollPos, kMoneyTab},
                                           {ChestScrollPos, kChestTab}};
    // The first stop within reach wins where two are close: with stops at 0.30 and 0.38, position
    // 0.36 lights the tab of the first.
    const auto near = std::ranges::find_if(
        stops, [position](const std::pair<float, int>& stop) { return std::abs(position - stop.first) < kNearTab; });
    // Between stops the tab that was lit last stays lit.
    if (near == std::end(stops))
        return;
    for (int tab = 0; tab < kTabCount; ++tab)
        buttons[tab]->SetNormalSprite(tab == near->second ? strBtnOnName : strBtnOffName);
}

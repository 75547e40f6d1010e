/*
 * Launches small swarms of icons cloned from three samples, one sample for each kind of reward.
 * The static calls work through Me, which Start sets, and do nothing before that. Each clone is
 * placed, waits inactive for its turn and then flies by itself, so nothing here keeps track of it.
 */
#include "gui/collectables/GUICollectables.h"

#include "core/database/EconomyRecords.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Sprite.h"
#include "gui/collectables/ChestIcons.h"
#include "gui/collectables/Collectable.h"
#include "gui/motion/GUIRotScale.h"

REGISTER_COMPONENT(GUICollectables);

namespace {

constexpr int kFewIcons = 5, kManyIcons = 7;
constexpr int kMuchGold = 50, kMuchMoney = 1000, kManyCards = 10;
constexpr float kGoldDelay = 0.5f, kMoneyDelay = 1, kCardsDelay = 1.5f;
constexpr float kLongAgo = -1000;

} // namespace

void GUICollectables::ShowChest(Vec3 start, const ChestData& chest)
{
    if (!Me)
        return;
    Me->_chestMotion->Init(0);
    Me->iconChest->SetSpriteName(OpenedChestIcon(chest.SprNo));
    Me->iconChest->Object().SetPosition(start);
    // The three swarms leave half a second apart, at 0.5, 1 and 1.5 seconds.
    ShowGold(start, chest.Gold, kGoldDelay);
    ShowMoney(start, chest.Money, kMoneyDelay);
    ShowCards(start, chest.CardsCnt, kCardsDelay);
}

void GUICollectables::ShowGold(Vec3 start, int gold, float delay)
{
    // The threshold itself counts as plenty: 49 gold sends five icons, 50 sends seven.
    if (Me)
        Me->Launch(*Me->sampleGold, start, gold >= kMuchGold, delay);
}

void GUICollectables::ShowMoney(Vec3 start, int money, float delay)
{
    if (Me)
        Me->Launch(*Me->sampleMoney, start, money >= kMuchMoney, delay);
}

void GUICollectables::ShowCards(Vec3 start, int count, float delay)
{
    if (Me)
        Me->Launch(*Me->sampleCard, start, count >= kManyCards, delay);
}

void GUICollectables::Bind(Binder& layout)
{
    layout.Link("sampleGold", sampleGold);
    layout.Link("sampleMoney", sampleMoney);
    layout.Link("sampleCard", sampleCard);
    layout.Link("iconChest", iconChest);
    // The same layout object supplies both the sprite and its motion.
    layout.Link("iconChest", _chestMotion);
    layout.Field("coinDelay", coinDelay);
}

void GUICollectables::Start()
{
    Me = this;
    _chestMotion->Init(kLongAgo);
    SetActive(iconChest, true);
}

void GUICollectables::Launch(const Collectable& sample, Vec3 start, bool isPlenty, float delay)
{
    for (int i = 0; i < (isPlenty ? kManyIcons : kFewIcons); ++i) {
        Collectable& icon = CloneOf(sample);
        icon.Object().SetActive(false);
        // The place must be set before Show runs, because the flight starts from the icon's
        // position at that moment.
        icon.Object().SetPosition(start);
        // Icons leave one after another: with a coinDelay of 0.03 and a delay of 0.5, the third
        // starts at 0.56 seconds.
        icon.Invoke(coinDelay * i + delay, [&icon] { icon.Show(); });
    }
}

/*
 * Joins the card collection, the info drawer, the deck row and the stored-deck buttons into one
 * screen, mostly through the signals connected in Bind. A request to use a card makes the deck row
 * await a click, the tapped slot comes back to PutSelectedCard, and the drawer's closing ends the
 * wait. SetData resets the parts on opening and makes sure that the deck tags exist. Update then
 * runs the dark layer and the shutters from the current state in each frame, so no other method
 * has to start or stop these effects.
 */
#include "screens/cards/WidgetCards.h"

#include "core/Game.h"
#include "core/analytics/TagRange.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "gui/cards/CardMain.h"
#include "gui/navigation/Tabs.h"
#include "link/PacketManager.h"
#include "screens/cards/CardCollection.h"
#include "screens/cards/CardInfo.h"
#include "screens/cards/DeckRow.h"
#include "screens/cards/GUIDeckButton.h"
#include "screens/cards/upgrade/WidgetCardUpgrade.h"

REGISTER_COMPONENT(WidgetCards);

namespace {

/// Seconds from the opening of the shutters to the deal.
constexpr float kDeckDealDelay = 0.3f;
constexpr float kSlotChoiceAlpha = 0.9f, kFadeRate = 10;
/// Below this the dark layer lets touches through.
constexpr float kClearAlpha = 0.05f;
constexpr float kChainsLowered = 45, kChainsTravel = 55;
constexpr float kShutterOverlap = 25, kShutterTravel = 825;

void StoreCurrentDeckAs(int deckNo)
{
    // GUIDeckButton reads this text back from the same tag and number, so the serialized form and
    // its parser must change together.
    ZolmarAnalytics::SetTag(TAGS::deck_ARG0, GameClient::SerializeData(Game::Client.deck_data), deckNo);
}

} // namespace

void WidgetCards::SetData(std::string_view serializedData)
{
    SlidingScreen::SetData(serializedData);
    // The deal waits for the shutters: a bottomDeckDelay of 0.5 deals the first card after 0.8
    // seconds.
    deckArea->InitDeckCards(bottomDeckDelay + kDeckDealDelay);
    scrollArea->Rewind();
    btnSection_Clicked(UnitType::All);
    PrepareDeckTags();
    // One of the two objects is shown and the other hidden, so the tray of decks stays out of
    // reach below the minimum level.
    const bool hasSeveralDecks = Game::Client.level() >= UIblock::MultiDeckMinLevel;
    objMultiDeckButton->SetActive(hasSeveralDecks);
    objSingleDeckButton->SetActive(!hasSeveralDecks);
}

void WidgetCards::UpdateGUIInfo()
{
    SlidingScreen::UpdateGUIInfo();
    const int deckNo = ZolmarAnalytics::GetTag(TAGS::deck_no, 0);
    // Decks are numbered from zero in the tag and from one on the label, so deck 0 reads as 1.
    lblDeckName->SetText(Format(GameDic::tr(Dic::deck_name), deckNo + 1));
    for (GUIDeckButton* button : deckButtons)
        button->SetActive(button->deckNo == deckNo);
}

void WidgetCards::Hide()
{
    SlidingScreen::Hide();
    if (!Game::IsOnSplashScreen && Object().ActiveInHierarchy())
        scrollArea->HideCards();
}

void WidgetCards::RefreshCards()
{
    scrollArea->RefreshCards();
    deckArea->Redraw();
}

void WidgetCards::btnTutorialCard_clicked()
{
    scrollArea->ShowCardInfo(CommonDB::SoldierRifleUID);
}

void WidgetCards::Bind(Binder& layout)
{
    SlidingScreen::Bind(layout);
    RefreshesEverySecond = true;
    layout.Link("scrollArea", scrollArea);
    layout.Link("deckArea", deckArea);
    layout.Link("CardInfo", myCardInfo);
    layout.Link("pnlUseCardFade", pnlUseCardFade);
    layout.Link("lblDeckName", lblDeckName);
    layout.Link("objSingleDeckButton", objSingleDeckButton);
    layout.Link("objMultiDeckButton", objMultiDeckButton);
    // The same layout name is linked twice, first as the object to show or hide and here as the
    // list of deck buttons.
    layout.Link("objMultiDeckButton", deckButtons);
    // The tags are kept per deck number, so a tray with too few or too many buttons is reported
    // while binding.
    if (std::ssize(deckButtons) != TagRange::kDecks)
        layout.Fail(Format("the deck tray needs a button for each of the {0} decks", TagRange::kDecks));
    layout.Link("transChains", transChains);
    layout.Link("sprDeckSliderLeft", sprDeckSliderLeft);
    layout.Link("sprDeckSliderRight", sprDeckSliderRight);
    layout.Field("bottomDeckDelay", bottomDeckDelay);

    BindFilter(layout, "btnAll", UnitType::All);
    BindFilter(layout, "btnSoldiers", UnitType::Soldier);
    BindFilter(layout, "btnVehicles", UnitType::Vehicle);
    BindFilter(layout, "btnHelicopters", UnitType::Helicopter);
    BindFilter(layout, "btnTraps", UnitType::Trap);
    BindFilter(layout, "btnTowers", UnitType::Tower);
    BindFilter(layout, "btnBombs", UnitType::Bomb);

    layout.OnClick("btnCancelUse", [this] { myCardInfo->Hide(); });
    // The popup's Use goes through the drawer's own handler, so both buttons follow one path to
    // the slot choice.
    Listen(WidgetCardUpgrade::UseRequested, [this] { myCardInfo->BtnUse_Clicked(); });
    Listen(WidgetCardUpgrade::CardUpgraded, [this] {
        if (!IsLeaving())
            RefreshCards();
    });
    Listen(myCardInfo->UseRequested, [this] { deckArea->SetAwaitingClick(true); });
    Listen(myCardInfo->Closed, [this] { deckArea->SetAwaitingClick(false); });
    Listen(deckArea->CardClicked, [this](int uid) { scrollArea->ShowCardInfo(uid); });
    Listen(deckArea->SlotChosen, [this](int slot) { PutSelectedCard(slot); });
    for (GUIDeckButton* button : deckButtons) {
        // The profile already holds the chosen deck here, so the name and the lit button are
        // renewed and the row is dealt again without the opening delay.
        Listen(button->Chosen, [this] {
            UpdateGUIInfo();
            deckArea->InitDeckCards(0);
        });
        // The stored decks stay on the device, and the new account may not own their cards.
        Listen(PacketManager::AccountRestored, [deckNo = button->deckNo] { StoreCurrentDeckAs(deckNo); });
    }
}

void WidgetCards::Update()
{
    SlidingScreen::Update();
    FadeForSlotChoice();
    SlideDeckDecorations();
}

void WidgetCards::BindFilter(Binder& layout, std::string_view buttonName, UnitType unitType)
{
    _filters.push_back({nullptr, unitType});
    layout.Link(buttonName, _filters.back().button);
    layout.OnClick(buttonName, [this, unitType] { btnSection_Clicked(unitType); });
}

void WidgetCards::btnSection_Clicked(UnitType unitType)
{
    scrollArea->SetFilter(unitType);
    for (const Filter& filter : _filters)
        LightTab(*filter.button, filter.unitType == unitType);
}

/// A deck that has never been used begins as a copy of the current one.
void WidgetCards::PrepareDeckTags() const
{
    // An existing choice is left alone; without one, deck 0 counts as the one in use.
    if (!ZolmarAnalytics::HasTag(TAGS::deck_no))
        ZolmarAnalytics::SetTag(TAGS::deck_no, 0);
    for (const GUIDeckButton* button : deckButtons) {
        if (!ZolmarAnalytics::HasTag(TAGS::deck_ARG0, button->deckNo))
            StoreCurrentDeckAs(button->deckNo);
    }
}

void WidgetCards::PutSelectedCard(int slot)
{
    // The id is copied before the drawer hides, since MyCard is null from then on.
    const int uid = myCardInfo->MyCard->UID;
    myCardInfo->Hide();
    deckArea->Put(uid, slot);
}

void WidgetCards::FadeForSlotChoice()
{
    const float target = deckArea->IsAwaitingClick() ? kSlotChoiceAlpha : 0;
    // Each frame covers a share of the remaining gap: at 0.02 seconds a frame the share is 0.2, so
    // the alpha climbs from 0 to 0.18 and then 0.324. The clamp stops a frame longer than 0.1
    // seconds from overshooting.
    pnlUseCardFade->SetAlpha(Lerp(pnlUseCardFade->Alpha(), target, Clamp01(kFadeRate * Time::Delta())));
    // The fade only creeps towards zero, so the layer is switched off below a small threshold
    // instead of at zero.
    SetActive(pnlUseCardFade, pnlUseCardFade->Alpha() > kClearAlpha);
}

void WidgetCards::SlideDeckDecorations()
{
    const float sinceShown = Time::RealNow() - StartTime - bottomDeckDelay;
    // Opening follows the clock, held back by bottomDeckDelay, while hiding follows ShowPercent
    // without that delay. The clamp keeps the positions below within their travel, also when the
    // curve leaves the range from 0 to 1.
    const float open = Clamp01(IsHiding ? ShowPercent : ShowCurve(AnimationTimeMultiplyer * sinceShown));
    transChains->SetLocalPosition(kUp * (kChainsLowered + kChainsTravel * open));
    // The right shutter moves from -25 when closed to 800 when open, and the left one mirrors it,
    // so the closed halves overlap in the middle. The left reads the right's position and must be
    // set after it.
    sprDeckSliderRight->SetLocalPosition(kRight * (kShutterTravel * open - kShutterOverlap));
    sprDeckSliderLeft->SetLocalPosition(-sprDeckSliderRight->LocalPosition());
}

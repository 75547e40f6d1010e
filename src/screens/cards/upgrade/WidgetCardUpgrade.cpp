/*
 * Runs the popup that shows one card and sells its next level. ShowInfo and OfferUpgrade open it
 * with a mode and a card id joined by a semicolon, and SetData splits them again and fills the
 * popup from the profile. The two upgrade buttons split the offers between them: one serves cards
 * with enough parts and pays money, the other serves cards that lack parts and pays gold. Both end
 * in FinishUpgrade, which tells the listeners, closes the popup and starts the celebration.
 */
#include "screens/cards/upgrade/WidgetCardUpgrade.h"

#include <algorithm>
#include <utility>

#include "core/Game.h"
#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "core/settings/GameColors.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gui/GUIManager.h"
#include "gui/cards/CardFace.h"
#include "gui/cards/PartsBar.h"
#include "gui/cards/Upgrades.h"
#include "gui/text/GUITypeWrite.h"
#include "link/PacketManager.h"
#include "screens/cards/upgrade/GUIBonusDamage.h"
#include "screens/cards/upgrade/GUIUnitProp.h"
#include "screens/cards/upgrade/UnitProperties.h"
#include "screens/cards/upgrade/UpgradeCelebration.h"
#include "screens/cards/upgrade/UpgradeOffer.h"
#include "stage/units/HangarPreview.h"

REGISTER_COMPONENT(WidgetCardUpgrade);

namespace {

// A multiplier of 1 leaves the damage as it is, so a badge starts at 2.
constexpr int kLeastShownBonus = 2;

void Refuse(STANDARD_MSG reason)
{
    // The popup is left before the message opens, so that the step back applies to the popup and
    // not to the message.
    GUIManager::GoBacK();
    GUIManager::ShowStandardMessage(reason);
}

} // namespace

void WidgetCardUpgrade::ShowInfo(int uid)
{
    GUIManager::ShowPopup(POPUP::CardUpgrade, Format("Info;{0}", uid));
}

void WidgetCardUpgrade::OfferUpgrade(int uid)
{
    // At the highest level there is no offer, and a toast takes the place of the popup.
    if (UpgradeOffer::For(uid))
        GUIManager::ShowPopup(POPUP::CardUpgrade, Format("Upgrade;{0}", uid));
    else
        GUIManager::ShowToast(GameDic::tr(Dic::max_upgrade), 1);
}

void WidgetCardUpgrade::SetData(std::string_view serializedData)
{
    CenteredPopup::SetData(serializedData);
    // Any mode other than "Upgrade" is treated as plain information.
    const bool isUpgradeMode = DataField(0) == "Upgrade";
    // The id has to be set before the calls below, which all read it. A text that is no number or
    // names no unit leaves the former id in place.
    if (const std::optional<int> uid = ParseInt(DataField(1)); uid && CommonDB::AllUnits.HasRow(*uid))
        _uid = *uid;

    ShowCard();
    ShowPreview();
    ShowBonuses();
    GUIUnitProp::ShowAll(_unitProps, DescribeProperties(Unit(), Game::Client.units_data[_uid].Level), isUpgradeMode);
    ShowButtons(isUpgradeMode);

    std::string description = Unit().Description;
    // The descriptions mark their line breaks with '#'.
    std::ranges::replace(description, '#', '\n');
    effTypeWriter->FinishSooner();
    effTypeWriter->SetText(description);
}

void WidgetCardUpgrade::btnUpgrade_Clicked()
{
    // The offer is worked out again on the click, so the price and the parts come from the profile
    // as it is now and not from when the popup was filled.
    const std::optional<UpgradeOffer> offer = UpgradeOffer::For(_uid);
    if (IsLeaving() || !offer || offer->missingParts > 0)
        return;
    if (Game::Client.money < offer->money)
        return Refuse(STANDARD_MSG::NotEnoughMoney);

    PacketManager::UnitUpgrade(_uid, offer->parts, offer->xp, offer->money);
    FinishUpgrade(offer->xp);
}

void WidgetCardUpgrade::btnUpgradeSooner_Clicked()
{
    const std::optional<UpgradeOffer> offer = UpgradeOffer::For(_uid);
    // The mirror image of the check in btnUpgrade_Clicked: with no parts missing, the upgrade has
    // to be paid with money.
    if (IsLeaving() || !offer || offer->missingParts <= 0)
        return;
    if (Game::Client.gold < offer->soonerGold)
        return Refuse(STANDARD_MSG::NotEnoughGold);

    PacketManager::UnitUpgradeSooner(_uid, offer->xp, offer->soonerGold);
    FinishUpgrade(offer->xp);
}

void WidgetCardUpgrade::btnUse_Clicked()
{
    // The popup closes first, so listeners that begin the choice of a slot find the card screen
    // uncovered.
    GUIManager::GoBacK();
    UseRequested.emit();
}

void WidgetCardUpgrade::btnUpgrade_Tut_Clicked()
{
    // The move to the home section follows whether or not the click led to an upgrade.
    btnUpgrade_Clicked();
    GUIManager::GoToSection(SECTION::Home);
}

void WidgetCardUpgrade::Bind(Binder& layout)
{
    CenteredPopup::Bind(layout);
    ShieldsWhileShowing = true;
    layout.Link("Face", _face);
    layout.Link("lblName", lblName);
    layout.Link("lblLevel", lblLevel);
    layout.Link("lblType", lblType);
    layout.Link("lblRarity", lblRarity);
    layout.Link("prgParts", prgParts);
    layout.Link("Parts/effUpgrade", effUpgrade);
    layout.Link("Bonuses", _bonuses);
    layout.Link("Properties", _unitProps);
    layout.Link("texMain3D", texMain3D);
    layout.Link("Flat View", _flatView);
    layout.Link("texMainArbitrary", texMainArbitrary);
    layout.Field("texIconList", texIconList);
    layout.Link("btnUpgrade", btnUpgrade);
    layout.Link("btnUpgradeSooner", btnUpgradeSooner);
    layout.Link("btnUse", btnUse);
    layout.Link("lblUpgradeCost", lblUpgradeCost);
    layout.Link("lblUpgradeXP", lblUpgradeXP);
    layout.Link("lblUpgradeSoonerCost", lblUpgradeSoonerCost);
    layout.Link("effTypeWriter", effTypeWriter);
    layout.Field("clipUpgrade", clipUpgrade);
    layout.OnClick("btnUpgrade", &WidgetCardUpgrade::btnUpgrade_Clicked);
    layout.OnClick("btnUpgradeSooner", &WidgetCardUpgrade::btnUpgradeSooner_Clicked);
    layout.OnClick("btnUse", &WidgetCardUpgrade::btnUse_Clicked);
}

const UnitData& WidgetCardUpgrade::Unit() const
{
    return CommonDB::AllUnits[_uid];
}

void WidgetCardUpgrade::ShowCard()
{
    const UnitData& unit = Unit();
    const ClientUnit& owned = Game::Client.units_data[_uid];
    _face->ShowUnit(unit, owned.Level);
    lblName->SetText(unit.Name);
    lblLevel->SetText(Format(GameDic::tr(Dic::level), owned.Level));
    lblType->SetText(CommonDB::TypeToStr(unit.UnitType));
    lblRarity->SetText(CommonDB::RarityToStr(unit.Rarity));
    lblRarity->SetColor(GameColors::rarityColor[unit.Rarity]);
    prgParts->Show(owned);
    effUpgrade->SetActive(HasPartsToUpgrade(owned));
}

void WidgetCardUpgrade::ShowPreview()
{
    // A negative number selects the 3D model, and zero or more a flat picture. With three icons in
    // the list, 2 takes the last one, while 3 falls back to the picture on the card's face.
    const int pictureNo = Unit().HangarListNo;
    SetActive(texMain3D, pictureNo < 0);
    _flatView->SetActive(pictureNo >= 0);
    if (pictureNo < 0)
        texMain3D->Show(_uid);
    else
        texMainArbitrary->SetSpriteName(pictureNo < std::ssize(texIconList) ? texIconList[pictureNo]
                                                                            : CardFace::PictureOf(Unit()));
}

void WidgetCardUpgrade::ShowBonuses()
{
    const UnitData& unit = Unit();
    const std::pair<UnitType, int> bonuses[] = {{UnitType::Soldier, unit.SoldierDamageBonus},
                                                {UnitType::Vehicle, unit.VehicleDamageBonus},
                                                {UnitType::Helicopter, unit.HelicopterDamageBonus},
                                                {UnitType::Tower, unit.BuildingDamageBonus}};
    // The popup is reused for different cards, so badges left from the previous one are hidden
    // before new ones are filled.
    for (GUIBonusDamage* badge : _bonuses)
        SetActive(badge, false);
    std::size_t shown = 0;
    for (const auto& [against, bonus] : bonuses) {
        // Badges are filled without gaps: with 1 against soldiers and 3 against vehicles, the
        // first badge shows vehicles. Bonuses that find no free badge are left out.
        if (bonus >= kLeastShownBonus && shown < _bonuses.size())
            _bonuses[shown++]->Show(against, bonus);
    }
}

void WidgetCardUpgrade::ShowButtons(bool isUpgradeMode)
{
    const std::optional<UpgradeOffer> offer = UpgradeOffer::For(_uid);
    btnUse->SetActive(!isUpgradeMode && GUIManager::SectionNow() == SECTION::Cards);
    // With enough parts the money button appears in both modes, while the gold button needs
    // upgrade mode and missing parts, so the two are never shown together.
    btnUpgrade->SetActive(offer && offer->missingParts <= 0);
    btnUpgradeSooner->SetActive(offer && offer->missingParts > 0 && isUpgradeMode);
    lblUpgradeXP->SetText(offer ? Format(GameDic::db("prop_xp"), offer->xp) : "-");
    // Both upgrade buttons are already off at this point, so their old prices can stay unseen.
    if (!offer)
        return;

    lblUpgradeCost->SetText(Format("{0:N0}", offer->money));
    lblUpgradeCost->SetColor(GUIManager::MoneyColor(offer->money));
    lblUpgradeSoonerCost->SetText(Format("{0:N0}", offer->soonerGold));
    lblUpgradeSoonerCost->SetColor(GUIManager::GoldColor(offer->soonerGold));
}

void WidgetCardUpgrade::FinishUpgrade(int xp)
{
    CardUpgraded.emit();
    GUIManager::GoBacK();
    Audio::PlayInterfaceSound(clipUpgrade);
    // The level is read from the profile after the upgrade request, because Play expects the level
    // just reached and takes one off to find the gains.
    UpgradeCelebration::Play(Unit(), Game::Client.units_data[_uid].Level, xp);
}

#pragma once

#include <string>
#include <vector>

#include "gui/navigation/CenteredPopup.h"

class CardFace;
class GUIBonusDamage;
class GUITypeWrite;
class GUIUnitProp;
class HangarPreview;
class Label;
class PartsBar;
class Sprite;
struct UnitData;

/// Shows one card in detail, and sells its next level: for money when the parts suffice, or else sooner for gold.
/// Its data is "Upgrade;UID" or "Info;UID".
class WidgetCardUpgrade final : public CenteredPopup {
public:
    static void ShowInfo(int uid);
    /// At the highest level there is only a toast.
    static void OfferUpgrade(int uid);

    void SetData(std::string_view serializedData) override;

    void btnUpgrade_Clicked();
    void btnUpgradeSooner_Clicked();
    void btnUse_Clicked();
    /// The menu tutorial's copy of the button, which also leads home.
    void btnUpgrade_Tut_Clicked();

    /// A card has gained a level.
    static inline Signal<> CardUpgraded;
    /// The player wants the card that was shown in the deck.
    static inline Signal<> UseRequested;

private:
    void Bind(Binder& layout) override;

    const UnitData& Unit() const;
    void ShowCard();
    void ShowPreview();
    void ShowBonuses();
    void ShowButtons(bool isUpgradeMode);
    void FinishUpgrade(int xp);

    Ref<CardFace> _face;
    Ref<Label> lblName, lblLevel, lblType, lblRarity;
    Ref<PartsBar> prgParts;
    Ref<SceneObject> effUpgrade;
    std::vector<Ref<GUIBonusDamage>> _bonuses;
    std::vector<Ref<GUIUnitProp>> _unitProps;
    Ref<HangarPreview> texMain3D;
    Ref<SceneObject> _flatView;
    Ref<Sprite> texMainArbitrary;
    /// Sprite names, by a unit's `HangarListNo`.
    std::vector<std::string> texIconList;
    Ref<SceneObject> btnUpgrade, btnUpgradeSooner, btnUse;
    Ref<Label> lblUpgradeCost, lblUpgradeXP, lblUpgradeSoonerCost;
    Ref<GUITypeWrite> effTypeWriter;
    std::string clipUpgrade;

    int _uid = 0;
};

/*
 * Shows the player's castle card and opens its upgrade. SetData writes the name and description,
 * which do not depend on the player, and UpdateGUIInfo writes what follows from the level and
 * parts owned. A finished card upgrade triggers UpdateGUIInfo again, so the figures follow the new
 * level.
 */
#include "screens/home/headquarters/WidgetHQ.h"

#include "core/Game.h"
#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/ProgressBar.h"
#include "gui/cards/PartsBar.h"
#include "gui/cards/Upgrades.h"
#include "screens/cards/upgrade/WidgetCardUpgrade.h"

REGISTER_COMPONENT(WidgetHQ);

namespace {

// The bar compares the value at this level with the same base value at the highest card level: 300
// against 1,200 fills a quarter. The label shows the value itself. A maximum of 0 leaves the bar
// empty instead of dividing by zero.
void ShowAgainstMaximum(ProgressBar& bar, Label& label, int baseValue, int level)
{
    const float value = CommonDB::UnitProperty(baseValue, level);
    const float maximum = CommonDB::UnitProperty(baseValue, Consts::MaxCardLevel);
    bar.SetValue(maximum > 0 ? value / maximum : 0);
    label.SetText(Format("{0:N0}", value));
}

} // namespace

void WidgetHQ::SetData(std::string_view serializedData)
{
    SlidingScreen::SetData(serializedData);
    const UnitData& castle = CommonDB::AllUnits[CommonDB::CastleCardUID];
    lblCastleName->SetText(castle.Name);
    lblCastleDescription->SetText(castle.Description);
}

void WidgetHQ::UpdateGUIInfo()
{
    SlidingScreen::UpdateGUIInfo();
    const UnitData& castle = CommonDB::AllUnits[CommonDB::CastleCardUID];
    // One UID finds both halves of the castle: base values in the unit table, level and parts in
    // the player's profile.
    const ClientUnit& owned = Game::Client.units_data[CommonDB::CastleCardUID];
    lblCastleLevel->SetText(Format(GameDic::tr(Dic::level), owned.Level));
    ShowAgainstMaximum(*prgCastleAttack, *lblCastleAttack, castle.Attack, owned.Level);
    ShowAgainstMaximum(*prgCastleHealth, *lblCastleHealth, castle.Health, owned.Level);
    prgCastleParts->Show(owned);
    effUpgrade->SetActive(HasPartsToUpgrade(owned));
}

void WidgetHQ::Bind(Binder& layout)
{
    SlidingScreen::Bind(layout);
    RefreshesEverySecond = true;
    layout.Link("lblCastleName", lblCastleName);
    layout.Link("lblCastleDescription", lblCastleDescription);
    layout.Link("lblCastleLevel", lblCastleLevel);
    layout.Link("lblCastleAttack", lblCastleAttack);
    layout.Link("lblCastleHealth", lblCastleHealth);
    layout.Link("prgCastleAttack", prgCastleAttack);
    layout.Link("prgCastleHealth", prgCastleHealth);
    layout.Link("prgCastleParts", prgCastleParts);
    layout.Link("effUpgrade", effUpgrade);
    layout.OnClick("btnUpgrade", &WidgetHQ::btnUpgrade_Clicked);
    // The handler does not ask which card was upgraded, since a redraw reads everything anew and
    // costs little. A screen that is already leaving is not redrawn.
    Listen(WidgetCardUpgrade::CardUpgraded, [this] {
        if (!IsLeaving())
            UpdateGUIInfo();
    });
}

void WidgetHQ::btnUpgrade_Clicked()
{
    // Nothing is redrawn here, because the listener set up in Bind does that once the upgrade has
    // happened.
    WidgetCardUpgrade::OfferUpgrade(CommonDB::CastleCardUID);
}

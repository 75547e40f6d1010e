/*
 * Fills one commander's plate when a battle is set up, then follows the castle's health. Show
 * writes the fixed parts and starts the bar full; ShowHealth sets the bar and the number from the
 * castle. Update reads that bar and draws a second fill toward it, so a loss stays visible for a
 * moment.
 */
#include "screens/battle/display/CommanderPlate.h"

#include <algorithm>

#include "battle/Mission.h"
#include "battle/rules/units/CastleController.h"
#include "core/language/GameDic.h"
#include "core/profile/GameClient.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/ProgressBar.h"
#include "gui/GUIManager.h"
#include "gui/topbar/GUIFiller.h"

REGISTER_COMPONENT(CommanderPlate);

namespace {

constexpr float kLostHealthRate = 1.5f;

} // namespace

void CommanderPlate::Bind(Binder& layout)
{
    layout.Link("iconAvatar", iconAvatar);
    layout.Link("iconQBCup", iconQBCup);
    layout.Link("iconWTCup", iconWTCup);
    layout.Link("lblName", lblName);
    layout.Link("lblTrophy", lblTrophy);
    layout.Link("lblCastleLevel", lblCastleLevel);
    layout.Link("lblHealth", lblHealth);
    layout.Link("prgHealth", prgHealth);
    layout.Link("lostHealth", _lostHealth);
}

void CommanderPlate::Show(const GameClient& commander, int charged)
{
    lblName->SetText(GUIManager::LangFix(commander.name));
    iconAvatar->SetSpriteName(GUIFiller::AvatarSprite(commander.avatar_no));
    lblCastleLevel->SetText(Format(GameDic::db("castle_level"), commander.units_data[CommonDB::CastleCardUID].Level));
    prgHealth->SetValue(1);

    const bool isTournament = Mission::OppKind == OperationKind::WeeklyTournament;
    SetActive(iconWTCup, isTournament);
    SetActive(iconQBCup, !isTournament);
    // If 30 were charged and 1,200 are left, the plate shows 1,230.
    lblTrophy->SetText(Format("{0:N0}", (isTournament ? commander.wt_trophy : commander.trophy) + charged));
}

void CommanderPlate::ShowHealth(const CastleController& castle)
{
    prgHealth->SetValue(castle.HealthFraction());
    const int health = std::max(castle.Health, 0);
    // The text is built only when the number changes. The starting -1 can't equal a clamped
    // health, so the first call writes it.
    if (std::exchange(_healthShown, health) != health)
        lblHealth->SetText(Format("{0:N0}", health));
}

void CommanderPlate::Update()
{
    const float health = prgHealth->Value();
    const float trailing = Lerp(_lostHealth->FillAmount(), health, kLostHealthRate * Time::Delta());
    // A loss from 1 to 0.6 leaves the trail at 0.99 after a sixtieth of a second. When health
    // rises above the trail, the trail jumps up to it.
    _lostHealth->SetFillAmount(std::max(trailing, health));
}

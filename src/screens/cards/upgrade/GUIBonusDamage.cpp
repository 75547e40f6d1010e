/*
 * Fills a badge with icon, percentage and target name, and switches it on only once its texts are
 * set.
 */
#include "screens/cards/upgrade/GUIBonusDamage.h"

#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

REGISTER_COMPONENT(GUIBonusDamage);

void GUIBonusDamage::Show(UnitType against, int bonus)
{
    iconTarget->SetSpriteName(Format("icon {0}", EnumName(against)));
    // A multiplier of 2 shows as +100% and one of 3 as +200%, since the normal damage is taken
    // off.
    lblBonus->SetText(Format("+{0:N0}%", bonus * 100 - 100));
    lblTarget->SetText(Format(GameDic::db("prop_versus"), CommonDB::TypeToStr(against)));
    Object().SetActive(true);
}

void GUIBonusDamage::Bind(Binder& layout)
{
    layout.Link("iconTarget", iconTarget);
    layout.Link("lblBonus", lblBonus);
    layout.Link("lblTarget", lblTarget);
}

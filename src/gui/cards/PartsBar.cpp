/*
 * Shows a unit's progress towards its next level as a text, a bar and two sprites, all worked out
 * afresh on each call to Show.
 */
#include "gui/cards/PartsBar.h"

#include <algorithm>

#include "core/database/CommonDB.h"
#include "core/profile/GameClientAsset.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/ProgressBar.h"
#include "gui/cards/Upgrades.h"

REGISTER_COMPONENT(PartsBar);

namespace {

constexpr float kLeastFill = 0.001f;

} // namespace

void PartsBar::Show(const ClientUnit& unit)
{
    const bool isAtTop = unit.Level >= Consts::MaxCardLevel;
    // The top level has no next one, so the table is not asked and 0 stands for "nothing needed".
    const int needed = isAtTop ? 0 : CommonDB::LevelToParts(unit.Level + 1);
    lblParts->SetText(isAtTop ? "-" : Format("{0}/{1}", unit.Parts, needed));
    // With 5 of 20 parts the value is 0.25, with none 0.001, and with nothing needed 1.
    prgParts->SetValue(needed > 0 ? std::max(static_cast<float>(unit.Parts) / needed, kLeastFill) : 1);

    const bool isReady = HasPartsToUpgrade(unit);
    _fill->SetSpriteName(isAtTop ? "fill-yellow" : (isReady ? "fill-green" : "fill-blue"));
    _icon->SetSpriteName(isReady ? "icon-upgrade" : "icon-parts");
}

void PartsBar::Bind(Binder& layout)
{
    layout.Sibling(prgParts);
    layout.Link("lblParts", lblParts);
    layout.Link("fill", _fill);
    layout.Link("Icon", _icon);
}

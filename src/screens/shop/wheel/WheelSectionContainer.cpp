/*
 * Fills one prize view: negative kinds are currencies, with gold told from money, and the others
 * are chests shown by picture and count.
 */
#include "screens/shop/wheel/WheelSectionContainer.h"

#include "core/database/EconomyRecords.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gui/collectables/ChestIcons.h"

REGISTER_COMPONENT(WheelSectionContainer);

namespace {

constexpr int kLastChestKind = 9;

} // namespace

void WheelSectionContainer::SetData(int kind, int reward)
{
    if (kind < 0) {
        sprMain->SetSpriteName(kind == SpinWheelData::kGold ? "icon-gold" : "icon-money");
        lblValue->SetText(Format("{0:N0}", reward));
    } else if (kind <= kLastChestKind) {
        // Icons count from 1, so kind 0 takes icon 1 and kind 9 icon 10. A larger kind leaves the
        // view unchanged.
        sprMain->SetSpriteName(ClosedChestIcon(kind + 1));
        lblValue->SetText(Format("x{0:N0}", reward));
    }
}

void WheelSectionContainer::Bind(Binder& layout)
{
    layout.Link("lblValue", lblValue);
    layout.Link("sprMain", sprMain);
}

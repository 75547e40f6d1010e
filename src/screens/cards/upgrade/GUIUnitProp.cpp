/*
 * Puts ready-made property texts into the rows of a data sheet, with ShowAll pairing rows and
 * properties by position.
 */
#include "screens/cards/upgrade/GUIUnitProp.h"

#include "core/language/GameDic.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "screens/cards/upgrade/UnitProperties.h"

REGISTER_COMPONENT(GUIUnitProp);

void GUIUnitProp::Show(const UnitPropertyText& property, bool upgradable)
{
    // Both the mark and the gain text depend on this, so a property without a gain looks the same
    // in either mode.
    const bool grows = upgradable && !property.gain.empty();
    iconProp->SetSpriteName(property.icon);
    lblPropName->SetText(property.name);
    lblPropValue->SetText(property.value + (grows ? Format(GameDic::tr(Dic::txt_plus), property.gain) : ""));
    effUpgrade->SetActive(grows);
    Object().SetActive(true);
}

void GUIUnitProp::Hide()
{
    effUpgrade->SetActive(false);
    Object().SetActive(false);
}

void GUIUnitProp::ShowAll(const std::vector<Ref<GUIUnitProp>>& rows, const std::vector<UnitPropertyText>& properties,
                          bool upgradable)
{
    // The loop runs over the rows: five rows and three properties hide the last two, while
    // properties beyond the last row are not shown.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i < properties.size())
            rows[i]->Show(properties[i], upgradable);
        else
            rows[i]->Hide();
    }
}

void GUIUnitProp::Bind(Binder& layout)
{
    layout.Link("iconProp", iconProp);
    layout.Link("lblPropName", lblPropName);
    layout.Link("lblPropValue", lblPropValue);
    layout.Link("effUpgrade", effUpgrade);
}

/*
 * Fills and shows the panel for one chest reward. A reward with a negative id is a currency and
 * gets a translated name; any other id picks a unit row and the player's own record of that unit.
 */
#include "screens/chests/RewardCaption.h"

#include "core/Game.h"
#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "gui/cards/Upgrades.h"
#include "link/economy/ChestContents.h"

REGISTER_COMPONENT(RewardCaption);

void RewardCaption::Show(const ChestEntry& reward)
{
    lblInfoParts->SetText(Format("+ {0}", reward.amount));
    if (reward.id < 0) {
        lblInfoName->SetText(GameDic::tr(reward.id == ChestEntry::kGold ? Dic::gold : Dic::coin));
        ShowOnlyRarity(0);
        SetActive(lblInfoUpgrade, false);
    } else {
        const UnitData& unit = CommonDB::AllUnits[reward.id];
        lblInfoName->SetText(unit.Name);
        if (Label* rarity = ShowOnlyRarity(static_cast<std::size_t>(unit.Rarity)))
            rarity->SetText(CommonDB::RarityToStr(unit.Rarity));
        SetActive(lblInfoUpgrade, HasPartsToUpgrade(Game::Client.units_data[reward.id]));
    }
    Object().SetActive(true);
}

void RewardCaption::Bind(Binder& layout)
{
    layout.Link("lblInfoName", lblInfoName);
    layout.Link("lblInfoParts", lblInfoParts);
    layout.Link("lblInfoUpgrade", lblInfoUpgrade);
    layout.Link("lblInfoRarity", lblInfoRarity);
}

// Shows the label at that index, hides the others and returns it. An index past the end, such as 5
// with four labels, hides them all and gives null, so Show then skips the rarity text.
Label* RewardCaption::ShowOnlyRarity(std::size_t rarity)
{
    for (std::size_t i = 0; i < lblInfoRarity.size(); ++i)
        SetActive(lblInfoRarity[i], i == rarity);
    return rarity < lblInfoRarity.size() ? lblInfoRarity[rarity].Get() : nullptr;
}

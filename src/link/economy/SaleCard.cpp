#include "link/economy/SaleCard.h"

#include "core/analytics/ZolmarAnalytics.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"

SaleCard SaleCard::Load(int slot)
{
    const std::vector<std::string> fields = Split(ZolmarAnalytics::GetTag(TAGS::salecard_ARG0, "", slot), ';');
    return {ParseInt(fields.at(0)).value(), ParseInt(fields.at(1)).value(), fields.at(2) == "1"};
}

void SaleCard::Save(int slot) const
{
    ZolmarAnalytics::SetTag(TAGS::salecard_ARG0, Format("{0};{1};{2}", unitId, count, bought ? 1 : 0), slot);
}

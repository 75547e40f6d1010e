/*
 * Keeps the offered card of each sale slot as a short text in an analytics tag. Save and Load must
 * agree on its form, "unit;count;bought", and Load returns nothing for a text that offers no valid
 * card.
 */
#include "link/economy/SaleCard.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/analytics/ZolmarAnalytics.h"
#include "core/database/CommonDB.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"

int SaleCard::MostCards()
{
    const int lot = std::max({SaleData::CommonMinCard, SaleData::RareMinCard, SaleData::EpicMinCard});
    // Multiplied in 64 bits and then capped, so large sale settings cannot overflow the int.
    const std::int64_t most = std::max<std::int64_t>(kFirstCount, std::int64_t{kMostLots} * lot);
    return static_cast<int>(std::min<std::int64_t>(most, std::numeric_limits<int>::max()));
}

std::optional<SaleCard> SaleCard::Load(int slot)
{
    if (!ZolmarAnalytics::HasTag(TAGS::salecard_ARG0, slot)) {
        ZolmarAnalytics::LogDefaultUsed(TAGS::salecard_ARG0, "Not stored.", slot);
        return std::nullopt;
    }
    const std::string text = ZolmarAnalytics::GetTag(TAGS::salecard_ARG0, "", slot);
    const std::vector<std::string> fields = Split(text, ';');
    if (fields.size() >= 3) {
        // "12;30;1" is read as unit 12, 30 cards, bought. A number that cannot be parsed becomes
        // -1, which the check on the count rejects.
        const int unitId = ParseInt(fields[0]).value_or(-1), count = ParseInt(fields[1]).value_or(-1);
        if (CommonDB::AllUnits.HasRow(unitId) && count >= 0 && count <= MostCards())
            return SaleCard{unitId, count, fields[2] == "1"};
    }
    ZolmarAnalytics::LogDefaultUsed(TAGS::salecard_ARG0, Format("'{0}' offers no card.", text), slot);
    return std::nullopt;
}

void SaleCard::Save(int slot) const
{
    ZolmarAnalytics::SetTag(TAGS::salecard_ARG0, Format("{0};{1};{2}", unitId, count, bought ? 1 : 0), slot);
}

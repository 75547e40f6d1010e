/*
 * Turns chat messages and card requests into colon-separated lines and back. Parsing goes by
 * position and gives nothing when a needed field is missing, which lets GuildHall hide that row.
 */
#include "screens/social/guilds/GuildLines.h"

#include <algorithm>
#include <vector>

#include "core/database/CommonDB.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "gui/text/GUIText.h"

std::optional<ChatLine> ChatLine::Parse(std::string_view line)
{
    // "7:Ann:hello" gives sender 7, name Ann and text hello. Fields after the third are ignored.
    const std::vector<std::string> fields = Split(line, ':');
    if (fields.size() < 3 || fields[1].empty() || fields[2].empty())
        return std::nullopt;
    return ChatLine{.senderId = fields[0], .senderName = fields[1], .text = fields[2]};
}

std::string ChatLine::Serialize() const
{
    return Format("{0}:{1}:{2}", senderId, senderName, GUIText::Unmark(text));
}

std::optional<AidLine> AidLine::Parse(std::string_view line)
{
    const std::vector<std::string> fields = Split(line, ':');
    if (fields.size() < 6 || fields[0].empty())
        return std::nullopt;
    // Text that is not a number becomes -1 and is refused together with negative ids.
    const int card = ParseInt(fields[3]).value_or(-1);
    if (card < 0 || CommonDB::AllUnits.empty())
        return std::nullopt;
    // A card that this game's database does not hold yet is shown as its last one.
    const int shown = std::min(card, CommonDB::AllUnits.Count() - 1);
    // The kind is not read and keeps its default. With 10 units in the database,
    // "7:Ann:Card:12:0:3" gives card 9 and received "3".
    return AidLine{.senderId = fields[0], .senderName = fields[1], .cardId = shown, .received = fields[5]};
}

std::string AidLine::Serialize() const
{
    return Format("{0}:{1}:{2}:{3}:0:{4}", senderId, senderName, EnumName(kind), cardId, received);
}

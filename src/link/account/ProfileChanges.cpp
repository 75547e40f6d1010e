/*
 * Builds a changed player profile by way of its document mirror, MongoClient. Both entry points
 * write the fields into the mirror, change the mirror, and let Refreshed read it back into the
 * fields and check the result. Unsound input throws std::runtime_error, and as they work on a
 * profile taken by value, a caller that passed a copy keeps its own unchanged.
 */
#include "link/account/ProfileChanges.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "core/database/CommonDB.h"
#include "core/profile/GameClient.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"

namespace {

void Require(bool condition, std::string_view key)
{
    if (!condition)
        throw std::runtime_error(Format("The value of '{0}' is not valid", key));
}

template <class T>
T Require(std::optional<T> value, std::string_view key)
{
    Require(value.has_value(), key);
    return *value;
}

/// Fills the fields from the mirror, and refuses cards, levels and chests that the screens could not look up.
GameClient Refreshed(GameClient profile)
{
    // Read before the profile's own reading clamps them: a level below zero marks the whole document as unsound.
    Table<ClientUnit> units = GameClient::DefaultClient().units_data;
    if (profile.MongoClient.Has("units_data"))
        GameClient::DeserializeText(units, profile.MongoClient.Text("units_data"),
                                    GameClient::DefaultClient().units_data);
    for (const ClientUnit& unit : units)
        Require(unit.Level >= 0, "units_data");
    // The checks below look at the fields, so these must first take over the new cards and chests.
    profile.UpdateLocalClient();
    for (const ClientDeckCard& card : profile.deck_data)
        Require(CommonDB::AllUnits.HasRow(card.CardID), "deck_data");
    // A slot with -1 holds no chest, so there is no row to look up.
    for (const ClientChest& slot : profile.chestlist_data)
        Require(slot.ChestID == -1 || CommonDB::Chests.HasRow(slot.ChestID), "chestlist_data");
    // Reading may have adjusted some values, and this brings the mirror back in line with the
    // fields.
    profile.UpdateMongoClient();
    return profile;
}

/// Nothing for an unknown type.
std::optional<Document::Value> ChangedValue(std::string_view key, std::string_view type, const std::string& text,
                                            const std::string& base)
{
    if (type == "string")
        return text;
    if (type == "int") {
        // Added in 64 bits, so that 2147483647 plus 1 is refused by the range check and does not
        // overflow.
        const auto sum = std::int64_t{Require(ParseInt(text), key)} + Require(ParseInt(base), key);
        Require(std::in_range<int>(sum), key);
        return static_cast<int>(sum);
    }
    if (type == "float") {
        const float sum = Require(ParseFloat(text), key) + Require(ParseFloat(base), key);
        // Two finite numbers can still add up to infinity.
        Require(std::isfinite(sum), key);
        return sum;
    }
    return std::nullopt;
}

/// A number that no longer reads as its kind would quietly fall back to a new player's.
bool FitsInPlaceOf(const Document::Value& value, const Document::Value& old)
{
    // The text decides, not the type: a string "12" may replace an int, "abc" may not.
    if (std::holds_alternative<int>(old))
        return ParseInt(Document::TextOf(value)).has_value();
    return !std::holds_alternative<float>(old) || ParseFloat(Document::TextOf(value)).has_value();
}

// Applies a JSON object whose values read as type$value. For an int key that holds 200, "int$50"
// gives 250 when `relative` is set; otherwise the base is "0" and it gives 50. A string replaces
// the old one either way. Keys that the mirror lacks and unknown types are skipped. A throw can
// leave the mirror half changed, so the profile it belongs to must then be dropped.
void LaterCalc(Document& mirror, std::string_view changes, bool relative)
{
    if (Trim(changes).empty() || Trim(changes) == "null")
        return;

    for (const auto& [key, typed] : Document::FromJson(changes)) {
        if (!mirror.Has(key))
            continue;
        const std::vector<std::string> parts = Split(ReplaceAll(Document::TextOf(typed), "\"", ""), '$');
        // A value without a $ has no second part, and refuses the whole set of changes.
        Require(parts.size() > 1, key);
        if (const auto value = ChangedValue(key, parts[0], parts[1], relative ? mirror.Text(key) : "0")) {
            Require(FitsInPlaceOf(*value, *mirror.Find(key)), key);
            mirror.Set(key, *value);
        }
    }
}

} // namespace

GameClient ProfileChanges::WithDocument(GameClient profile, const Document& document)
{
    // Refreshed overwrites the fields from the mirror, so field values not yet written there would
    // be lost without this.
    profile.UpdateMongoClient();
    profile.MongoClient.Update(document);
    return Refreshed(std::move(profile));
}

GameClient ProfileChanges::WithHeldChanges(GameClient profile, std::string_view absolute, std::string_view relative)
{
    profile.UpdateMongoClient();
    // Absolute changes go first, so a relative one for the same key builds on the new value: set
    // to 100, then 5 more, gives 105.
    LaterCalc(profile.MongoClient, absolute, false);
    LaterCalc(profile.MongoClient, relative, true);
    return Refreshed(std::move(profile));
}

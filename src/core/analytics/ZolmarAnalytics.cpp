/*
 * Keeps all tags in one in-memory document and writes it out, enciphered, after each change.
 * SetTag is the way in: it offers the value to the deep-analytics rules, stores it and saves.
 * AddTag, SetMaxTag and ToggleTag first read the old value strictly and then go through SetTag,
 * while GetTag forgives bad data and returns the fallback. Init has to come before the first
 * change, or a save would replace the stored tags with a nearly empty document.
 */
#include "core/analytics/ZolmarAnalytics.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "core/Game.h"
#include "core/analytics/TagRange.h"
#include "core/database/CommonDB.h"
#include "core/database/ParseAs.h"
#include "core/device/AndroidPlugin.h"
#include "core/language/GameDic.h"
#include "core/storage/EncipheredEntry.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/storage/Preferences.h"

namespace {

using Value = ZolmarAnalytics::Value;

constexpr EncipheredEntry kStoredTags("ZolmarAnalytics");
constexpr std::string_view kPlainCopy = "ZolmarAnalytics-Decipher";

// Keyed by the full name, after any argument has been put in.
Document tags;

// unit_upgrade_ARG0 with the argument 7 becomes unit_upgrade_7. Without an argument the name stays
// as it is, "ARG0" included.
std::string KeyOf(TAGS tag, const ZolmarAnalytics::Argument& argument)
{
    return argument.text ? ReplaceAll(EnumName(tag), "ARG0", *argument.text) : std::string(EnumName(tag));
}

void Save()
{
    const std::string json = tags.ToJson();
    kStoredTags.Save(json);
    // The readable copy is for debugging only; loading uses the enciphered entry alone.
    if (Game::HasManager() && Game::IsDebugging())
        Preferences::SetString(kPlainCopy, json);
}

void DescribeDevice()
{
    // Drawn once and then kept, so that a player stays in the same share of players from one
    // launch to the next. This is why the stored tags must be loaded first.
    if (!ZolmarAnalytics::HasTag(TAGS::DAPercent))
        ZolmarAnalytics::SetTag(TAGS::DAPercent, Random::Range(0, 100));
    ZolmarAnalytics::SetTag(TAGS::system_lang, Preferences::GetString("system_lang"));
}

void LogDefault(std::string_view key, std::string_view reason)
{
    ZolmarDebug::Log(Format("Tag {0} : {1} Default Value will be used Instead", key, reason));
}

/// Null, with the line that the default is used, when there is no such tag.
const Value* Stored(const std::string& key)
{
    const Value* value = tags.Find(key);
    if (value == nullptr)
        LogDefault(key, "Not stored.");
    return value;
}

/// False, with the line that the default is used, when a number lies outside what its tag can mean.
template <class T>
bool IsInRange(TAGS tag, const std::string& key, const T& number)
{
    // Text and flags have no range. A number whose tag has no TagRange passes too.
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) {
        const std::optional<TagRange> range = TagRange::Of(tag);
        if (range && !range->Holds(number)) {
            LogDefault(key, Format("'{0}' lies outside {1} to {2}.", number, range->least, range->most));
            return false;
        }
    }
    return true;
}

/// A change reads the stored value strictly, and leaves a tag that does not read as it expects as it is. A number
/// outside its tag's range counts as none.
template <class T>
T RequireStored(TAGS tag, const T& fallback, const ZolmarAnalytics::Argument& argument)
{
    const std::string key = KeyOf(tag, argument);
    const Value* value = Stored(key);
    if (value == nullptr)
        return fallback;
    // Going through text lets a stored whole number be read as a float. A text that does not fit
    // throws, which ends the caller's change before it reaches SetTag.
    const T number = RequireAs<T>(Document::TextOf(*value));
    return IsInRange(tag, key, number) ? number : fallback;
}

/// No tag is worth stopping the game for.
void Attempt(std::string_view failure, const auto& change)
{
    try {
        change();
    } catch (const std::exception& error) {
        ZolmarDebug::Log(std::string(failure) + error.what());
    }
}

// Floats can only be ordered, texts and flags only tested for equality, and ints both. A criterion
// that the type lacks gives false: "==" never holds for a float. With ">" and a bound of 100, the
// int 100 fails and 101 passes.
template <class T>
bool Compare(const T& value, const DeepAnalytic& rule)
{
    constexpr bool kHasEquality = !std::is_same_v<T, float>;
    constexpr bool kHasOrder = std::is_same_v<T, int> || std::is_same_v<T, float>;

    const T bound = RequireAs<T>(rule.EventValue);
    const std::string& criteria = rule.EventCriteria;
    return (kHasEquality && ((criteria == "==" && value == bound) || (criteria == "!=" && value != bound))) ||
           (kHasOrder && ((criteria == ">" && value > bound) || (criteria == "<" && value < bound)));
}

// The rule's bound is read as the type of the event's value. A bound that does not read as that
// type is logged, and the rule does not hold.
bool CompareDA(const Value& value, const DeepAnalytic& rule)
{
    bool holds = false;
    Attempt("", [&] { holds = std::visit([&](const auto& plain) { return Compare(plain, rule); }, value); });
    return holds;
}

// A percentage of 25 takes in players who drew 0 to 24; a missing draw counts as 0. The preference
// is the mark that the listener leaves after sending, which keeps a rule from firing again.
bool IsLive(const DeepAnalytic& rule)
{
    return rule.Enabled == "true" && ZolmarAnalytics::GetTag(TAGS::DAPercent, 0) < rule.Percent &&
           Preferences::GetInt(rule.Name) != 1;
}

} // namespace

void ZolmarAnalytics::Init()
{
    // The document is replaced only once the JSON has been parsed, so a text that throws leaves
    // the tags as they were.
    const auto outcome = kStoredTags.Load([](const std::string& json) { tags = Document::FromJson(json); });
    if (outcome == EncipheredEntry::Outcome::Lost) {
        AndroidPlugin::ShowAlert(GameDic::WrittenDb("lost_data_title"), GameDic::WrittenDb("lost_tags"),
                                 {GameDic::Written(Dic::sys_ok)}, false, {});
    }
    DescribeDevice();
}

void ZolmarAnalytics::StartAfresh()
{
    // Has to come before DescribeDevice, whose SetTag calls already save the new store.
    kStoredTags.SetAside();
    tags = {};
    DescribeDevice();
}

// Clears memory only; the stored entry stays for the next Init.
void ZolmarAnalytics::Reset()
{
    tags = {};
    RuleFired.clear();
}

void ZolmarAnalytics::SetTag(TAGS tag, const Value& value, const Argument& argument)
{
    const std::string key = KeyOf(tag, argument);
    const bool* flag = std::get_if<bool>(&value);
    // A flag is stored as 1 or 0, which lets ToggleTag read it as a number. The rules and the log
    // still get the flag itself.
    const Value stored = flag != nullptr ? Value(*flag ? 1 : 0) : value;

    // Runs before the store changes, so a listener that reads this tag while a rule fires still
    // finds the old value.
    LogDA(key, value);
    tags.Set(key, stored);
    // If saving fails, the new value still counts in memory, and the next change tries to write
    // the whole document again.
    Attempt("SetTag : ", Save);
    ZolmarDebug::Log(Format("SetTag: {0}={1}", key, Document::TextOf(value)));
}

void ZolmarAnalytics::AddTag(TAGS tag, const Value& amount, const Argument& argument)
{
    using Limits = std::numeric_limits<int>;
    Attempt("Add Tag Error : ", [&] {
        if (const int* whole = std::get_if<int>(&amount)) {
            // Summed in 64 bits, so that 2147483647 + 1 stops at 2147483647 instead of
            // overflowing.
            const std::int64_t sum = std::int64_t{RequireStored(tag, 0, argument)} + *whole;
            SetTag(tag, static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max())), argument);
        } else if (const float* decimal = std::get_if<float>(&amount)) {
            SetTag(tag, RequireStored(tag, 0.0f, argument) + *decimal, argument);
        } else {
            // Caught by the Attempt around it: the log gets a line and the tag keeps its value.
            throw std::invalid_argument(
                Format("Can not Add Tag Type : {0}", std::holds_alternative<bool>(amount) ? "bool" : "string"));
        }
    });
}

void ZolmarAnalytics::SetMaxTag(TAGS tag, int value, const Argument& argument)
{
    Attempt("Max Tag Error : ", [&] {
        // A missing tag falls back to the value itself, so the comparison holds and the first
        // value is stored. An equal value is also set again, which offers it to the rules once
        // more.
        if (value >= RequireStored(tag, value, argument))
            SetTag(tag, value, argument);
    });
}

void ZolmarAnalytics::ToggleTag(TAGS tag, const Argument& argument)
{
    // Any number but 0 turns into 0, and 0 or a missing tag into 1.
    Attempt("Toggle Tag Error : ", [&] { SetTag(tag, RequireStored(tag, 0.0f, argument) == 0, argument); });
}

template <class T>
T ZolmarAnalytics::GetTag(TAGS tag, const T& fallback, const Argument& argument)
{
    const std::string key = KeyOf(tag, argument);
    const Value* value = Stored(key);
    if (value == nullptr)
        return fallback;
    // SetTag stores flags as ints, so they are read back here without going through text; any
    // number but 0 is true.
    if constexpr (std::is_same_v<T, bool>) {
        if (const int* number = std::get_if<int>(value))
            return *number != 0;
    }
    try {
        const T read = RequireAs<T>(Document::TextOf(*value));
        return IsInRange(tag, key, read) ? read : fallback;
    } catch (const std::invalid_argument& error) {
        // A damaged store is no reason to stop the game: whoever asks goes on with what it would have for none.
        LogDefault(key, Format("{0}.", error.what()));
        return fallback;
    }
}

void ZolmarAnalytics::LogDefaultUsed(TAGS tag, std::string_view reason, const Argument& argument)
{
    LogDefault(KeyOf(tag, argument), reason);
}

// The template's body is in this source file, so other sources can link only to the four types
// instantiated here.
template int ZolmarAnalytics::GetTag(TAGS, const int&, const Argument&);
template float ZolmarAnalytics::GetTag(TAGS, const float&, const Argument&);
template bool ZolmarAnalytics::GetTag(TAGS, const bool&, const Argument&);
template std::string ZolmarAnalytics::GetTag(TAGS, const std::string&, const Argument&);

// A string literal would make T a character array, which cannot be returned, so it is turned into
// a std::string first.
std::string ZolmarAnalytics::GetTag(TAGS tag, const char* fallback, const Argument& argument)
{
    return GetTag(tag, std::string(fallback), argument);
}

bool ZolmarAnalytics::HasTag(TAGS tag, const Argument& argument)
{
    return tags.Has(KeyOf(tag, argument));
}

bool ZolmarAnalytics::HasTag(std::string_view key)
{
    return tags.Has(key);
}

// Use the pointer at once: StartAfresh and Reset replace the document behind it.
const ZolmarAnalytics::Value* ZolmarAnalytics::FindTag(std::string_view key)
{
    return tags.Find(key);
}

// Any standard exception, a listener's included, ends the round for this event but does not reach
// the caller, so that SetTag still stores its value.
void ZolmarAnalytics::LogDA(std::string_view eventName, const Value& value)
{
    try {
        for (const DeepAnalytic& rule : CommonDB::DeepAnalytics) {
            if (rule.EventName == eventName && IsLive(rule) && CompareDA(value, rule))
                RuleFired.emit(rule);
        }
    } catch (const std::exception&) {
        Log::Error("KXH## Unable to DeepAnalytics SendTag" + std::string(eventName));
    }
}

// These names are events only: the values are offered to the rules without being stored as tags.
void ZolmarAnalytics::LogDeepAnalytics()
{
    LogDA("money", Game::Client.money);
    LogDA("gold", Game::Client.gold);
    LogDA("xp", Game::Client.xp);
    LogDA("trophy", Game::Client.trophy);
}

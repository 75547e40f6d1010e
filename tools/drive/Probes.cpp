/*
 * Gives scripts named values to read from the running game, and a few ways to change its state.
 * Find turns a name into a function that reads the value when called, so one probe can be polled
 * frame after frame; plain names are looked up first, then prefixes such as "profile." and "tag.".
 * Set takes just those two prefixes and shares their key lookup with Find. GarbleTags and
 * SkipTutorial change saved state in bulk, one to damage the tags, the other to put the player
 * past the tutorial.
 */
#include "drive/Probes.h"

#include <array>
#include <iostream>
#include <limits>

#include "battle/Mission.h"
#include "battle/WorldPoint.h"
#include "battle/rules/units/CastleController.h"
#include "core/Game.h"
#include "core/analytics/TagRange.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "core/storage/EncipheredEntry.h"
#include "drive/CardPlayer.h"
#include "drive/Driver.h"
#include "drive/ScriptLine.h"
#include "drive/Widgets.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "gui/GUIManager.h"
#include "gui/topbar/GUIFiller.h"
#include "link/PacketManager.h"
#include "link/economy/SaleCard.h"
#include "screens/system/tutorial/TutorialManager.h"
#include "stage/MissionManager.h"
#include "stage/world/MissionCamera.h"

namespace {

constexpr int kVeteranLevel = 10;

constexpr EncipheredEntry kStoredTags("ZolmarAnalytics");

/// What a broken disk or a meddling hand may leave in a tag. The texts read as no number, or as a sale or a deck that
/// cannot be: a count or a card at the ends of an int, one card more than a sale gives. The numbers are of the wrong
/// kind, at the ends of their type, or just past what a tag can mean: the deck after the last, a sampling number of
/// 100, a consent of 2 or -2, a level past the highest card's, a volume above full or below none.
const std::array<Document::Value, 34> kDamages{
    "",
    " ",
    "garbled",
    "12abc",
    "1e40",
    "nan",
    "99999999999999",
    "3;x",
    ";;;",
    "I;P,L;",
    "-",
    "\xFF\xFE",
    "{\"gold\":1}",
    "ARG0",
    "0;2147483647;0",
    "1;2147483647;1",
    "2;51;0",
    "0;-2147483648;0",
    "2147483647;1;0",
    "I2147483647;I-2147483648;",
    true,
    -1,
    -2,
    1.5f,
    -0.5f,
    3,
    21,
    100,
    -2147483647,
    std::numeric_limits<int>::min(),
    std::numeric_limits<int>::max() - 1,
    std::numeric_limits<int>::max(),
    std::numeric_limits<float>::max(),
    -std::numeric_limits<float>::max(),
};

// The argument is the text that stands in for ARG0 in the tag's name, and is left at its default
// for a tag found by its plain name.
struct Tag {
    TAGS tag;
    ZolmarAnalytics::Argument argument;
};

/// "deck_2" is the tag deck_ARG0 with the argument 2.
Tag FindTag(std::string_view key)
{
    if (const std::optional<TAGS> plain = ParseEnum<TAGS>(key))
        return {*plain, {}};
    for (const auto& [tag, name] : EnumMembers<TAGS>()) {
        const std::size_t hole = name.find("ARG0");
        if (hole == name.npos)
            continue;
        const std::string_view tail = name.substr(hole + 4);
        // For "deck_2" against "deck_ARG0" the hole is at 5 and the tail is empty, which leaves
        // the argument "2". The size must exceed hole plus tail, so a key with nothing in the hole
        // does not match.
        if (key.size() > hole + tail.size() && key.starts_with(name.substr(0, hole)) && key.ends_with(tail))
            return {tag, key.substr(hole, key.size() - hole - tail.size())};
    }
    throw BadLine(Format("there is no tag called '{0}'", key));
}

Document& ProfileWith(std::string_view key)
{
    Game::Client.UpdateMongoClient();
    // Checked before the key is read or written, so a misspelt one is an error instead of a new
    // entry.
    if (!Game::Client.MongoClient.Has(key))
        throw BadLine(Format("a profile has no key '{0}'", key));
    return Game::Client.MongoClient;
}

std::string Result()
{
    // Until the battle has left these two states, its end reason is not read.
    if (Game::GameState == GameSTATE::MissionStarting || Game::GameState == GameSTATE::MissionAction ||
        Mission::OppKind == OperationKind::None)
        return "None";
    return std::string(EnumName(ResultOf(Mission::EndReason)));
}

/// Whose castle the battle's camera shows further to the left.
std::string LeftCastle()
{
    if (!MissionManager::MissionCam || !Mission::PlayerCastle)
        return "None";
    const auto screenX = [](const CastleController* castle) {
        return MissionManager::MissionCam->Cam->WorldToScreenPoint(ToWorld(castle->Position())).x;
    };
    // With the player's castle at x 200 and the opponent's at 900 this gives "Player"; equal
    // positions give "Opponent".
    return screenX(Mission::PlayerCastle) < screenX(Mission::OppCastle) ? "Player" : "Opponent";
}

std::string PlacesOfUnits(UnitType type)
{
    std::string places;
    for (const GameUnitController* unit : Mission::PlayerMovingUnits) {
        // Places are given as AsSeen turns them, with y dropped: units seen at x 3, z 7 and at x
        // 5, z 2 read as "3,7 5,2".
        const IntVec3 place = ToIntVec3(CardPlayer::AsSeen(ToWorld(unit->Position())));
        if (unit->Type() == type && !unit->IsCastle)
            places += Format("{0}{1},{2}", places.empty() ? "" : " ", place.x, place.z);
    }
    return places.empty() ? "None" : places;
}

Document::Value Typed(const std::string& text)
{
    // Only a number that prints back as the same text becomes an int: "7" does, while "007" stays
    // text.
    if (const std::optional<int> whole = ParseInt(text); whole && Format("{0}", *whole) == text)
        return *whole;
    return text;
}

} // namespace

Probes::Probe Probes::Find(const Driver& driver, std::string_view name)
{
    // Some probes keep this reference, so the driver must outlive the function returned.
    const HeadlessPlatform& device = driver.Device();
    const TextMap<Probe> plain{
        {"section", [] { return std::string(EnumName(GUIManager::SectionNow())); }},
        {"popup", [] { return std::string(EnumName(GUIManager::PopupNow())); }},
        {"state", [] { return std::string(EnumName(Game::GameState)); }},
        {"id", GameClient::MainId},
        {"step", [] { return Format("{0}", Mission::TotFrames); }},
        {"supply", [] { return Format("{0}", Mission::MissionScore); }},
        {"drops", [] { return Format("{0}", Mission::DroppedCardsCount); }},
        {"camera", [] { return Format("{0}", RoundToInt(CardPlayer::CameraX())); }},
        {"side", [] { return Mission::IamHost ? "host" : "guest"; }},
        {"left", LeftCastle},
        {"sending", [] { return Format("{0}", !PacketManager::IsIdle()); }},
        {"result", Result},
        {"reason", [] { return std::string(EnumName(Mission::EndReason)); }},
        {"clock", [] { return Format("{0}", Game::CurrentTimeRough()); }},
        {"clipboard", [&device] { return device.Clipboard(); }},
        {"dialog", [&device] { return device.Dialogs().empty() ? "" : device.Dialogs().back().message; }},
        {"url", [&device] { return device.OpenedUrls().empty() ? "" : device.OpenedUrls().back(); }},
        {"quitting", [&device] { return Format("{0}", device.IsQuitting()); }},
    };
    if (const auto probe = plain.find(name); probe != plain.end())
        return probe->second;

    // Without a dot, find gives npos, and adding 1 wraps it to 0, so the key is the whole name and
    // the prefix tests below reject it.
    const std::string key(name.substr(name.find('.') + 1));
    if (name.starts_with("profile."))
        return [key] { return ProfileWith(key).Text(key); };
    // The tag is looked up here, so a wrong name fails at once; a profile key is checked at each
    // reading instead.
    if (name.starts_with("tag."))
        return [tag = FindTag(key)] {
            const bool isSet = ZolmarAnalytics::HasTag(tag.tag, tag.argument);
            return isSet ? ZolmarAnalytics::GetTag(tag.tag, "", tag.argument) : "";
        };
    if (const std::optional<UnitType> type = ParseEnum<UnitType>(key); type && name.starts_with("units."))
        return [type] { return PlacesOfUnits(*type); };
    if (name.starts_with("pref."))
        return [key] { return Preferences::GetString(key); };
    // The word "(hidden)" tells a widget that yields no text from one whose text is empty.
    if (name.starts_with("text."))
        return [key] { return Widgets::TextOf(key).value_or("(hidden)"); };
    if (name.starts_with("visible."))
        return [key] { return Format("{0}", !Widgets::Named(key).empty()); };
    throw BadLine(Format("there is no probe called '{0}'", name));
}

void Probes::Set(std::string_view name, const std::string& value)
{
    const std::string key(name.substr(name.find('.') + 1));
    if (name.starts_with("tag.")) {
        const Tag tag = FindTag(key);
        return ZolmarAnalytics::SetTag(tag.tag, Typed(value), tag.argument);
    }
    if (!name.starts_with("profile."))
        throw BadLine(Format("'{0}' cannot be set", name));

    // The document is changed first and UpdateLocalClient runs on the result. If that throws, the
    // error becomes a BadLine, and neither the packet nor the top bar is updated.
    ProfileWith(key).Set(key, Typed(value));
    try {
        Game::Client.UpdateLocalClient();
    } catch (const std::exception& error) {
        throw BadLine(Format("'{0}' will not do as {1}: {2}", value, name, error.what()));
    }
    PacketManager::ClientUpdate({key});
    GUIFiller::UpdateClientLevel();
    GUIFiller::UpdateClientName();
    GUIFiller::UpdateClientAvatar();
}

void Probes::GarbleTags()
{
    Document tags;
    // Only the keys collected from here on matter, since each value is replaced below. The stored
    // tags bring in names with their arguments filled in, which the enum knows only as patterns
    // with ARG0.
    kStoredTags.Load([&tags](const std::string& json) { tags = Document::FromJson(json); });
    for (const auto& [tag, name] : EnumMembers<TAGS>()) {
        if (name.find("ARG0") == std::string_view::npos)
            tags.Set(name, "");
    }
    // The sale and the stored decks are read whole, so a fresh store is given them too.
    for (int slot = 0; slot < SaleCard::kSlotCount; ++slot)
        tags.Set(Format("salecard_{0}", slot), "");
    for (int deck = 0; deck < TagRange::kDecks; ++deck)
        tags.Set(Format("deck_{0}", deck), "");
    RandomSource random(Random::Source().Next());
    Document garbled;
    for (const auto& [key, value] : tags) {
        const Document::Value& damage = kDamages[random.Range(0, static_cast<int>(kDamages.size()))];
        garbled.Set(key, damage);
        // Printed under the name of its probe, so that the output tells which damage each tag got.
        std::cout << "tag." << key << ' ' << Document::TextOf(damage) << '\n';
    }
    // Replaces the whole store in one write instead of setting tag after tag through SetTag.
    kStoredTags.Save(garbled.ToJson());
}

void Probes::SkipTutorial()
{
    // The level follows from xp, so xp climbs by one until it first gives level 10. A player
    // already at or above that level keeps the xp they have.
    while (Game::Client.level() < kVeteranLevel)
        ++Game::Client.xp;
    Game::Client.SaveToPrefs();
    // One more than the maximum, so that the stored count lies past the last step.
    ZolmarAnalytics::SetTag(TAGS::tut_steps, TutorialManager::maxTutSteps + 1);
    ZolmarAnalytics::SetTag(TAGS::gdpr_consent, 1);
}

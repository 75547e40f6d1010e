#include "core/profile/GameClientAsset.h"

#include "core/Game.h"
#include "core/database/ParseAs.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"

namespace {

constexpr int kFreeSlotDelay = 100000;

template <class T>
T FindProperty(std::string_view letters, T fallback, const std::vector<std::string>& pairs)
{
    for (const std::string_view pair : pairs) {
        if (pair.starts_with(letters))
            return RequireAs<T>(pair.substr(letters.size()));
    }
    return fallback;
}

} // namespace

std::string GameClientAsset::StrFindProperty(std::string_view letters, std::string_view fallback, const Pairs& pairs)
{
    return FindProperty(letters, std::string(fallback), pairs);
}

int GameClientAsset::IntFindProperty(std::string_view letters, int fallback, const Pairs& pairs)
{
    return FindProperty(letters, fallback, pairs);
}

float GameClientAsset::FloatFindProperty(std::string_view letters, float fallback, const Pairs& pairs)
{
    return FindProperty(letters, fallback, pairs);
}

bool GameClientAsset::BoolFindProperty(std::string_view letters, bool fallback, const Pairs& pairs)
{
    return FindProperty(letters, fallback, pairs);
}

std::string ClientUnit::Serialize() const
{
    return IsOwned() ? Format("P{0},L{1}", Parts, Level) : "";
}

void ClientUnit::DeSerialize(std::string_view text, const GameClientAsset& defaults)
{
    const auto& fallback = dynamic_cast<const ClientUnit&>(defaults);
    const Pairs pairs = Split(text, ',');
    Parts = IntFindProperty("P", fallback.Parts, pairs);
    Level = IntFindProperty("L", fallback.Level, pairs);
}

std::string ClientChest::Serialize() const
{
    return IsOwned() ? Format("I{0},T{1}", ChestID, FinishTime) : "";
}

void ClientChest::DeSerialize(std::string_view text, const GameClientAsset& defaults)
{
    const auto& fallback = dynamic_cast<const ClientChest&>(defaults);
    const Pairs pairs = Split(text, ',');
    ChestID = IntFindProperty("I", fallback.ChestID, pairs);
    FinishTime = IntFindProperty("T", fallback.FinishTime, pairs);
}

int ClientChest::CompareTo(const ClientChest& other) const
{
    return (ChestID == -1 ? Game::CurrentTimeRough() + kFreeSlotDelay : FinishTime) - other.FinishTime;
}

std::string ClientDeckCard::Serialize() const
{
    return IsOwned() ? Format("I{0}", CardID) : "";
}

void ClientDeckCard::DeSerialize(std::string_view text, const GameClientAsset& defaults)
{
    CardID = IntFindProperty("I", dynamic_cast<const ClientDeckCard&>(defaults).CardID, Split(text, ','));
}

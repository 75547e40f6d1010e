/*
 * Keeps friends as invitation codes in the preferences, one key per slot, and decodes them to ids
 * whenever they are read. A code that fails to decode counts as nobody, so its slot is free and
 * the next Add may overwrite it.
 */
#include "screens/social/friends/FriendSlots.h"

#include "core/profile/GameClient.h"
#include "engine/base/Format.h"
#include "engine/storage/Preferences.h"

namespace {

std::string KeyOf(int slot)
{
    return Format("friend_inv_{0}", slot);
}

std::string CodeIn(int slot)
{
    return Preferences::GetString(KeyOf(slot), FriendSlots::kNobody);
}

std::string Decode(std::string_view code)
{
    bool ok = false;
    const std::string id = GameClient::InvToId(code, ok);
    return ok ? id : std::string(FriendSlots::kNobody);
}

std::optional<int> FirstFreeSlot()
{
    for (int slot = 0; slot < FriendSlots::kCount; ++slot) {
        if (FriendSlots::IdIn(slot) == FriendSlots::kNobody)
            return slot;
    }
    return std::nullopt;
}

} // namespace

std::string FriendSlots::IdIn(int slot)
{
    return Decode(CodeIn(slot));
}

bool FriendSlots::IsCode(std::string_view text)
{
    return Decode(text) != kNobody;
}

std::optional<FriendSlots::Refusal> FriendSlots::Check(std::string_view code)
{
    // Comes first because text that is no code decodes to kNobody, which would mean nothing in the
    // comparison with the player's own id.
    if (!IsCode(code))
        return Refusal::NotACode;
    if (Decode(code) == GameClient::MainId())
        return Refusal::OwnCode;
    for (int slot = 0; slot < kCount; ++slot) {
        if (CodeIn(slot) == code)
            return Refusal::AlreadyAFriend;
    }
    if (!FirstFreeSlot())
        return Refusal::Full;
    return std::nullopt;
}

int FriendSlots::Add(std::string_view code)
{
    // With no free slot, value() throws, so Check must have returned nothing beforehand.
    const int slot = FirstFreeSlot().value();
    Preferences::SetString(KeyOf(slot), code);
    return slot;
}

void FriendSlots::Remove(int slot)
{
    Preferences::SetString(KeyOf(slot), kNobody);
}

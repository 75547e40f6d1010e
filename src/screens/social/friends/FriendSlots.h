#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The player's friends, kept on the device by their invitation codes.
class FriendSlots {
public:
    static constexpr int kCount = 5;
    /// Both the stored text of an empty slot and its friend's id.
    static constexpr std::string_view kNobody = "-";

    enum class Refusal { NotACode, OwnCode, AlreadyAFriend, Full };

    /// The id of the friend in a slot; nobody when the stored code fails its check.
    static std::string IdIn(int slot);
    static bool IsCode(std::string_view text);
    /// Why a code cannot be added; nothing when it can.
    static std::optional<Refusal> Check(std::string_view code);
    /// Stores a code that has passed `Check`, and gives its slot.
    static int Add(std::string_view code);
    static void Remove(int slot);
};

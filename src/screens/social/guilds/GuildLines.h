#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class AidKind { Card };

/// One message of a guild's chat, which travels as "id:name:text".
struct ChatLine {
    /// Nothing for a line that is cut short, or has no name or no text.
    static std::optional<ChatLine> Parse(std::string_view line);
    /// Leaves out of the text whatever would separate fields.
    std::string Serialize() const;

    std::string senderId, senderName, text;
};

/// A member's request for a card, which travels as "id:name:kind:card:0:received".
struct AidLine {
    /// Nothing for a line that is cut short, has no sender, or names no card. A card past the last is the last.
    static std::optional<AidLine> Parse(std::string_view line);
    std::string Serialize() const;

    std::string senderId, senderName;
    AidKind kind = AidKind::Card;
    int cardId = 0;
    std::string received = "0";
};

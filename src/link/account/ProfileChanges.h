#pragma once

#include <string_view>

class Document;
class GameClient;

/// Changes that a server asks of a profile. Each works on a copy and throws when anything in it is unsound,
/// so the caller's profile changes wholly or not at all.
class ProfileChanges {
public:
    /// Takes the document's value for every key that the profile has.
    static GameClient WithDocument(GameClient profile, const Document& document);
    /// Each text is a JSON object from a key to "type$value". The first sets values and the second adds to them.
    static GameClient WithHeldChanges(GameClient profile, std::string_view absolute, std::string_view relative);
};

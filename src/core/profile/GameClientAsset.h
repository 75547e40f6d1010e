#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One entry of a profile's list, stored as lettered numbers such as "P4,L1".
class GameClientAsset {
public:
    virtual ~GameClientAsset() = default;

    virtual bool IsOwned() const = 0;
    /// Empty for an entry that is not owned.
    virtual std::string Serialize() const = 0;
    /// Values that the text lacks come from `defaults`, an entry of the same class. Throws on a bad number.
    virtual void DeSerialize(std::string_view text, const GameClientAsset& defaults) = 0;

protected:
    using Pairs = std::vector<std::string>;

    static std::string StrFindProperty(std::string_view letters, std::string_view fallback, const Pairs& pairs);
    static int IntFindProperty(std::string_view letters, int fallback, const Pairs& pairs);
    static float FloatFindProperty(std::string_view letters, float fallback, const Pairs& pairs);
    static bool BoolFindProperty(std::string_view letters, bool fallback, const Pairs& pairs);
};

/// What a player has of one card.
struct ClientUnit final : GameClientAsset {
    bool IsOwned() const override { return Parts != 0 || Level != 0; }
    std::string Serialize() const override;
    void DeSerialize(std::string_view text, const GameClientAsset& defaults) override;

    int Parts = 0;
    int Level = 0; ///< 0 until the card is unlocked
};

/// One of a player's chest slots.
struct ClientChest final : GameClientAsset {
    bool IsOwned() const override { return ChestID != -1 || FinishTime != 0; }
    std::string Serialize() const override;
    void DeSerialize(std::string_view text, const GameClientAsset& defaults) override;

    /// Negative when this slot sorts before the other: the sooner finish first, a free slot late.
    int CompareTo(const ClientChest& other) const;
    bool IsOtherChestRunning() const { return false; }

    int ChestID = -1;   ///< -1 for a free slot
    int FinishTime = 0; ///< game-clock second
};

/// One slot of a player's deck.
struct ClientDeckCard final : GameClientAsset {
    ClientDeckCard() = default;
    explicit ClientDeckCard(int cardId) : CardID(cardId) {}

    bool IsOwned() const override { return CardID != -1; }
    std::string Serialize() const override;
    void DeSerialize(std::string_view text, const GameClientAsset& defaults) override;

    int CardID = -1;
};

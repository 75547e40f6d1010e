#pragma once

#include <string>

#include "engine/scene/Component.h"

class Label;
class Sprite;
struct UnitData;

/// The printed side of a card, large or small: frame by unit type, picture, name, rarity and rank.
class CardFace final : public Component {
public:
    void ShowUnit(const UnitData& unit, int level);
    /// In the opponent's colours, without a rank.
    void ShowOpponentsUnit(const UnitData& unit);
    /// Gives the unit on show the opponent's colour.
    void PaintRed(const UnitData& unit);
    /// A frame with nothing on it, such as "Card None" or "Card Alt Gold".
    void ShowBlank(std::string_view frame);
    void HideRank();
    /// Turns a face that shows a unit grey and dark.
    void ShowAsLocked();

    static std::string PictureOf(const UnitData& unit);
    /// Shows a level on the label or on the icon, as the game is set, and hides the other.
    static void ShowRank(Sprite& icon, Label& label, int level);

    Ref<Sprite> iconBack, iconBackdrop, iconMain, iconRank;
    Ref<Label> lblRank;
    // A small face lacks these.
    Ref<Label> lblName, lblRarity;
    Ref<Sprite> ribRarity;

private:
    void Bind(Binder& layout) override;

    void ShowUnitParts(bool shown);

    /// Sprite names, with {0} for the unit type and for the rarity.
    std::string _frame, _backdrop;
};

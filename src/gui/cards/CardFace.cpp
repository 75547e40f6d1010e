/*
 * Turns a unit record into sprite names, colours and texts on the parts of one card layout.
 * ShowUnit paints the whole face and also undoes an earlier grey or dark look, so one face can
 * serve different units in turn. The opponent's and the locked looks only repaint some parts, so
 * they have to be laid over a face that ShowUnit has already filled.
 */
#include "gui/cards/CardFace.h"

#include "core/Game.h"
#include "core/database/CommonDB.h"
#include "core/language/GameDic.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

REGISTER_COMPONENT(CardFace);

namespace {

constexpr Color kLockedPicture = Color::Hex(0x2C3654);

} // namespace

void CardFace::ShowUnit(const UnitData& unit, int level)
{
    ShowUnitParts(true);
    iconBack->SetSpriteName(Format(_frame, EnumName(unit.UnitType)));
    iconBack->SetGreyed(false);
    iconBackdrop->SetSpriteName(Format(_backdrop, EnumName(unit.Rarity)));
    iconMain->SetSpriteName(PictureOf(unit));
    iconMain->SetColor(Color::White());
    ShowRank(*iconRank, *lblRank, level);
    if (lblName)
        lblName->SetText(unit.Name);
    // ribRarity and lblRarity come as a pair: only the ribbon is tested, so a layout with a ribbon
    // must also have the label.
    if (ribRarity) {
        ribRarity->SetSpriteName(Format("rib {0}", EnumName(unit.Rarity)));
        lblRarity->SetText(CommonDB::RarityToStr(unit.Rarity));
    }
}

void CardFace::ShowOpponentsUnit(const UnitData& unit)
{
    // The level 1 is never seen, because HideRank at once hides both forms of the rank.
    ShowUnit(unit, 1);
    HideRank();
    PaintRed(unit);
}

void CardFace::PaintRed(const UnitData& unit)
{
    iconMain->SetSpriteName(PictureOf(unit) + " in red");
}

void CardFace::ShowBlank(std::string_view frame)
{
    ShowUnitParts(false);
    HideRank();
    iconBack->SetSpriteName(frame);
    iconBack->SetGreyed(false);
}

void CardFace::HideRank()
{
    SetActive(iconRank, false);
    SetActive(lblRank, false);
}

void CardFace::ShowAsLocked()
{
    HideRank();
    iconBack->SetGreyed(true);
    iconBackdrop->SetSpriteName(Format(_backdrop, "locked"));
    // The tint stays on the sprite until ShowUnit sets it back to white.
    iconMain->SetColor(kLockedPicture);
}

// A SprNo of 12 gives "Card (12)", which PaintRed extends to "Card (12) in red".
std::string CardFace::PictureOf(const UnitData& unit)
{
    return Format("Card ({0})", unit.SprNo);
}

void CardFace::ShowRank(Sprite& icon, Label& label, int level)
{
    // With the setting at 0, the level picks a rank icon; with another value, level 7 reads "Lv.
    // 7".
    const bool asText = Game::ExpRankOrLevel != 0;
    SetActive(&label, asText);
    SetActive(&icon, !asText);
    if (asText)
        label.SetText(Format("Lv. {0}", level));
    else
        icon.SetSpriteName(Format(GameDic::Written(Dic::rank_icon), level));
}

void CardFace::Bind(Binder& layout)
{
    layout.Field("frame", _frame);
    layout.Field("backdrop", _backdrop);
    layout.Link("iconBack", iconBack);
    layout.Link("iconBackdrop", iconBackdrop);
    layout.Link("iconMain", iconMain);
    layout.Link("iconRank", iconRank);
    layout.Link("lblRank", lblRank);
    layout.LinkIfPresent("lblName", lblName);
    layout.LinkIfPresent("ribRarity", ribRarity);
    layout.LinkIfPresent("lblRarity", lblRarity);
}

void CardFace::ShowUnitParts(bool shown)
{
    SetActive(iconBackdrop, shown);
    SetActive(iconMain, shown);
    SetActive(lblName, shown);
    SetActive(ribRarity, shown);
}

/*
 * Pages through the arenas one at a time, starting at the one that the player's trophies reach.
 * ArenaNo is the shared state: SetData and the two arrows set it, and UpdateGUIInfo redraws the
 * labels, icon, arrows and cards from it. Awake makes a fixed set of cards, which ShowCards fills
 * again for each arena, so paging creates no new ones.
 */
#include "screens/home/arenas/WidgetArenas.h"

#include <algorithm>

#include "core/Game.h"
#include "core/database/CommonDB.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gui/cards/CardMain.h"
#include "screens/cards/CardLists.h"

REGISTER_COMPONENT(WidgetArenas);

namespace {

constexpr int kCardCount = 16, kColumns = 4;
constexpr float kCardScale = 0.7f;

} // namespace

void WidgetArenas::SetData(std::string_view serializedData)
{
    SlidingScreen::SetData(serializedData);
    ArenaNo = CommonDB::TrophyToArena(Game::Client.trophy);
}

void WidgetArenas::UpdateGUIInfo()
{
    SlidingScreen::UpdateGUIInfo();
    const ArenaData& arena = CommonDB::Arenas[ArenaNo];
    lblArenaName->SetText(arena.Name);
    lblMinTrophy->SetText(Format("{0:N0}+", arena.MinTrophy));
    iconArena->SetSpriteName(Format("Mission ({0})", arena.SprNo));
    _arrival->Play("Arrive");
    ShowCards();
    // Each arrow disappears at its own end of the table: with 10 arenas, the left one at index 0
    // and the right one at index 9.
    objLeftArrow->SetActive(ArenaNo > 0);
    objRightArrow->SetActive(ArenaNo < CommonDB::Arenas.Count() - 1);
}

void WidgetArenas::Hide()
{
    SlidingScreen::Hide();
    for (CardMain* card : Cards)
        card->Hide();
}

void WidgetArenas::Bind(Binder& layout)
{
    SlidingScreen::Bind(layout);
    layout.Link("lblArenaName", lblArenaName);
    layout.Link("lblMinTrophy", lblMinTrophy);
    layout.Link("iconArena", iconArena);
    layout.Link("Diorama", _arrival);
    layout.Link("ArrowLeft", objLeftArrow);
    layout.Link("ArrowRight", objRightArrow);
    layout.Link("Card Panel", _cardPanel);
    layout.Link("Card Grid", _grid);
    layout.Field("panelMargins", _panelMargins);
    layout.Field("InitPos", InitPos);
    layout.Field("ItemDistantX", ItemDistantX);
    layout.Field("ItemDistantY", ItemDistantY);
    layout.OnClick("ArrowLeft", &WidgetArenas::ArrowLeft_Clicked);
    layout.OnClick("ArrowRight", &WidgetArenas::ArrowRight_Clicked);
}

void WidgetArenas::Awake()
{
    for (int i = 0; i < kCardCount; ++i) {
        const int row = i / kColumns, column = i % kColumns;
        // Columns count from -4 to -1 and rows from 1 to 4, both relative to InitPos. Card 6 is in
        // row 1, column 2, so it lies 2 steps to the left and 2 steps down.
        const Vec3 offset((column - kColumns) * ItemDistantX, -(row + 1) * ItemDistantY, 0);
        Cards.push_back(&CardMain::Create(*_grid, InitPos + offset, kCardScale));
    }
}

void WidgetArenas::ArrowLeft_Clicked()
{
    // The clamp keeps the index valid for the table lookup in UpdateGUIInfo, even if a click
    // arrives at the first arena.
    ArenaNo = std::max(ArenaNo - 1, 0);
    UpdateGUIInfo();
}

void WidgetArenas::ArrowRight_Clicked()
{
    ArenaNo = std::min(ArenaNo + 1, CommonDB::Arenas.Count() - 1);
    UpdateGUIInfo();
}

void WidgetArenas::ShowCards()
{
    // The cards are shown as new ones, at level 1 with one part, whatever the player owns.
    ClientUnit asNew;
    asNew.Level = asNew.Parts = 1;
    const CardList units = CardsOfArena(ArenaNo);
    // Units beyond the sixteenth are left out, since there are no more cards to hold them.
    const int count = std::min(static_cast<int>(units.size()), kCardCount);
    for (int i = 0; i < kCardCount; ++i) {
        // Switching every card off first clears what a fuller arena left behind, as slots from
        // count onwards are not initialized again.
        SetActive(Cards[i], false);
        if (i < count)
            Cards[i]->Initialize(units[i]->UID, asNew, CardMain::Type::Arena);
    }

    // Rounds up to whole rows: 9 cards give (9 + 3) / 4 = 3, and no cards give 0, which leaves the
    // margins alone. Row spacing is in the grid's own units, so the grid's scale converts it for
    // the panel.
    const int rows = (count + kColumns - 1) / kColumns;
    _cardPanel->SetHeight(_panelMargins + rows * ItemDistantY * _grid->LocalScale().y);
}

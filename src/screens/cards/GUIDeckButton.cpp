/*
 * Swaps the profile's deck for one kept as text in a tag, when the button is clicked. Clicked
 * first has StoredDeck parse and check the whole text, and touches the profile only if each slot
 * names a known card, so a damaged tag cannot leave a half-changed deck. Chosen is emitted last,
 * when listeners can already read the new deck.
 */
#include "screens/cards/GUIDeckButton.h"

#include <optional>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/ZolmarDebug.h"
#include "core/analytics/ZolmarAnalytics.h"
#include "core/database/CommonDB.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/scene/Binder.h"
#include "engine/ui/controls/Button.h"
#include "link/PacketManager.h"

REGISTER_COMPONENT(GUIDeckButton);

void GUIDeckButton::SetActive(bool active)
{
    _active = active;
    _btnMain->SetNormalSprite(active ? "icon Style On" : "icon Style Off");
    Object().SetLocalScale(active ? 1 : smallScale);
}

void GUIDeckButton::Bind(Binder& layout)
{
    layout.Sibling(_btnMain);
    layout.Field("deckNo", deckNo);
    layout.Field("smallScale", smallScale);
    Listen(_btnMain->Clicked, [this] { Clicked(); });
}

void GUIDeckButton::Clicked()
{
    try {
        const std::optional<std::vector<int>> deck = StoredDeck();
        if (!deck)
            return;
        ZolmarAnalytics::SetTag(TAGS::deck_no, deckNo);
        // StoredDeck returns one id for each entry of deck_data, so the index stays in range.
        for (std::size_t slot = 0; slot < deck->size(); ++slot)
            Game::Client.deck_data[slot].CardID = (*deck)[slot];
        PacketManager::UpdateDeck();
        Chosen.emit();
    } catch (const std::exception& error) {
        ZolmarDebug::LogError(error.what());
    }
}

std::optional<std::vector<int>> GUIDeckButton::StoredDeck() const
{
    const std::string text = ZolmarAnalytics::GetTag(TAGS::deck_ARG0, "", deckNo);
    const std::vector<std::string> entries = Split(text, ';');
    std::vector<int> deck;
    for (std::size_t slot = 0; slot < Game::Client.deck_data.size(); ++slot) {
        // An empty entry must be caught here, because substr(1) throws on an empty string.
        const bool isPresent = slot < entries.size() && !entries[slot].empty();
        // The first character of an entry is skipped before the number is read, so "x12" gives 12.
        const std::optional<int> uid = isPresent ? ParseInt(entries[slot].substr(1)) : std::nullopt;
        if (!uid || !CommonDB::AllUnits.HasRow(*uid)) {
            // The deck in use stays, and so does the choice of it.
            ZolmarAnalytics::LogDefaultUsed(
                TAGS::deck_ARG0, Format("'{0}' names no card for slot {1}.", text, static_cast<int>(slot)), deckNo);
            return std::nullopt;
        }
        deck.push_back(*uid);
    }
    return deck;
}

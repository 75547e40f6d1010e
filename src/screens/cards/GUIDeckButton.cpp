#include "screens/cards/GUIDeckButton.h"

#include <optional>
#include <stdexcept>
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
        ZolmarAnalytics::SetTag(TAGS::deck_no, deckNo);
        LoadDeck();
        PacketManager::UpdateDeck();
        Chosen.emit();
    } catch (const std::exception& error) {
        ZolmarDebug::LogError(error.what());
    }
}

void GUIDeckButton::LoadDeck() const
{
    const std::vector<std::string> entries = Split(ZolmarAnalytics::GetTag(TAGS::deck_ARG0, "", deckNo), ';');
    std::size_t slot = 0;
    for (ClientDeckCard& card : Game::Client.deck_data) {
        const bool isPresent = slot < entries.size() && !entries[slot].empty();
        const std::optional<int> uid = isPresent ? ParseInt(entries[slot].substr(1)) : std::nullopt;
        if (!uid || !CommonDB::AllUnits.HasRow(*uid))
            throw std::runtime_error(Format("Deck {0} names no card for slot {1}", deckNo, static_cast<int>(slot)));
        card.CardID = *uid;
        ++slot;
    }
}

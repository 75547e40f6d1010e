/*
 * Reuses a fixed ring of cards to show what the opponent has played.
 */
#include "screens/battle/display/OppCardStrip.h"

#include "engine/scene/Binder.h"
#include "screens/battle/display/GUIOppLastCard.h"

REGISTER_COMPONENT(OppCardStrip);

void OppCardStrip::Bind(Binder& layout)
{
    layout.Link("Cards", _oppLastCards);
    // ShowOppLastCard takes a remainder by this count, so it can't be zero.
    if (_oppLastCards.empty())
        layout.Fail("no card of the strip lies under 'Cards'");
    layout.Field("lastCardItemDist", lastCardItemDist);
}

void OppCardStrip::ShowOppLastCard(int uid)
{
    // The shift also moves the card about to be reused, so it has to come before Show, which sets
    // that card's goal anew.
    for (GUIOppLastCard* card : _oppLastCards)
        card->desPos.x += static_cast<float>(lastCardItemDist);
    _lastCardNo = (_lastCardNo + 1) % _oppLastCards.size();
    _oppLastCards[_lastCardNo]->Show(Vec3(0), uid);
}

void OppCardStrip::Clear()
{
    for (GUIOppLastCard* card : _oppLastCards)
        SetActive(card, false);
}

#include "services/tournament/TournamentDot.h"

#include "engine/scene/Binder.h"
#include "services/tournament/TournamentManager.h"

REGISTER_COMPONENT(TournamentDot);

void TournamentDot::Bind(Binder&)
{
    // Here rather than on waking, since a hidden dot never wakes.
    Listen(TournamentManager::Updated, [this] { Object().SetActive(TournamentManager::NeedsAttention()); });
}

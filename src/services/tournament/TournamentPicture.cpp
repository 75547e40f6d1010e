/*
 * Picks a sprite name by the featured tournament's TexNo, on waking and again after each answer
 * from the server. Bind insists on at least one picture because the first serves as the fallback.
 */
#include "services/tournament/TournamentPicture.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Sprite.h"
#include "services/tournament/TournamentManager.h"

REGISTER_COMPONENT(TournamentPicture);

void TournamentPicture::Bind(Binder& layout)
{
    layout.Sibling(_sprite);
    layout.Field("texWTs", texWTs);
    if (texWTs.empty())
        layout.Fail("texWTs needs at least one picture");
}

void TournamentPicture::Awake()
{
    // An answer may have come before this woke, so it does not wait for the next one.
    ShowFeatured();
    Listen(TournamentManager::Updated, [this] { ShowFeatured(); });
}

void TournamentPicture::ShowFeatured()
{
    const WeeklyTournamentData* tournament = TournamentManager::Featured();
    const int picture = tournament ? tournament->TexNo : 0;
    _sprite->SetSpriteName(texWTs[picture >= 0 && picture < std::ssize(texWTs) ? picture : 0]);
}

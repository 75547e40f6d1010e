/*
 * Remembers the star count as given and passes it to ShowFirst, which lights the row.
 */
#include "gui/indicators/GUIStars.h"

#include "engine/scene/Binder.h"
#include "gui/indicators/ShowFirst.h"

REGISTER_COMPONENT(GUIStars);

void GUIStars::SetStar(int star)
{
    _Star = star;
    ShowFirst(Stars, star);
}

void GUIStars::Bind(Binder& layout)
{
    layout.Link("Stars", Stars);
}

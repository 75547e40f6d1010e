/*
 * Collects the child sprites on first use, then colours them up to the value that is set.
 */
#include "gui/indicators/GUIDiscreetPrg.h"

#include <algorithm>

#include "engine/scene/Binder.h"
#include "engine/ui/Sprite.h"

REGISTER_COMPONENT(GUIDiscreetPrg);

void GUIDiscreetPrg::Initialize()
{
    const std::vector<Sprite*> sprites = Object().GetAllInChildren<Sprite>();
    Progress.assign(sprites.begin(), sprites.end());
}

void GUIDiscreetPrg::SetValue(int value)
{
    if (Progress.empty())
        Initialize();
    // Entry 0 is the background, so five sprites make four segments and a value of 9 becomes 4.
    // With no sprites the count stays at 0, not -1, which keeps the range for the clamp valid.
    const int segments = std::max(static_cast<int>(Progress.size()) - 1, 0);
    _Value = std::clamp(value, 0, segments);
    for (int i = 1; i <= segments; ++i)
        Progress[i]->SetColor(i <= _Value ? ColFore : ColBack);
}

void GUIDiscreetPrg::Bind(Binder& layout)
{
    layout.Field("ColBack", ColBack);
    layout.Field("ColFore", ColFore);
}

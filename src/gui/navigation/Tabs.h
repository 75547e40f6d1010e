#pragma once

#include "engine/ui/controls/Button.h"

/// Gives a button of the style `tab` its chosen or its idle look.
inline void LightTab(Button& tab, bool chosen)
{
    tab.SetNormalSprite(chosen ? "slice Main Button On" : "slice Main Button Off");
}

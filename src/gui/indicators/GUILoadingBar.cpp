/*
 * Turns a fraction into the name of a frame and puts that on the sprite.
 */
#include "gui/indicators/GUILoadingBar.h"

#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Sprite.h"

REGISTER_COMPONENT(GUILoadingBar);

void GUILoadingBar::SetValue(float value)
{
    _Value = value;
    // Frames count from 0: with five of them, 0.5 gives 0.5 * 4, so frame 2.
    sprMain->SetSpriteName(Format("{0} ({1})", SpriteName, RoundToInt(value * (SpriteCount - 1))));
}

void GUILoadingBar::Bind(Binder& layout)
{
    layout.Field("SpriteName", SpriteName);
    layout.Field("SpriteCount", SpriteCount);
    layout.LinkIfPresent("sprMain", sprMain);
    // Without a linked sprite, the one on this object serves.
    if (!sprMain)
        layout.Sibling(sprMain);
}

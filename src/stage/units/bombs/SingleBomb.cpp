/*
 * Reads a bomb's two effects from its layout, and on Drop makes the bomb visible before starting
 * its fall and its sound, since it may have been hidden until then.
 */
#include "stage/units/bombs/SingleBomb.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(SingleBomb);

void SingleBomb::Bind(Binder& layout)
{
    UnitSkin::Bind(layout);
    layout.Sibling(_animation);
    layout.Field("startEffect", startEffect);
    layout.Field("passiveEffect", passiveEffect);
}

void SingleBomb::Drop()
{
    Object().SetActive(true);
    _animation->Play("MainAnim");
    AudActive->Play();
}

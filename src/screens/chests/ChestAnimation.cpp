/*
 * Runs the chest's drop as one clip whose events call back into this component: Play switches the
 * object on and starts the clip, Intro starts the first sound, and UpdateChestSlots raises Arrived
 * just before it starts the second.
 */
#include "screens/chests/ChestAnimation.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Sprite.h"

REGISTER_COMPONENT(ChestAnimation);

void ChestAnimation::Play()
{
    Object().SetActive(true);
    _myAnimation->Play("HomeChestAnimation");
}

void ChestAnimation::Bind(Binder& layout)
{
    layout.Link("iconChest", iconChest);
    layout.Field("clipStart", clipStart);
    layout.Field("clipEnd", clipEnd);
    layout.Sibling(_audMain);
    layout.Sibling(_myAnimation);
    _myAnimation->OnEvent("Intro", *this, &ChestAnimation::Intro);
    _myAnimation->OnEvent("UpdateChestSlots", *this, &ChestAnimation::UpdateChestSlots);
}

void ChestAnimation::Intro()
{
    _audMain->Play(clipStart);
}

void ChestAnimation::UpdateChestSlots()
{
    Arrived.emit();
    _audMain->Play(clipEnd);
}

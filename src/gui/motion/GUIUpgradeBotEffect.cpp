/*
 * Drives the y of the linked object from a curve over game time.
 */
#include "gui/motion/GUIUpgradeBotEffect.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(GUIUpgradeBotEffect);

void GUIUpgradeBotEffect::Bind(Binder& layout)
{
    _sweep.Bind(layout, "Curve", "Speed", "Amount");
    layout.Link("Radar", Radar);
    // Update writes a whole position, so x is saved here to stay as laid out.
    InitX = Radar->LocalPosition().x;
}

void GUIUpgradeBotEffect::Update()
{
    Radar->SetLocalPosition({InitX, _sweep(Time::Now()), 0});
}

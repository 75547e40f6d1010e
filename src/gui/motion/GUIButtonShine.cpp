/*
 * Drives the x of the streak from a curve over game time.
 */
#include "gui/motion/GUIButtonShine.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(GUIButtonShine);

void GUIButtonShine::Bind(Binder& layout)
{
    _sweep.Bind(layout, "Curve", "Speed", "Amount");
    layout.Link("ShineSprite", ShineSprite);
    // Update writes whole positions, so the height from the layout has to be kept here.
    InitY = ShineSprite->LocalPosition().y;
}

void GUIButtonShine::Update()
{
    ShineSprite->SetLocalPosition({_sweep(Time::Now()), InitY, 0});
}

/*
 * Adds up frame times and samples both curves at that sum.
 */
#include "gui/motion/GUIMove2D.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(GUIMove2D);

void GUIMove2D::Bind(Binder& layout)
{
    _x.Bind(layout, "curvMoveX", "adjMovX");
    _y.Bind(layout, "curvMoveY", "adjMovY");
}

void GUIMove2D::Update()
{
    timer += Time::Delta();
    // This replaces the position outright, so the one from the layout is lost.
    Object().SetLocalPosition({_x(timer), _y(timer), 0});
}

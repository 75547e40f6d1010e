/*
 * Moves the plate only when SetAnchors is called, so it must be called again whenever the castle
 * or camera moves.
 */
#include "stage/labels/GUICastleLevel.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Label.h"
#include "stage/labels/DisplayProjection.h"

REGISTER_COMPONENT(GUICastleLevel);

void GUICastleLevel::Bind(Binder& layout)
{
    layout.Link("lblLevel", lblLevel);
}

void GUICastleLevel::SetAnchors(Vec3 worldPoint)
{
    Object().SetLocalPosition(ProjectOnDisplay(worldPoint));
}

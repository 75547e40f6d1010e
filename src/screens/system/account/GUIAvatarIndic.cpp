/*
 * Moves the marker to the chosen portrait and keeps its index.
 */
#include "screens/system/account/GUIAvatarIndic.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(GUIAvatarIndic);

void GUIAvatarIndic::SetIndex(Vec3 position, int index)
{
    Object().SetLocalPosition(position);
    Index = index;
}

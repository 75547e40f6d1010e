/*
 * Negates the local x of its object's children on enabling, but only if the reading direction
 * differs from the one last applied, since a second flip would undo the first.
 */
#include "gui/text/ReadingOrder.h"

#include <utility>

#include "engine/scene/Blueprint.h"
#include "engine/ui/Canvas.h"

REGISTER_COMPONENT(ReadingOrder);

void ReadingOrder::OnEnable()
{
    if (std::exchange(_isMirrored, Canvas::IsRightToLeft()) == Canvas::IsRightToLeft())
        return;
    for (SceneObject* child : Object().Children())
        child->SetLocalPosition(child->LocalPosition() * Vec3(-1, 1, 1));
}

/*
 * Lets a layout choose which root object the component marks.
 */
#include "core/MainGameObject.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(MainGameObject);

void MainGameObject::Bind(Binder& layout)
{
    layout.Field("MyKind", MyKind);
}

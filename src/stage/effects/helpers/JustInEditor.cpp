/*
 * Has its own object destroyed as soon as Start runs.
 */
#include "stage/effects/helpers/JustInEditor.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(JustInEditor);

void JustInEditor::Start()
{
    Object().Destroy();
}

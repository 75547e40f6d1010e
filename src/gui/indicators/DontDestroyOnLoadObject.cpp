/*
 * Marks its object once, at start, to be kept across scenes.
 */
#include "gui/indicators/DontDestroyOnLoadObject.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(DontDestroyOnLoadObject);

void DontDestroyOnLoadObject::Start()
{
    Object().KeepAcrossScenes();
}

/*
 * Passes crash-report messages to the log, from an object kept across scene changes.
 */
#include "core/device/FireBaseManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(FireBaseManager);

void FireBaseManager::AndroidLog(std::string_view message)
{
    Log::Info(message);
}

void FireBaseManager::Start()
{
    Object().KeepAcrossScenes();
}

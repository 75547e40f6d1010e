/*
 * Registers the pop-up, which adds no behaviour of its own.
 */
#include "screens/system/settings/WidgetSetting.h"

#include "engine/scene/Blueprint.h"

REGISTER_COMPONENT(WidgetSetting);

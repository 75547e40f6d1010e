#pragma once

#include "gui/navigation/CenteredPopup.h"

/// The frame round the settings controls, which keep their own values.
class WidgetSetting final : public CenteredPopup {};

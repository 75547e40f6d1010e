/*
 * Registers the progress bar as a component; its behaviour comes from Gauge.
 */
#include "engine/ui/controls/ProgressBar.h"

#include "engine/scene/Blueprint.h"

REGISTER_COMPONENT(ProgressBar);

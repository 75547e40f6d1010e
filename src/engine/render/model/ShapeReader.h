#pragma once

#include "engine/base/DataNode.h"
#include "engine/render/model/ModelGroup.h"
#include "engine/render/model/ModelPalette.h"

/// Reads a part that is a shape into an unplaced group: the coloured solid, and the plainer one that casts its shadow.
ModelGroup ReadShape(const DataNode& part, const ModelPalette& palette);

#pragma once

#include <string>

#include "engine/base/Format.h"

// The sprite names of a chest, by the database's SprNo.
inline std::string ClosedChestIcon(int sprNo)
{
    return Format("icon Chest Close ({0})", sprNo);
}

inline std::string OpenedChestIcon(int sprNo)
{
    return Format("icon Chest Open ({0})", sprNo);
}

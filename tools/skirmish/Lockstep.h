#pragma once

#include <cstdint>
#include <optional>

#include "battle/rules/field/Battlefield.h"

/// Plays one battle on two devices that stall at random and hear of each other's drops at random steps.
/// Gives the first step at which their states differ, if there is one.
std::optional<int> FindDesync(const Battlefield& field, std::uint64_t seed);

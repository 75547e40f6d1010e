#pragma once

class Battle;

/// Spreads two armies that cannot die over their halves of the field.
void SpreadArmies(Battle& battle, int unitCount);

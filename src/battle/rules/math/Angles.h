#pragma once

#include "battle/rules/math/IntVec3.h"

// Headings are tenths of a degree about the vertical axis: 0 looks along +x, 900 along -z.
// C libraries differ in the last bit of their trigonometry, so these are built from the basic operations alone.

float PortableSin(float radians);
float PortableCos(float radians);
double PortableAcos(double cosine);

/// The unit vector of a heading, times 100.
IntVec3 HeadingToForward100(int heading10);

/// The shortest turn between two headings, in whole degrees from -180 to 180.
int AngleOffset(int from10, int to10);

/// The angle between +x and a vector, as a heading. Height counts towards the angle.
int Bearing10(IntVec3 direction);

/// One step of a turn that takes away `errorDegrees`, by at most `maxTurn10`.
int TurnAgainst(int heading10, int errorDegrees, int maxTurn10);
/// Whether a weapon that is this far off may fire.
bool IsOnTarget(int errorDegrees);

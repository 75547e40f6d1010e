#pragma once

#include "engine/base/Math.h"

struct Glyph;

/// True for the Arabic script's signs that stand over or under a letter and take no room in the line.
bool IsVowelMark(char32_t letter);

/// From a letter's pen to the pen that centres the mark just clear of it, in ems.
Vec2 MarkOffset(char32_t code, const Glyph& mark, const Glyph& letter);

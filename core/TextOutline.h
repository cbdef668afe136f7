// SPDX-License-Identifier: MIT
#pragma once
// An outline that makes a coloured text read over the bright field, whatever lies behind it.

#include "engine/base/Types.h"
#include "engine/scene/Label.h"

/// The contrast of two colours as the usual legibility measure takes it: 1 (the same) to 21
/// (black on white), from their relative luminance.
double contrastRatio(eng::Color3B a, eng::Color3B b);

/// The palette's darkest colour for a light text, white for a dark one: whichever stands
/// further from `fill` in contrast; black for a middle one neither gives 4.5 : 1.
eng::Color4B outlineColourFor(eng::Color3B fill);

/// Rings `label`'s glyphs with outlineColourFor its colour.
void addContrastOutline(eng::Label& label);

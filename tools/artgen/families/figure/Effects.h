// SPDX-License-Identifier: MIT
#pragma once
// Small hit and motion effects drawn over the characters' frames.

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Palette.h"

namespace art {

/// Horizontal motion lines behind a body moving right, ending at x = `behind`.
void drawSpeedLines(Canvas& c, const Palette& pal, float behind, float top, float bottom, int seed);
/// Puffs of dust kicked up round a point on the ground.
void drawDust(Canvas& c, const Palette& pal, Pt ground, int seed);
/// A four-pointed flash.
void drawSpark(Canvas& c, const Palette& pal, Pt at, int size);
/// Rays and dust where a blade strikes the ground.
void drawShock(Canvas& c, const Palette& pal, Pt ground);

}  // namespace art

// SPDX-License-Identifier: MIT
#pragma once
// Shading with the game's one light, from the top left, along a palette ramp.

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Palette.h"

namespace art {

/// A filled ellipse lit as a rounded body: `base` is the ramp step of the lit middle tone;
/// the far side falls `spread` steps darker, the top left rises one step, with dithered
/// borders between steps and a small highlight.
void shadeBall(Canvas& canvas, Pt centre, float rx, float ry, const Ramp& ramp, int base,
               int spread = 1, bool highlight = true);

/// Rim shading of an already drawn region (all pixels of colour `c`): pixels within `shadow`
/// of its bottom-right edge step one darker, those within `light` of its top-left edge one
/// lighter. Works for any shape drawn flat.
void shadeRegion(Canvas& canvas, Rgba c, const Ramp& ramp, int light = 1, int shadow = 1);

/// Every opaque pixel in the lower right of the ellipse steps darker: the cast shadow on a
/// body that is not round (a loaf, a box).
void shadeSide(Canvas& canvas, Pt centre, float rx, float ry, const Ramp& ramp);

}  // namespace art

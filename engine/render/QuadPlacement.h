// SPDX-License-Identifier: MIT
#pragma once
// Turns a transformed quad into what SDL's copy call takes: a destination rectangle, a rotation
// about its top-left corner and flips. A skewed quad (edges not at right angles, from a turned
// parent scaled unevenly) cannot be put so; `skewed` says it must be drawn as triangles.

#include "engine/base/Types.h"

namespace eng {

struct QuadPlacement {
    /// Top-left corner and size of the destination before rotation, in pixels (y down).
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
    /// Degrees clockwise on screen, about (x, y).
    double angle = 0.0;
    bool flipHorizontal = false;
    bool flipVertical = false;
    bool skewed = false;
};

/// `toPixels` maps quad space (the quad spans (0, 0)..size, y up) to pixels (y down).
QuadPlacement placeQuad(const Affine& toPixels, Size size, bool flipX);

}  // namespace eng

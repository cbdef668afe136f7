// SPDX-License-Identifier: MIT
#pragma once
// The ways of drawing a food body, chosen by the kind of its recipe.

#include "tools/artgen/families/edible/Painter.h"
#include "tools/artgen/families/edible/Recipe.h"

namespace art {

/// Where the face goes, in body units: its middle and the distance between the eyes.
struct FaceSpot {
    float x = 0, y = 0, spacing = 0.5f;
};

/// Draws the body of a recipe; throws std::runtime_error for an unknown kind or shape.
FaceSpot drawBody(Painter& p, const Recipe& r);

}  // namespace art

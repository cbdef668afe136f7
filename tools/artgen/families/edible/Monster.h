// SPDX-License-Identifier: MIT
#pragma once
// A food monster from its recipe: the body, a face, and with the days more on it (feet, arms,
// hats); the mob version is bigger and meaner, armed, with horns, crowns, capes and flames.

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/families/edible/Recipe.h"

namespace art {

inline constexpr int kFoodSize = 44;
inline constexpr int kMobSize = 80;

Canvas drawFoodMonster(const Palette& pal, const Recipe& r, bool mob);

}  // namespace art

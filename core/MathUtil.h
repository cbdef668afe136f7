// SPDX-License-Identifier: MIT
#pragma once
// Angles for pointing sprites.

#include "engine/base/Types.h"

namespace vuxutil::Math {

/// Degrees times this are radians (single precision, as the sprites were tuned with it).
inline constexpr float kDegreesToRadians = 0.017453292f;

/// Clockwise rotation in degrees from "up" that points a sprite from `from` to `to`, in
/// [-270, 90): up 0, up-right 45, left -90, down -180, right -270 (the same way as 90).
/// Single precision throughout, as the sprites were tuned with it.
float getAngle(eng::Vec2 from, eng::Vec2 to);

}  // namespace vuxutil::Math

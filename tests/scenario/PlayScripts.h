// SPDX-License-Identifier: MIT
#pragma once
// Input scripts for the scenario runs, in design units (1000 wide, y up).

#include <string>

namespace scenario {

/// A spot on the body of the food: the food stands at the middle of the field with its feet on
/// y 350 on a 540 x 960 window.
inline constexpr double kFoodX = 500;
inline constexpr double kFoodY = 450;

inline constexpr double kTapsPerSecond = 10.0;

/// Ten taps a second on the food from game time `from` (after the logo) until before `until`;
/// with `swipeEvery` above 0, a swipe to the right across the food that often, in the place of
/// the taps of its 0.3 s.
std::string tappingScript(double from, double until, double swipeEvery = 0.0);

}  // namespace scenario

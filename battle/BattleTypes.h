// SPDX-License-Identifier: MIT
#pragma once
// The hero's animations, swipe directions and the kinds of hits. The numbers are fixed: the HUD,
// the tables and the saved data use them as numbers.

#include <cstddef>

#include "state/DamageType.h"

enum class eANIMATION : int {
    idle = 0,
    dash = 1,
    dash_break = 2,
    attack_combo1 = 3,
    attack_combo2 = 4,
    attack_combo3 = 5,
    attack_combo4 = 6,
    run = 7,
    jump = 8,
    dash_right = 9,
    dash_left = 10,
};
/// How many animations have frames: every value up to `dash_left`.
inline constexpr std::size_t kAnimationCount = 11;

enum class eSWIPE : int {
    none = 0,
    swipe_right = 1,
    swipe_left = 2,
    swipe_up = 3,
    swipe_down = 4,
};

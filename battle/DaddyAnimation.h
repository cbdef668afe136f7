// SPDX-License-Identifier: MIT
#pragma once
// The hero's frame animations: which files each one shows and how long each frame stays.

#include <string>
#include <vector>

#include "battle/BattleTypes.h"

/// An animation value with no frames of its own; it only ever stands in a guard.
inline constexpr eANIMATION kNoFramesAnimation = static_cast<eANIMATION>(11);

/// The attack time t: the time since the previous attack, kept to [0.035, 0.22] s, so that an
/// attack animation always lasts exactly t.
float attackAnimationTime(float secondsSinceAttack);

/// Frame file names of an animation, numbered from 1; none above `dash_left`.
std::vector<std::string> daddyAnimationFrames(eANIMATION animation);

/// Seconds per frame; `secondsSinceAttack` sets the pace of the four attacks.
float daddyAnimationDelay(eANIMATION animation, float secondsSinceAttack);

/// The four sword attacks (3 to 6).
bool isAttackAnimation(eANIMATION animation);

/// The dashes of a swipe through a food, which only a dash or idle may interrupt.
inline bool isSideDash(eANIMATION animation) {
    return animation == eANIMATION::dash_right || animation == eANIMATION::dash_left;
}

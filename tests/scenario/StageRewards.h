// SPDX-License-Identifier: MIT
#pragma once
// What the foods of the day and stage table are worth, read from the game's own food table: the
// measure the store's coins and hit points are held against.

#include "core/BigInteger.h"
#include "tests/scenario/GameRun.h"

namespace scenario {

/// The rewards of the foods beaten on the way from `from` to `to`: every stage from `from` on and
/// before `to`.
BigInteger rewardsBetween(Progress from, Progress to);
/// The hit points the food of `at` comes in with.
BigInteger fullHitPoints(Progress at);

}  // namespace scenario

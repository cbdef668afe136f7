// SPDX-License-Identifier: MIT
#pragma once
// The gold boxes' fixed design: each box's base price, its base reward per second and its cycle
// time, and the price factor of every level.

#include "core/BigInteger.h"
#include "state/GameParts.h"

namespace goldbox {

inline constexpr int kBoxCount = GoldBoxProgress::kBoxCount;
inline constexpr int kMaxLevel = GoldBoxProgress::kMaxLevel;

/// A, the price of the box's first level. A box outside 0..30 (or a level outside 0..500 below)
/// is logged and answers 0.
const BigInteger& basePrice(int box);
/// B, coins per second of one level.
const BigInteger& baseReward(int box);
/// T, seconds per cycle.
int cycleTime(int box);
/// ⌊100 × 1.12^level⌋, exact.
const BigInteger& priceFactor(int level);

}  // namespace goldbox

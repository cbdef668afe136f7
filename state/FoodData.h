// SPDX-License-Identifier: MIT
#pragma once
// One day's row of the Food table, and the two stage formulas built on it.

#include "core/BigInteger.h"

struct fooddata {
    BigInteger baseHP;     ///< "HP-1"
    BigInteger baseCoin;   ///< "Coin"
    float hpFactor = 0.f;  ///< "Hp Factor": growth of hit points per day level
};

/// Hit points of a food on `day` at stage `dayLevel` (10 is the boss): the float factor raised in
/// double precision, scaled by 10000 and truncated to 32 bits, times the boss multiplier.
BigInteger foodHitPoints(const fooddata& row, int day, int dayLevel);
/// Coins a food of that stage pays: 1.15 per stage after day 1, four times for the boss.
BigInteger foodReward(const fooddata& row, int day, int dayLevel);

// SPDX-License-Identifier: MIT
#pragma once
// A percent bonus applied in integer arithmetic, the one rule every bonus of the game follows.

#include "core/BigInteger.h"

/// amount × (100 + percent) / 100 with truncating division when percent is positive; the amount
/// itself otherwise.
inline BigInteger withPercentBonus(const BigInteger& amount, int percent) {
    if (percent <= 0) return amount;
    return amount * (BigInteger(percent) + 100) / 100;
}

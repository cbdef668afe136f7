// SPDX-License-Identifier: MIT
#pragma once
// The one rule by which an award is paid as several coins: food rewards, gold-box payouts and the
// offline earnings alike.

#include <vector>

#include "core/BigInteger.h"

/// `amount` in `count` coins of amount / count each, the last one also carrying the remainder,
/// so that together they are worth exactly `amount`. Empty for a count below 1.
std::vector<BigInteger> splitAmount(const BigInteger& amount, int count);

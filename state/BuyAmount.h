// SPDX-License-Identifier: MIT
#pragma once
// How many levels one tap on an upgrade row buys: one, ten, a hundred, or as many as the balance
// pays for. A plan says where the levels would end and what they cost in all, so the row can
// show it and the purchase can charge exactly that sum in one payment.

#include <functional>

#include "core/BigInteger.h"

enum class BuyAmount { one = 0, ten = 1, hundred = 2, max = 3 };
inline constexpr int kBuyAmountCount = 4;

/// The saved choice as a buy amount; anything unknown is one level.
BuyAmount buyAmountFromInt(int value);
/// How many levels x1, x10 and x100 buy; 0 for Max, which has no fixed count.
int buyAmountLevels(BuyAmount amount);
/// "x1", "x10", "x100"; Max has a localised name.
const char* buyAmountLabel(BuyAmount amount);

struct PurchasePlan {
    /// The level before and after the purchase; equal when the row is at its last level.
    int from = 0;
    int to = 0;
    /// The sum of the prices of the levels from `from` up to `to`.
    BigInteger cost;
    /// The balance pays `cost` and at least one level is bought.
    bool affordable = false;
};

/// The price paid at `level` to reach the next one.
using LevelPrice = std::function<BigInteger(int level)>;

/// The levels `amount` buys from `level`, never past `lastLevel`: x10 and x100 are that many
/// levels (fewer when the last level comes first), affordable only when the balance pays all of
/// them; Max is as many as the balance pays for, and when it pays for none, the next level
/// alone, not affordable.
PurchasePlan planPurchase(int level, int lastLevel, BuyAmount amount, const BigInteger& balance,
                          const LevelPrice& price);

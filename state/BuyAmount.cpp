// SPDX-License-Identifier: MIT
#include "state/BuyAmount.h"

#include <algorithm>
#include <utility>

int buyAmountLevels(BuyAmount amount) {
    switch (amount) {
        case BuyAmount::ten:
            return 10;
        case BuyAmount::hundred:
            return 100;
        case BuyAmount::max:
            return 0;
        case BuyAmount::one:
            break;
    }
    return 1;
}

BuyAmount buyAmountFromInt(int value) {
    return value >= 0 && value < kBuyAmountCount ? static_cast<BuyAmount>(value) : BuyAmount::one;
}

const char* buyAmountLabel(BuyAmount amount) {
    switch (amount) {
        case BuyAmount::ten:
            return "x10";
        case BuyAmount::hundred:
            return "x100";
        case BuyAmount::max:
            return "Max";
        case BuyAmount::one:
            break;
    }
    return "x1";
}

PurchasePlan planPurchase(int level, int lastLevel, BuyAmount amount, const BigInteger& balance,
                          const LevelPrice& price) {
    PurchasePlan plan{level, level, 0, false};
    if (level >= lastLevel) return plan;
    if (amount != BuyAmount::max) {
        plan.to = std::min(lastLevel, level + buyAmountLevels(amount));
        for (int at = level; at < plan.to; ++at) plan.cost += price(at);
        plan.affordable = plan.cost <= balance;
        return plan;
    }
    // One walk gives both the level and the charge, so Max never charges for a level it does
    // not give.
    while (plan.to < lastLevel) {
        BigInteger next = plan.cost + price(plan.to);
        if (balance < next) break;
        plan.cost = std::move(next);
        ++plan.to;
    }
    if (plan.to > level) {
        plan.affordable = true;
        return plan;
    }
    plan.to = level + 1;
    plan.cost = price(level);
    return plan;
}

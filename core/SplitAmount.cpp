// SPDX-License-Identifier: MIT
#include "core/SplitAmount.h"

std::vector<BigInteger> splitAmount(const BigInteger& amount, int count) {
    if (count < 1) return {};
    const BigInteger each = amount / count;
    std::vector<BigInteger> coins(static_cast<std::size_t>(count), each);
    coins.back() += amount - each * count;
    return coins;
}

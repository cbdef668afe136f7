// SPDX-License-Identifier: MIT
// An award paid as several coins: equal shares, the remainder on the last, never a coin lost.
#include "core/SplitAmount.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

TEST(SplitAmount, EqualSharesWithTheRemainderOnTheLast) {
    struct Case {
        long amount;
        int count;
        std::vector<long> coins;
    };
    const Case cases[] = {
        {14, 1, {14}},
        {100, 3, {33, 33, 34}},
        {100, 4, {25, 25, 25, 25}},
        {17, 5, {3, 3, 3, 3, 5}},
        {0, 1, {0}},
        {3, 5, {0, 0, 0, 0, 3}},
        {100, 15, {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 16}},
        {100, 0, {}},
        {100, -2, {}},
    };
    for (const Case& c : cases) {
        const std::vector<BigInteger> coins = splitAmount(BigInteger(c.amount), c.count);
        ASSERT_EQ(coins.size(), c.coins.size()) << c.amount << " in " << c.count;
        for (std::size_t i = 0; i < coins.size(); ++i)
            EXPECT_EQ(coins[i], BigInteger(c.coins[i])) << c.amount << " coin " << i;
    }
}

TEST(SplitAmount, TheCoinsTogetherAreWorthExactlyTheAmount) {
    struct Case {
        BigInteger amount;
        int count;
    } const cases[] = {{150, 15},
                       {150, 60},
                       {1053, 19},
                       {BigInteger("99999999999999999999999"), 55},
                       {BigInteger("123456789012345678901234567890"), 3}};
    for (const Case& c : cases) {
        const std::vector<BigInteger> coins = splitAmount(c.amount, c.count);
        EXPECT_EQ(coins.size(), static_cast<std::size_t>(c.count));
        EXPECT_EQ(std::accumulate(coins.begin(), coins.end(), BigInteger(0)), c.amount)
            << c.amount.toString();
    }
}

}  // namespace

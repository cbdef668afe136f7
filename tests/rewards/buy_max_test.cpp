// SPDX-License-Identifier: MIT
// Buy-max: the level it reaches and what it charges must agree, level for level: the charge is
// exactly the sum of the prices of the levels granted, and nothing passes level 500.
#include <ostream>
#include <vector>

#include "GoldBoxFixture.h"

namespace {

/// The price of every level from `from` up to (not including) `to`, one by one.
BigInteger pricesBetween(int box, int from, int to) {
    // Starts from zero, so an empty range gives 0: the cases that start at level 500 count on that
    // for their exact price.
    BigInteger total = 0;
    for (int level = from; level < to; ++level)
        total += GoldBoxManager::getInstance()->GetGoldBoxPrice(box, level);
    return total;
}

// How the wallet compares with the exact price of the target level. With an exact price of 0,
// one_short cannot go lower and gives the same balance as exact.
enum class Balance { exact, one_short, ample };

// A scoped enum has no implicit conversion to a number, so the failure messages below need this to
// print the balance.
std::ostream& operator<<(std::ostream& out, Balance b) {
    switch (b) {
        case Balance::exact:
            return out << "exactly enough";
        case Balance::one_short:
            return out << "one coin short";
        case Balance::ample:
            return out << "ample";
    }
    return out;
}

class BuyMaxTest : public GoldBoxFixture {
  protected:
    // Puts one box at `level` and sets every other box to 0, so a second call undoes the first.
    // The wallet and the recorded events stay as they are; callers set those themselves.
    void setLevel(int box, int level) {
        std::vector<int> levels(GoldBoxManager::kBoxCount, 0);
        levels[box] = level;
        boxes().LoadSavedData(levels, std::vector<float>(GoldBoxManager::kBoxCount, 1.f));
    }
};

TEST_F(BuyMaxTest, ThirtyCoinsBuyTwoLevelsForTwentyOneAndNineBuyNothing) {
    setBalance(30);
    EXPECT_EQ(boxes().GetMaxPossibleLevel(0, 0), 2);
    EXPECT_EQ(boxes().GetGoldBoxMaxPrice(0, 0), 21);
    boxes().BuyMax(0);
    EXPECT_EQ(boxes().GetGoldBoxLevel(0), 2);
    // Two levels, one event: BuyMax charges the sum 10 + 11 = 21 at once, not level by level.
    EXPECT_EQ(uses_, (std::vector<BigInteger>{21}));
    EXPECT_EQ(data().GetCoin(), 9) << "level 3 would cost 12 more";

    setLevel(0, 0);
    // Drops the 21 recorded above. The next line empties the wallet through UseCoin, and uses_ is
    // still expected to be empty at the end, so setBalance must leave no use event behind.
    uses_.clear();
    setBalance(9);
    EXPECT_EQ(boxes().GetMaxPossibleLevel(0, 0), 0);
    EXPECT_EQ(boxes().GetGoldBoxMaxPrice(0, 0), 10) << "the one price, for the menu";
    boxes().BuyMax(0);
    EXPECT_EQ(boxes().GetGoldBoxLevel(0), 0);
    EXPECT_TRUE(uses_.empty());
    EXPECT_EQ(data().GetCoin(), 9);
}

TEST_F(BuyMaxTest, TheLevelReachedAndTheChargeAgreeUpToTheLastLevel) {
    struct Case {
        int box, start;
        /// The level the exact balance is meant to reach; past 500 it is capped.
        int target;
    };
    // The pairs from 498 and 499 sit right at the cap, 500 to 500 has nothing left to buy, and box
    // 30 from 0 sums all 500 prices at the largest numbers.
    const Case cases[] = {
        {0, 0, 1},     {0, 0, 7},     {0, 1, 2},      {0, 1, 40},    {1, 498, 499},
        {1, 498, 500}, {0, 499, 500}, {30, 499, 500}, {0, 500, 500}, {30, 0, 500},
    };
    for (const Case& c : cases) {
        for (Balance b : {Balance::exact, Balance::one_short, Balance::ample}) {
            const BigInteger exact = pricesBetween(c.box, c.start, c.target);
            BigInteger balance = exact;
            if (b == Balance::one_short) balance -= 1;
            // Ample is enough for every level there is, and then some.
            if (b == Balance::ample) balance = pricesBetween(c.box, 0, 500) * 1000;
            // From 500 toward 500 the exact price is 0, so one coin short would make the balance
            // -1.
            if (balance < 0) balance = 0;
            setLevel(c.box, c.start);
            setBalance(balance);
            uses_.clear();

            // Both figures are read before BuyMax, which changes the level and the wallet they
            // depend on.
            const int reached = boxes().GetMaxPossibleLevel(c.box, c.start);
            const BigInteger charge = boxes().GetGoldBoxMaxPrice(c.box, c.start);
            // One missing coin costs only the last level, since the rest still covers those before
            // it. Box 0 from 1 toward 2 needs 11; with 10 coins it stays at 1, which is target -
            // 1.
            int expected = b == Balance::ample ? 500 : c.target;
            if (b == Balance::one_short && c.target > c.start) expected = c.target - 1;
            const std::string where = "box " + std::to_string(c.box) + " from " +
                                      std::to_string(c.start) + " toward " +
                                      std::to_string(c.target);
            EXPECT_EQ(reached, expected) << where << ", " << b;
            EXPECT_LE(reached, 500) << where << ", " << b;
            // When no level can be bought, the price query may still return the next level's price
            // for the menu (10 in the test above), so it is compared with the sum only if
            // something was reached.
            if (reached > c.start) {
                EXPECT_EQ(charge, pricesBetween(c.box, c.start, reached)) << where << ", " << b;
                EXPECT_LE(charge, balance) << where << ", " << b;
            }

            boxes().BuyMax(c.box);
            EXPECT_EQ(boxes().GetGoldBoxLevel(c.box), reached) << where << ", " << b;
            if (reached > c.start) {
                EXPECT_EQ(uses_, (std::vector<BigInteger>{charge})) << where << ", " << b;
                EXPECT_EQ(data().GetCoin(), balance - charge) << where << ", " << b;
            } else {
                EXPECT_TRUE(uses_.empty()) << where << ", " << b << ": charged for nothing";
                EXPECT_EQ(data().GetCoin(), balance) << where << ", " << b;
            }
        }
    }
}

TEST_F(BuyMaxTest, AtTheLastLevelThereIsNothingToBuyOrToCharge) {
    setLevel(0, 500);
    // Far more than any level costs, so only the level cap can stop the purchase.
    setBalance(BigInteger::pow(10, 300));
    EXPECT_EQ(boxes().GetMaxPossibleLevel(0, 500), 500);
    // Zero even though GetGoldBoxPrice accepts level 500: the price table reaches one entry past
    // the last level that can be bought.
    EXPECT_EQ(boxes().GetGoldBoxMaxPrice(0, 500), 0);
    boxes().BuyMax(0);
    boxes().Buy(0);
    EXPECT_EQ(boxes().GetGoldBoxLevel(0), 500);
    EXPECT_TRUE(uses_.empty());
}

}  // namespace

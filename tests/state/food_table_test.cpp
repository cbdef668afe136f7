// SPDX-License-Identifier: MIT
// The food's hit points and reward: the float factor, the double power, the two truncations.
#include <gtest/gtest.h>

#include "state/FoodData.h"
#include "tests/state/StateFixture.h"

namespace {

// The expected result is kept as text because BigInteger parses it at any length.
struct Expected {
    int day, dayLevel;
    const char* value;
};

TEST(FoodFormulas, HitPointsMatchTheWorkedExamples) {
    const fooddata row{BigInteger(1000), BigInteger(0), 1.2f};
    // Hit points are base × k / 10000, where k is factor^level × 10000 cut to a whole number,
    // times 2 at stage 9 and 5 at stage 10; past day 100 these become 3 and 6. Day 5, stage 9:
    // 1.2^9 = 5.15978, k = 51597, and 1000 × 51597 × 2 / 10000 = 10319.
    const Expected cases[] = {
        {5, 1, "1200"},    {5, 9, "10319"},   {5, 10, "30958"}, {101, 10, "37150"},
        {100, 9, "10319"}, {101, 9, "15479"}, {5, 0, "1000"},
    };
    for (const Expected& c : cases)
        EXPECT_EQ(foodHitPoints(row, c.day, c.dayLevel), BigInteger(c.value))
            << "day " << c.day << " level " << c.dayLevel;
}

TEST(FoodFormulas, AFactorOfOneGivesTheBaseExceptOnTheLastTwoStages) {
    // Eighteen digits are more than a double holds exactly, so a base that passed through floating
    // point would show here.
    const fooddata row{BigInteger("123456789123456789"), BigInteger(0), 1.0f};
    for (int level = 1; level <= 8; ++level)
        EXPECT_EQ(foodHitPoints(row, 7, level), BigInteger("123456789123456789")) << level;
    EXPECT_EQ(foodHitPoints(row, 7, 9), BigInteger("246913578246913578"));
    EXPECT_EQ(foodHitPoints(row, 7, 10), BigInteger("617283945617283945"));
}

TEST(FoodFormulas, RewardsMatchTheWorkedExamples) {
    // The row's factor of 9 must have no effect: rewards grow by 1.15 a stage from day 2, stay
    // flat on day 1, and pay four times at stage 10. Day 2, stage 10: 100 × 1.15^10 × 4 = 1618.
    const fooddata row{BigInteger(0), BigInteger(100), 9.f};
    const Expected cases[] = {
        {1, 1, "100"}, {1, 10, "400"},  {1, 7, "100"},     {2, 1, "115"},
        {2, 5, "201"}, {2, 10, "1618"}, {250, 10, "1618"}, {3, 0, "100"},
    };
    for (const Expected& c : cases)
        EXPECT_EQ(foodReward(row, c.day, c.dayLevel), BigInteger(c.value))
            << "day " << c.day << " level " << c.dayLevel;
}

TEST(FoodFormulas, AFactorPastThe32BitRangeSaturatesInsteadOfWrapping) {
    const fooddata row{BigInteger(1), BigInteger(0), 1000.f};
    // 1000^10 × 10000 does not fit: k holds at the largest 32-bit value.
    EXPECT_EQ(foodHitPoints(row, 5, 10), BigInteger(2147483647) * 5 / 10000);
}

class FoodTableTest : public StateFixture {};

TEST_F(FoodTableTest, TheShippedTableIsReadAndAMissingDayIsZero) {
    const DataManager& d = startData();
    ASSERT_GT(d.GetFoodTableSize(), 100u);
    // Day 1 of the shipped table: "HP-1" 5, "Coin" 2, "Hp Factor" 1.05.
    const fooddata day1{BigInteger(5), BigInteger(2), 1.05f};
    for (int level = 1; level <= 10; ++level) {
        EXPECT_EQ(d.GetFoodHP(1, level), foodHitPoints(day1, 1, level)) << level;
        EXPECT_EQ(d.GetFoodReward(1, level), foodReward(day1, 1, level)) << level;
    }
    EXPECT_EQ(d.GetFoodReward(1, 10), 8);
    // A day past the table or below zero answers 0 without a warning.
    EXPECT_EQ(d.GetFoodHP(100000, 10), 0);
    EXPECT_EQ(d.GetFoodReward(-4, 3), 0);
    EXPECT_TRUE(warnings_.empty());
}

}  // namespace

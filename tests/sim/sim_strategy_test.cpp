// SPDX-License-Identifier: MIT
// When each strategy has the game open.
#include <gtest/gtest.h>

#include "sim/SimStrategy.h"

namespace {

// Pins the visit list that simVisits makes from a strategy and a run length in hours, with starts
// and lengths in seconds. One test checks each strategy's pattern over a whole run, the other how
// a run's end cuts it and how names map to strategies.
constexpr double kHour = 3600.0;

TEST(SimVisits, EachStrategyOpensTheGameWhenItSays) {
    const auto active = simVisits(SimStrategy::active, 2.0);
    ASSERT_EQ(active.size(), 1u);
    EXPECT_TRUE(active[0].active);
    EXPECT_DOUBLE_EQ(active[0].length, 2 * kHour);

    const auto idle = simVisits(SimStrategy::idle, 24.0);
    ASSERT_EQ(idle.size(), 3u);
    for (const SimVisit& v : idle) {
        EXPECT_TRUE(v.active) << "the idle player taps while it looks";
        EXPECT_DOUBLE_EQ(v.length, 120.0);
    }
    EXPECT_DOUBLE_EQ(idle[1].start, 120.0 + 8 * kHour);

    // A day of mixed play: active at 0:00 and 12:00, an idle look eight hours after each.
    const auto mixed = simVisits(SimStrategy::mixed, 24.0);
    ASSERT_EQ(mixed.size(), 4u);
    EXPECT_TRUE(mixed[0].active);
    EXPECT_DOUBLE_EQ(mixed[0].length, 15 * 60.0);
    EXPECT_FALSE(mixed[1].active);
    EXPECT_DOUBLE_EQ(mixed[1].start, 15 * 60.0 + 8 * kHour);
    EXPECT_TRUE(mixed[2].active);
    EXPECT_DOUBLE_EQ(mixed[2].start, 12 * kHour);
    EXPECT_FALSE(mixed[3].active);
    for (std::size_t i = 1; i < mixed.size(); ++i)
        EXPECT_GE(mixed[i].start, mixed[i - 1].start + mixed[i - 1].length) << "no overlap";
}

TEST(SimVisits, TheLastVisitStopsAtTheEndOfTheRun) {
    // 0.01 hours is 36 s.
    const auto v = simVisits(SimStrategy::active, 0.01);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_DOUBLE_EQ(v[0].length, 36.0);
    EXPECT_TRUE(simVisits(SimStrategy::mixed, 0.0).empty());
    EXPECT_EQ(simStrategyNamed("mixed"), SimStrategy::mixed);
    EXPECT_FALSE(simStrategyNamed("lazy"));
}

}  // namespace

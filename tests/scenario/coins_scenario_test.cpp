// SPDX-License-Identifier: MIT
// The whole game played headless from an empty data folder with taps (and swipes) on the food:
// every coin the beaten foods paid reaches the store, once, and the days go by.

#include <gtest/gtest.h>

#include "state/SaveKeys.h"
#include "tests/scenario/GameRun.h"
#include "tests/scenario/PlayScripts.h"
#include "tests/scenario/StageRewards.h"

namespace scenario {
namespace {

// A coin waits at most 4.95 s and flies at most 1.4 s: after this long without a tap every coin
// of the last food has reached the counter.
constexpr double kCoinsSettle = 10.0;

TEST(CoinScenario, TheStoreHoldsTheRewardsOfEveryStageClearedAndTheSameScriptPlaysTheSameGame) {
    const Session run(40.0 + kCoinsSettle, tappingScript(4.0, 40.0, 2.0));
    Player first, second;
    ASSERT_EQ(first.play(run), 0);
    ASSERT_EQ(second.play(run), 0);
    const StoreDump store = first.dump();
    EXPECT_EQ(store, second.dump()) << "the same seed, clock and script played differently";

    const Progress reached = storedProgress(store);
    EXPECT_GE(reached, (Progress{2, 1})) << "40 s of tapping did not clear day 1";
    const BigInteger coins = storedAmount(store, savekey::kCoin);
    EXPECT_GT(coins, 0);
    EXPECT_EQ(coins, rewardsBetween({1, 1}, reached)) << "at " << reached;
}

TEST(CoinScenario, ThreeMinutesOfTenTapsASecondPlayThroughTwoDays) {
    Player player;
    ASSERT_EQ(player.play(Session(180.0, tappingScript(4.0, 180.0 - kCoinsSettle))), 0);
    const StoreDump store = player.dump();
    const Progress reached = storedProgress(store);
    EXPECT_GE(reached.day, 3) << "at " << reached;
    EXPECT_EQ(storedAmount(store, savekey::kCoin), rewardsBetween({1, 1}, reached))
        << "at " << reached;
}

}  // namespace
}  // namespace scenario

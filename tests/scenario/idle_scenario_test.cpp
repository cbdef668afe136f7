// SPDX-License-Identifier: MIT
// The game left alone, headless, on a prepared save: the gold boxes fill the wallet by
// themselves, hired friends beat foods without a tap, and a box's cycle survives a restart.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/SaveKeys.h"
#include "state/SavedBlobs.h"
#include "tests/scenario/GameRun.h"
#include "tests/scenario/StageRewards.h"

namespace scenario {
namespace {

// The logo stays this long before the game scene takes over.
constexpr double kLogoSeconds = 3.6;
// The longest a coin waits and flies before it is credited.
constexpr double kCoinLatest = 4.95 + 1.4;

/// A save with the given gold box levels (from box 0 on), every timer full, and the last play
/// time at the start of the run, so nothing is owed for time away.
void prepareBoxes(Player& player, std::vector<int> levels) {
    levels.resize(31, 0);
    ASSERT_EQ(player.set(savekey::kGoldBoxLevel, "bytes", hexOf(savedblob::packInts(levels))), 0);
    ASSERT_EQ(player.set(savekey::kGoldBoxRemain, "bytes",
                         hexOf(savedblob::packFloats(std::vector<float>(31, 0.f)))),
              0);
    ASSERT_EQ(player.set(savekey::kLastPlayTime, "double", std::to_string(kClock)), 0);
}

std::vector<float> storedTimes(const StoreDump& store) {
    const auto found = store.find(savekey::kGoldBoxRemain);
    if (found == store.end()) return {};
    return savedblob::unpackFloats(bytesOfHex(found->second.text));
}

TEST(IdleScenario, BoxZeroAtLevelFiveFillsTheWalletAndNothingElseDoes) {
    Player player;
    prepareBoxes(player, {5});
    constexpr double kSeconds = 60.0;
    ASSERT_EQ(player.play(Session(kSeconds)), 0);
    const StoreDump store = player.dump();
    const BigInteger coins = storedAmount(store, savekey::kCoin);
    // 25 coins a second of the game scene, less those still in the air at the end.
    const double scene = kSeconds - kLogoSeconds;
    EXPECT_EQ(coins % 25, 0) << coins << " is not a number of box 0 payouts";
    EXPECT_GE(coins, BigInteger(static_cast<int>((scene - kCoinLatest - 2.0) * 25)));
    EXPECT_LE(coins, BigInteger(static_cast<int>(scene * 25)));
    EXPECT_EQ(storedProgress(store), (Progress{1, 1})) << "no food was beaten";
}

TEST(IdleScenario, HiredFriendsBeatFoodsWithoutATap) {
    Player player;
    for (const char* key : savekey::kFriendLevels) ASSERT_EQ(player.set(key, "int", "1"), 0);
    ASSERT_EQ(player.play(Session(60.0)), 0);
    const StoreDump store = player.dump();
    const Progress reached = storedProgress(store);
    EXPECT_GT(reached, (Progress{1, 3})) << "at " << reached;
    // The foods' rewards, and the rich guy's coins on top.
    EXPECT_GT(storedAmount(store, savekey::kCoin), rewardsBetween({1, 1}, reached));
    const BigInteger hp = storedAmount(store, savekey::kLastFoodHP);
    EXPECT_LT(hp, fullHitPoints(reached)) << "the food under attack has lost hit points";
}

TEST(IdleScenario, ARestartInTheMiddleOfACycleLosesAtMostTheTenSecondsSinceTheLastSave) {
    Player player;
    // Box 6: one payout a minute, none during these runs.
    prepareBoxes(player, {0, 0, 0, 0, 0, 0, 1});
    constexpr float kCycle = 60.f;
    constexpr double kFirst = 30.0;
    ASSERT_EQ(player.play(Session(kFirst)), 0);
    const std::vector<float> closed = storedTimes(player.dump());
    ASSERT_EQ(closed.size(), 31u);
    const float played = static_cast<float>(kFirst - kLogoSeconds);
    EXPECT_GE(closed[6], kCycle - played - 0.5f) << "more time passed than was played";
    EXPECT_LE(closed[6], kCycle - played + 10.f) << "more than ten seconds were lost";

    Session reopen(16.0);
    reopen.clock = kClock + 60;
    ASSERT_EQ(player.play(reopen), 0);
    const StoreDump store = player.dump();
    const std::vector<float> later = storedTimes(store);
    ASSERT_EQ(later.size(), 31u);
    // One save ten seconds into the second run: the cycle went on from the saved time.
    EXPECT_NEAR(later[6], closed[6] - 10.f, 0.2f);
    EXPECT_EQ(storedAmount(store, savekey::kCoin), 0) << "the box has not paid yet";
}

}  // namespace
}  // namespace scenario

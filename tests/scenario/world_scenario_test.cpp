// SPDX-License-Identifier: MIT
// The living world played headless from a prepared store: a snowfall that comes when the saved
// snow time runs out and goes 30 s later, across a restart; and the balloons of day 17 drifting in,
// popping and paying into the wallet.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "rewards/GoldBoxManager.h"
#include "state/BuffTypes.h"
#include "state/SaveKeys.h"
#include "state/SavedBlobs.h"
#include "tests/scenario/GameRun.h"
#include "tests/scenario/PlayScripts.h"
#include "tests/scenario/StageRewards.h"
#include "tests/scenario/StoredBuffs.h"

namespace scenario {
namespace {

// The logo and its fade come before the game scene: about 4 s of every run.
constexpr double kLogo = 4.0;

/// The seconds left on the stored snow buff; 0 when the buff list holds none.
float storedSnowSeconds(const StoreDump& store) {
    for (const buffdata& b : storedBuffs(store))
        if (b.type == static_cast<std::int32_t>(bufftype::snow)) return b.remaining;
    return 0.f;
}

TEST(WorldScenario, TheSavedSnowTimeRunsOutIntoASnowfallThatIsGoneThirtySecondsLater) {
    Player player;
    ASSERT_EQ(player.set(savekey::kDayNumber, "int", "60"), 0);
    ASSERT_EQ(player.set(savekey::kSnowTime, "float", "10"), 0);
    ASSERT_EQ(player.play(Session(kLogo + 20.0)), 0);
    const StoreDump snowing = player.dump();
    const float left = storedSnowSeconds(snowing);
    EXPECT_GT(left, 15.f) << "no snow buff after 20 s of play";
    EXPECT_LE(left, 30.f);
    EXPECT_NEAR(std::stof(snowing.at(savekey::kSnowTime).text), 300.f, 0.01f)
        << "the next snowfall is five minutes of play away";

    // The game closed in the snow and opened again: the snow carries on and ends.
    Session reopened(kLogo + 30.0);
    reopened.clock = kClock + 60;
    ASSERT_EQ(player.play(reopened), 0);
    const StoreDump after = player.dump();
    EXPECT_EQ(storedSnowSeconds(after), 0.f) << "the snow buff is still there";
    const float next = std::stof(after.at(savekey::kSnowTime).text);
    EXPECT_LT(next, 300.f) << "the countdown to the next snowfall runs again";
    EXPECT_GT(next, 280.f);
}

TEST(WorldScenario, DaySeventeensBalloonsComeInPopAndPayTheWallet) {
    Player player;
    // The boss of day 16, a sword that beats it at once, and one gold box that earns but does not
    // pay during the run (its first payout is ten minutes away).
    ASSERT_EQ(player.set(savekey::kDayNumber, "int", "16"), 0);
    ASSERT_EQ(player.set(savekey::kDayLevel, "int", "10"), 0);
    ASSERT_EQ(player.set(savekey::kDaddyLevels[0], "int", "60"), 0);
    constexpr int kBox = 22;
    std::vector<std::int32_t> levels(GoldBoxManager::kBoxCount, 0);
    levels[kBox] = 1;
    std::vector<float> remaining(GoldBoxManager::kBoxCount, 0.f);
    remaining[kBox] = eng::make<GoldBoxManager>()->GetMaxTime(kBox);
    ASSERT_EQ(player.set(savekey::kGoldBoxLevel, "bytes", hexOf(savedblob::packInts(levels))), 0);
    ASSERT_EQ(player.set(savekey::kGoldBoxRemain, "bytes", hexOf(savedblob::packFloats(remaining))),
              0);
    // Played just now: nothing is owed for time away.
    ASSERT_EQ(player.set(savekey::kLastPlayTime, "double", std::to_string(kClock)), 0);

    // Two seconds of taps beat the boss; the balloons take up to three minutes to come in, and
    // their coins a few seconds more to reach the counter.
    const std::string balloons = player.path("balloons.png");
    Session run(kLogo + 210.0, tappingScript(kLogo + 0.5, kLogo + 2.5));
    run.shots = {{kLogo + 60.0, balloons}};
    ASSERT_EQ(player.play(run), 0);
    const StoreDump store = player.dump();
    const Progress reached = storedProgress(store);
    ASSERT_EQ(reached.day, 17) << "at " << reached;

    const std::vector<int> owned(levels.begin(), levels.end());
    const eng::Ref<GoldBoxManager> boxes = eng::make<GoldBoxManager>();
    boxes->LoadSavedData(owned, remaining);
    const BigInteger perBalloon = boxes->GetCoinGainPerSecond() * 120;
    ASSERT_GT(perBalloon, 0);
    const BigInteger food = rewardsBetween({16, 10}, reached);
    EXPECT_EQ(storedAmount(store, savekey::kCoin), food + perBalloon * 10)
        << "foods beaten: " << food << ", a balloon: " << perBalloon;
}

}  // namespace
}  // namespace scenario

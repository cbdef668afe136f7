// SPDX-License-Identifier: MIT
// The game closed in the middle of a day and started again on the same data folder: the day, the
// stage, the coins and the hit points of the food under attack carry on from where they were.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "state/SaveKeys.h"
#include "tests/scenario/GameRun.h"
#include "tests/scenario/PlayScripts.h"
#include "tests/scenario/StageRewards.h"

namespace scenario {
namespace {

struct RestartCase {
    const char* name;
    /// Where the saved game starts; day 1 stage 1 is the empty folder.
    Progress start;
    /// Tapping from 4 s up to this time of the first run, which ends 8 s later.
    double tapUntil;
};

void PrintTo(const RestartCase& c, std::ostream* out) {
    *out << c.name;
}

class RestartScenario : public ::testing::TestWithParam<RestartCase> {};

TEST_P(RestartScenario, NothingIsLostAndNothingGoesBack) {
    const RestartCase& c = GetParam();
    Player player;
    if (c.start != Progress{1, 1}) {
        ASSERT_EQ(player.set(savekey::kDayNumber, "int", std::to_string(c.start.day)), 0);
        ASSERT_EQ(player.set(savekey::kDayLevel, "int", std::to_string(c.start.stage)), 0);
    }
    const double firstSeconds = c.tapUntil + 8.0;
    ASSERT_EQ(player.play(Session(firstSeconds, tappingScript(4.0, c.tapUntil))), 0);
    const StoreDump closed = player.dump();
    const Progress there = storedProgress(closed);
    const BigInteger coins = storedAmount(closed, savekey::kCoin);
    const BigInteger hp = storedAmount(closed, savekey::kLastFoodHP);
    EXPECT_EQ(coins, rewardsBetween(c.start, there)) << "at " << there;
    // The point of the case: the game closes with a food half beaten.
    ASSERT_GT(hp, 0) << "at " << there;
    ASSERT_LT(hp, fullHitPoints(there)) << "at " << there;

    // Two minutes later, started again and left alone: everything stands as it was left.
    long long clock = kClock + static_cast<long long>(firstSeconds) + 120;
    Session reopen(6.0);
    reopen.clock = clock;
    ASSERT_EQ(player.play(reopen), 0);
    const StoreDump reopened = player.dump();
    EXPECT_EQ(storedProgress(reopened), there);
    EXPECT_EQ(storedAmount(reopened, savekey::kCoin), coins);
    EXPECT_EQ(storedAmount(reopened, savekey::kLastFoodHP), hp)
        << "the food came back with other hit points";

    // And played on: the half-beaten food and the ones after it pay what they are worth.
    clock += 6 + 120;
    Session playOn(40.0, tappingScript(4.0, 30.0));
    playOn.clock = clock;
    ASSERT_EQ(player.play(playOn), 0);
    const StoreDump later = player.dump();
    const Progress after = storedProgress(later);
    EXPECT_GT(after, there);
    EXPECT_EQ(storedAmount(later, savekey::kCoin), coins + rewardsBetween(there, after))
        << "from " << there << " to " << after;
}

INSTANTIATE_TEST_SUITE_P(MiddleOfADay, RestartScenario,
                         ::testing::Values(RestartCase{"FromAnEmptyFolder", {1, 1}, 20.0},
                                           RestartCase{"AtAStage", {3, 5}, 5.5},
                                           RestartCase{"AtTheBoss", {3, 10}, 7.0}),
                         [](const ::testing::TestParamInfo<RestartCase>& row) {
                             return std::string(row.param.name);
                         });

}  // namespace
}  // namespace scenario

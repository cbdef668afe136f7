// SPDX-License-Identifier: MIT
// A restart in the middle of a day: the day, the stage and the hit points of the food under attack
// come back from the store as the one-second saver left them.
#include <gtest/gtest.h>

#include "../battle/RunningGame.h"

namespace {

using RestartFixture = RunningGame;

TEST_F(RestartFixture, ARestartInTheMiddleOfADayLosesNothing) {
    eng::SettingsStore::shared().setInt(savekey::kDayNumber, 7);
    eng::SettingsStore::shared().setInt(savekey::kDayLevel, 4);
    launch();
    ASSERT_TRUE(current());
    current()->Damage(current()->GetHp(), _damagetype::normal, false);
    play(0.1f);
    ASSERT_EQ(days().GetDayLevel(), 5) << "the next stage comes at once";
    ASSERT_TRUE(current());
    const BigInteger full = current()->GetMaxHp();
    current()->Damage(full / 3, _damagetype::normal, false);
    const BigInteger left = current()->GetHp();
    ASSERT_LT(left, full);
    play(1.2f);  // the one-second saver runs
    quit();

    launch();
    EXPECT_EQ(days().GetDayNumber(), 7);
    EXPECT_EQ(days().GetDayLevel(), 5);
    ASSERT_TRUE(current());
    EXPECT_EQ(current()->GetMaxHp(), full);
    EXPECT_EQ(current()->GetHp(), left);
}

}  // namespace

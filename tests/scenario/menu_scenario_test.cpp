// SPDX-License-Identifier: MIT
// A new player earns by tapping, opens the hero menu, buys the first damage level and plays on.

#include <gtest/gtest.h>

#include "state/DataManager.h"
#include "state/SaveKeys.h"
#include "tests/scenario/GameRun.h"
#include "tests/scenario/PlayScripts.h"
#include "tests/scenario/StageRewards.h"

namespace scenario {
namespace {

// Every coin of the last food reaches the counter within this long without a tap.
constexpr double kCoinsSettle = 10.0;
// On a 540 x 960 window (1778 units high): the first menu button, the hero menu's first row and
// the close button.
constexpr const char* kOpenHeroMenu = "64.0 tap 95 1617\n";
constexpr const char* kBuyDamage = "65.0 tap 170 1387\n";
constexpr const char* kCloseMenu = "66.0 tap 880 1657\n";

BigInteger firstDamagePrice() {
    const eng::Ref<DataManager> data = eng::make<DataManager>();
    data->initDaddyData();
    return data->GetDaddyLevelUpPrice(daddy_button_type::basic_damage, 1);
}

TEST(MenuScenario, ANewPlayerBuysTheFirstDamageLevelByTapsAloneAndTheSameScriptPlaysTheSame) {
    const std::string script = tappingScript(4.0, 64.0) + kOpenHeroMenu + kBuyDamage + kCloseMenu +
                               tappingScript(67.0, 90.0);
    const Session run(90.0 + kCoinsSettle, script);
    Player first, second;
    ASSERT_EQ(first.play(run), 0);
    ASSERT_EQ(second.play(run), 0);
    const StoreDump store = first.dump();
    EXPECT_EQ(store, second.dump()) << "the same seed, clock and script played differently";

    EXPECT_EQ(storedInt(store, savekey::kDaddyLevels[0], 1), 2);
    const Progress reached = storedProgress(store);
    EXPECT_EQ(storedAmount(store, savekey::kCoin),
              rewardsBetween({1, 1}, reached) - firstDamagePrice())
        << "at " << reached;
}

}  // namespace
}  // namespace scenario

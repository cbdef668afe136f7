// SPDX-License-Identifier: MIT
// The cube shop's auto-attack boost bought the way a player buys it: a tap on the menu bar's cube
// shop button, a tap on the boost's row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/SaveKeys.h"
#include "tests/scenario/GameRun.h"
#include "tests/scenario/StoredBuffs.h"

namespace scenario {
namespace {

// On a 540 x 960 window (1778 units high): the cube shop button of the menu bar, then the second
// row of its list, the auto-attack boost.
constexpr const char* kBuyAutoAttack = "5.0 tap 581 1617\n6.0 tap 170 1148\n";

struct BuyCase {
    int cubes;
    int cubesLeft;
    bool bought;
};

TEST(CubeShopScenario, TheAutoAttackBoostBoughtByTapsRunsFiveMinutesForTenCubes) {
    // With 9 cubes the row is not affordable, so the same taps buy nothing.
    for (const BuyCase c : {BuyCase{40, 30, true}, BuyCase{9, 9, false}}) {
        Player player;
        ASSERT_EQ(player.set(savekey::kDayNumber, "int", "6"), 0);
        ASSERT_EQ(player.set(savekey::kCube, "text", std::to_string(c.cubes)), 0);
        ASSERT_EQ(player.play(Session(8.0, kBuyAutoAttack)), 0);
        const StoreDump store = player.dump();
        EXPECT_EQ(storedAmount(store, savekey::kCube), c.cubesLeft) << c.cubes << " cubes";

        std::vector<buffdata> boosts;
        for (const buffdata& b : storedBuffs(store))
            if (b.type == static_cast<std::int32_t>(bufftype::cube_autoattack)) boosts.push_back(b);
        ASSERT_EQ(boosts.size(), c.bought ? 1u : 0u) << c.cubes << " cubes";
        if (!c.bought) continue;
        // Bought at 6 s with nothing left of an earlier one; stored at once and every 5 s since.
        EXPECT_LE(boosts[0].remaining, 300.f);
        EXPECT_GE(boosts[0].remaining, 300.f - 2.f - 0.1f);
    }
}

}  // namespace
}  // namespace scenario

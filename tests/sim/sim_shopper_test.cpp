// SPDX-License-Identifier: MIT
// The simulated player's purchases on small prepared stores: the better of two affordable rows,
// exact payment through the game's own rows, and nothing bought that the wallet cannot pay for.
#include <gtest/gtest.h>

#include <array>

#include "core/BigInteger.h"
#include "rewards/GoldBoxManager.h"
#include "sim/SimBot.h"
#include "sim/SimShopper.h"
#include "state/DataManager.h"
#include "state/UpgradeTypes.h"
#include "tests/sim/PreparedStore.h"

namespace {

using Row = daddy_button_type;
constexpr Row kHeroRows[] = {Row::basic_damage, Row::cri_chance, Row::cri_damage, Row::dash_damage};

DataManager& data() {
    return *DataManager::getInstance();
}
GoldBoxManager& boxes() {
    return *GoldBoxManager::getInstance();
}

/// Every level the shopper can buy, read from the running game.
struct Holdings {
    std::array<int, std::size(kHeroRows)> hero{};
    std::array<int, GoldBoxManager::kBoxCount> boxes{};
    std::array<int, kFriendCount> friends{};
    BigInteger coins;
    BigInteger cubes;

    static Holdings now() {
        Holdings h;
        for (std::size_t i = 0; i < h.hero.size(); ++i)
            h.hero[i] = data().GetDaddyLevel(kHeroRows[i]);
        for (int b = 0; b < GoldBoxManager::kBoxCount; ++b)
            h.boxes[b] = ::boxes().GetGoldBoxLevel(b);
        for (int f = 0; f < kFriendCount; ++f) h.friends[f] = data().GetFriendLevel(f);
        h.coins = data().GetCoin();
        h.cubes = data().GetCube();
        return h;
    }
    int sword() const { return hero[0]; }
};

/// What the levels gained from `from` to `to` cost at the game's own prices, in coins and cubes.
struct Paid {
    BigInteger coins = 0;
    BigInteger cubes = 0;
};
Paid paidBetween(const Holdings& from, const Holdings& to) {
    Paid paid;
    for (std::size_t i = 0; i < from.hero.size(); ++i) {
        const Row row = kHeroRows[i];
        BigInteger& wallet =
            data().GetDaddyPayType(row) == paytype::pay_cube ? paid.cubes : paid.coins;
        for (int level = from.hero[i]; level < to.hero[i]; ++level)
            wallet += data().GetDaddyLevelUpPrice(row, level);
    }
    for (int b = 0; b < GoldBoxManager::kBoxCount; ++b)
        for (int level = from.boxes[b]; level < to.boxes[b]; ++level)
            paid.coins += boxes().GetGoldBoxPrice(b, level);
    for (int f = 0; f < kFriendCount; ++f)
        for (int level = from.friends[f]; level < to.friends[f]; ++level)
            paid.cubes += data().GetFriendLevelupPrice(static_cast<friendtype>(f), level);
    return paid;
}

class SimShopperTest : public PreparedStoreTest {
  protected:
    /// One spend on the opened game: what was held before and after, and the wallet checked
    /// against the prices of what was bought, in the game and in its store.
    std::pair<Holdings, Holdings> spendOnce(SimShopper& shopper) {
        const Holdings before = Holdings::now();
        shopper.spend();
        const Holdings after = Holdings::now();
        const Paid paid = paidBetween(before, after);
        EXPECT_EQ(after.coins, before.coins - paid.coins) << "coins paid for exactly what came";
        EXPECT_EQ(after.cubes, before.cubes - paid.cubes) << "cubes paid for exactly what came";
        EXPECT_FALSE(after.coins.isNegative());
        EXPECT_FALSE(after.cubes.isNegative());
        EXPECT_EQ(storedText(savekey::kCoin), after.coins.toString());
        EXPECT_EQ(storedText(savekey::kCube), after.cubes.toString());
        return {before, after};
    }
};

TEST_F(SimShopperTest, OfTwoAffordableRowsTheBetterOneIsBought) {
    // A day-1 food pays 2 coins for its 5 hit points, and six taps a second with their criticals
    // do about 12 damage a second per point of sword damage: some 5 coins a second.
    struct Case {
        const char* name;
        const char* coins;
        int sword;
        int boxZero;
        bool boxWins;
    } const cases[] = {
        // The sword's level 14 costs 300 coins for 3 more damage (about 15 coins a second); the
        // first gold box costs 10 coins for 5 coins a second, ten times as much a coin.
        {"a new gold box beats a dear sword level", "300", 13, 0, true},
        // The sword's level 2 costs 5 coins for 1 more damage (about 5 coins a second); box 0's
        // level 41 costs 930 coins for 5 coins a second, some 180 times less a coin.
        {"a cheap sword level beats a dear gold box level", "930", 1, 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreparedStore store;
        store.coins = c.coins;
        store.heroLevels = {c.sword};
        store.boxLevels = {c.boxZero};
        prepare(store);
        open();
        const Holdings start = Holdings::now();
        ASSERT_LE(data().GetDaddyLevelUpPrice(Row::basic_damage, start.sword()), start.coins);
        ASSERT_LE(boxes().GetGoldBoxPrice(0, start.boxes[0]), start.coins);
        ASSERT_GT(data().GetDaddyLevelUpPrice(Row::basic_damage, start.sword()) +
                      boxes().GetGoldBoxPrice(0, start.boxes[0]),
                  start.coins)
            << "the wallet holds either, not both";

        SimShopper shopper(SimBot::kTapsPerSecond);
        const auto [before, after] = spendOnce(shopper);
        if (c.boxWins) {
            EXPECT_GT(after.boxes[0], before.boxes[0]);
            EXPECT_EQ(after.sword(), before.sword());
        } else {
            EXPECT_GT(after.sword(), before.sword());
            EXPECT_EQ(after.boxes[0], before.boxes[0]);
        }
        session_.reset();
    }
}

TEST_F(SimShopperTest, NothingIsBoughtThatTheWalletCannotPayFor) {
    // A new player's cheapest coin row is the sword at 5 coins (box 0 costs 10), the cheapest
    // cube rows the critical and dash damage at 5 cubes (the friends 20, the coin bag 15).
    struct Case {
        const char* name;
        const char* coins;
        const char* cubes;
        bool buys;
    } const cases[] = {
        {"one coin short", "4", "0", false},
        {"the coins to the last one", "5", "0", true},
        {"one cube short", "0", "4", false},
        {"the cubes to the last one", "0", "5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreparedStore store;
        store.coins = c.coins;
        store.cubes = c.cubes;
        prepare(store);
        open();
        SimShopper shopper(SimBot::kTapsPerSecond);
        EXPECT_EQ(shopper.affordableOffers().empty(), !c.buys);
        const auto [before, after] = spendOnce(shopper);
        const Paid paid = paidBetween(before, after);
        EXPECT_EQ(paid.coins + paid.cubes > 0, c.buys);
        if (c.buys) {
            EXPECT_TRUE(after.coins.isZero() && after.cubes.isZero()) << "all spent";
        }
        session_.reset();
    }
}

TEST_F(SimShopperTest, ABetterRowOneCoinOutOfReachLeavesTheNextBestToBeBought) {
    // Without taps only gold boxes are on offer. The better row costs one coin more than the
    // wallet holds: the shopper must pass it over, not keep tapping a row the game refuses.
    struct Case {
        const char* name;
        std::vector<int> levels;
        int out;   // the better box, one coin out of reach
        int next;  // the next best, affordable
    } const cases[] = {
        // Box 1's first level: 1000 coins for 110 a second; box 0's 31st: 299 coins for 5.
        {"small amounts", {30}, 1, 0},
        // Boxes 0 to 7 at the last level. Box 9's 12th level costs 288657386275500000 coins for
        // 1.3e14 a second, box 8's 21st 1.6e16 for 3.2e12: twice as much a coin. That price and
        // one coin less are the same number once cut to a double's 53 bits.
        {"amounts past a double's precision",
         {500, 500, 500, 500, 500, 500, 500, 500, 20, 11},
         9,
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A price depends only on the box and its level, so it is known before the game starts.
        const BigInteger price =
            eng::make<GoldBoxManager>()->GetGoldBoxPrice(c.out, allBoxLevels(c.levels)[c.out]);
        PreparedStore store;
        store.coins = (price - 1).toString();
        store.boxLevels = c.levels;
        prepare(store);
        open();
        ASSERT_EQ(data().GetCoin() + 1,
                  boxes().GetGoldBoxPrice(c.out, boxes().GetGoldBoxLevel(c.out)));
        SimShopper shopper(0.0);
        for (const SimShopper::Offer& offer : shopper.affordableOffers())
            EXPECT_NE(offer.name, "gold box " + std::to_string(c.out)) << "offered unaffordable";
        const auto [before, after] = spendOnce(shopper);
        EXPECT_EQ(after.boxes[c.out], before.boxes[c.out]);
        EXPECT_GT(after.boxes[c.next], before.boxes[c.next]) << "the next best was bought";
        session_.reset();
    }
}

}  // namespace

// SPDX-License-Identifier: MIT
// The hero's upgrade rows and the friends: table values, prices, pay types, maxima, and the
// level-ups with their use events and analytics.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Analytics.h"
#include "state/GameEvents.h"
#include "state/SaveKeys.h"
#include "tests/state/RecordingAnalytics.h"
#include "tests/state/StateFixture.h"

namespace {

// Records what a level-up sends out: analytics entries land in events_ with their dispatches
// counted in dispatches_, and the price carried by each use event lands in coinUses_ or cubeUses_.
// A refused level-up leaves all four as they were, which is how the tests tell it from a paid one.
class UpgradeTablesTest : public StateFixture {
  protected:
    void SetUp() override {
        StateFixture::SetUp();
        Analytics::install(std::make_unique<RecordingAnalytics>(events_, dispatches_));
        // Heard after the scene's own handlers, which take the amount from the wallet.
        gameevent::listen<BigInteger>(
            gameevent::kCoinUse, [this](BigInteger& cost) { coinUses_.push_back(cost); }, 2);
        gameevent::listen<BigInteger>(
            gameevent::kCubeUse, [this](BigInteger& cost) { cubeUses_.push_back(cost); }, 2);
    }

    /// The data manager of a running game scene, whose handlers spend what a level-up costs.
    DataManager& startPlaying() {
        startGame();
        // What the scene's start logs is not a level-up's.
        events_.clear();
        dispatches_ = 0;
        return data();
    }
    void TearDown() override {
        // The recorder writes into this fixture's fields, so it is taken out before they are
        // destroyed.
        Analytics::install(nullptr);
        StateFixture::TearDown();
    }

    // Puts a row at a level without buying it: the level is written to the save under the row's
    // own key, and the reload makes the data manager take it from there. No price is paid and no
    // use event is sent.
    void setLevel(daddy_button_type row, int level) {
        store().setInt(savekey::kDaddyLevels[static_cast<int>(row)], level);
        data().LoadAllData();
    }

    std::vector<LoggedEvent> events_;
    int dispatches_ = 0;
    std::vector<BigInteger> coinUses_;
    std::vector<BigInteger> cubeUses_;
};

// From level 5 on both columns run in blocks of five levels. Damage is (5 + level % 5) * 3^(level
// / 5 - 1), so level 11 gives 6 * 3 = 18 and level 20 gives 5 * 27 = 135. The price is (2 + level
// % 5) * 10 * 6^(level / 5 - 1), so level 11 costs 3 * 10 * 6 = 180. The prices of levels 1 to 4
// stand outside this rule.
TEST_F(UpgradeTablesTest, BasicDamageAndItsPriceFollowTheCycleRule) {
    const DataManager& d = startData();
    struct Row {
        int level;
        const char* damage;
        const char* price;
    } const rows[] = {
        {1, "1", "5"},
        {2, "2", "8"},
        {3, "3", "10"},
        {4, "4", "14"},
        {5, "5", "20"},
        {6, "6", "30"},
        {7, "7", "40"},
        {8, "8", "50"},
        {9, "9", "60"},
        {10, "15", "120"},
        {11, "18", "180"},
        {12, "21", "240"},
        {13, "24", "300"},
        {14, "27", "360"},
        {15, "45", "720"},
        {16, "54", "1080"},
        {17, "63", "1440"},
        {18, "72", "1800"},
        {19, "81", "2160"},
        {20, "135", "4320"},
        {21, "162", "6480"},
        {25, "405", "25920"},
        {30, "1215", "155520"},
        {50, "98415", "201553920"},
        {100, "5811307335", "12187194800209920"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(d.getDaddyDmgByLevel(r.level), BigInteger(r.damage)) << "level " << r.level;
        EXPECT_EQ(d.GetDaddyLevelUpPrice(daddy_button_type::basic_damage, r.level),
                  BigInteger(r.price))
            << "level " << r.level;
    }
    // At the last level the same rule gives 5 * 3^99 and 20 * 6^99; checking the digit counts
    // catches a value cut to a machine integer without spelling the numbers out.
    EXPECT_EQ(d.getDaddyDmgByLevel(500).digitCount(), 48u);
    EXPECT_EQ(d.GetDaddyLevelUpPrice(daddy_button_type::basic_damage, 500).digitCount(), 79u);
    // Outside the table there is no damage and no price, never a read past its end.
    for (int level : {0, -1, 501, 2000000000}) {
        EXPECT_EQ(d.getDaddyDmgByLevel(level), 0) << level;
        EXPECT_EQ(d.GetDaddyLevelUpPrice(daddy_button_type::basic_damage, level), 0) << level;
    }
}

TEST_F(UpgradeTablesTest, ValuesPricesAndPayTypesOfTheOtherRows) {
    const DataManager& d = startData();
    using R = daddy_button_type;
    EXPECT_EQ(d.getDaddyValueByLevel(R::cri_chance, 7), 7);
    // Critical damage starts at 400 and grows by 50 a level: 400 + 91 * 50 = 4950.
    EXPECT_EQ(d.getDaddyValueByLevel(R::cri_damage, 92), 4950);
    EXPECT_EQ(d.getDaddyValueByLevel(R::dash_damage, 1), 100);
    EXPECT_EQ(d.getDaddyValueByLevel(R::air_damage, 79), 4000);
    EXPECT_EQ(d.getDaddyValueByLevel(R::rebirth, 40), 1) << "the rebirth value is the level";
    EXPECT_EQ(d.getDaddyValueByLevel(static_cast<R>(9), 3), 0);
    // Fresh data has the row at level 1, so the current value is that of level 1 and the next that
    // of level 2.
    EXPECT_EQ(d.GetCurrentDaddyValue(R::cri_damage), 400);
    EXPECT_EQ(d.GetNextDaddyValue(R::cri_damage), 450);

    EXPECT_EQ(d.GetDaddyLevelUpPrice(R::cri_chance, 1), 7777);
    EXPECT_EQ(d.GetDaddyLevelUpPrice(R::cri_chance, 2), 7777000);
    // Each level adds three zeros to 7777, so level 14 has 13 * 3 = 39 of them and level 15 has
    // 42. The top level 15 still has a price in the table; the level-up itself has to refuse it.
    EXPECT_EQ(d.GetDaddyLevelUpPrice(R::cri_chance, 14), BigInteger("7777" + std::string(39, '0')));
    EXPECT_EQ(d.GetDaddyLevelUpPrice(R::cri_chance, 15), BigInteger("7777" + std::string(42, '0')));
    EXPECT_EQ(d.GetDaddyLevelUpPrice(R::cri_chance, 16), 0);
    // The cube rows are priced flat; level 60 lies below the top of all three.
    for (R r : {R::cri_damage, R::dash_damage, R::air_damage})
        EXPECT_EQ(d.GetDaddyLevelUpPrice(r, 60), 5);
    EXPECT_EQ(d.GetDaddyLevelUpPrice(R::rebirth, 3), 0);

    EXPECT_EQ(d.GetDaddyPayType(R::basic_damage), paytype::pay_coin);
    EXPECT_EQ(d.GetDaddyPayType(R::cri_chance), paytype::pay_coin);
    EXPECT_EQ(d.GetDaddyPayType(R::cri_damage), paytype::pay_cube);
    EXPECT_EQ(d.GetDaddyPayType(R::dash_damage), paytype::pay_cube);
    EXPECT_EQ(d.GetDaddyPayType(R::air_damage), paytype::pay_cube);
    EXPECT_EQ(d.GetDaddyPayType(R::rebirth), paytype::pay_none);
}

TEST_F(UpgradeTablesTest, EachRowStopsAtItsMaximum) {
    startPlaying();
    using R = daddy_button_type;
    // For each row, the last level that can still rise and the one where it stops.
    struct Max {
        R row;
        int below, top;
    } const maxima[] = {{R::basic_damage, 499, 500},
                        {R::cri_chance, 14, 15},
                        {R::cri_damage, 92, 93},
                        {R::dash_damage, 78, 79},
                        {R::air_damage, 78, 79}};
    for (const Max& m : maxima) {
        setLevel(m.row, m.below);
        EXPECT_FALSE(data().IsDaddyLevelMax(m.row)) << static_cast<int>(m.row);
        setLevel(m.row, m.top);
        EXPECT_TRUE(data().IsDaddyLevelMax(m.row)) << static_cast<int>(m.row);
        // A coin more than any price: 10^90 against the 79 digits of basic damage at level 500.
        // With 1000 cubes against a price of 5 as well, only the maximum can be what stops the
        // level-up.
        data().AddCoin(BigInteger("1" + std::string(90, '0')));
        data().AddCube(1000);
        data().DaddyLevelUp(m.row);
        EXPECT_EQ(data().GetDaddyLevel(m.row), m.top) << "a row at its top does not move";
    }
    // Rebirth has no top, so even level 1000 does not count as its maximum.
    setLevel(R::rebirth, 1000);
    EXPECT_FALSE(data().IsDaddyLevelMax(R::rebirth));
    // Checked once after all rows: a use event from any refused level-up would still be in these
    // lists.
    EXPECT_TRUE(coinUses_.empty());
    EXPECT_TRUE(cubeUses_.empty());
}

TEST_F(UpgradeTablesTest, ACoinLevelUpWithExactlyTheCoinsEndsAtZero) {
    DataManager& d = startPlaying();
    setLevel(daddy_button_type::basic_damage, 9);
    // The price is looked up by the level the row is at, not the one it goes to: leaving level 9
    // costs 60, so 59 is one short and the next coin makes it exact.
    d.AddCoin(59);
    d.DaddyLevelUp(daddy_button_type::basic_damage);
    EXPECT_EQ(d.GetDaddyLevel(daddy_button_type::basic_damage), 9) << "60 coins needed";
    d.AddCoin(1);
    d.DaddyLevelUp(daddy_button_type::basic_damage);
    EXPECT_EQ(d.GetDaddyLevel(daddy_button_type::basic_damage), 10);
    EXPECT_EQ(d.GetCurrentDaddyValue(daddy_button_type::basic_damage), 15);
    EXPECT_EQ(d.GetCoin(), 0);
    // One entry for two attempts shows that the refused one sent no use event.
    ASSERT_EQ(coinUses_.size(), 1u);
    EXPECT_EQ(coinUses_[0], 60);
    EXPECT_EQ(d.GetDaddyLevelUpPrice(daddy_button_type::basic_damage, 10), 120);
    EXPECT_TRUE(events_.empty()) << "coin rows log no analytics";
    // The level is read back from the save after a kill, so it must have been stored by the
    // level-up itself.
    EXPECT_EQ(restartAfterKill().GetDaddyLevel(daddy_button_type::basic_damage), 10);
}

TEST_F(UpgradeTablesTest, AKillBetweenTheLevelAndItsPaymentFindsNeitherSaved) {
    startPlaying();
    data().AddCoin(100);
    data().AddCube(20);
    // Heard before the scene's handler takes the price: the store's files as a process killed
    // between the level's save and the payment's would leave them.
    std::vector<std::filesystem::path> kills;
    // Copies only regular files, because the copies are made in folders inside the same data
    // folder; the second pass would otherwise meet the first copy and its own.
    auto copyStore = [&](BigInteger&) {
        const std::filesystem::path copy = dataDir_ / ("kill-" + std::to_string(kills.size()));
        std::filesystem::create_directories(copy);
        for (const auto& entry : std::filesystem::directory_iterator(dataDir_))
            if (entry.is_regular_file())
                std::filesystem::copy_file(entry.path(), copy / entry.path().filename());
        kills.push_back(copy);
    };
    // Order 0 runs ahead of the scene's spending handler, while the fixture's own listeners use 2
    // to run after it.
    gameevent::listen<BigInteger>(gameevent::kCoinUse, copyStore, 0);
    gameevent::listen<BigInteger>(gameevent::kCubeUse, copyStore, 0);
    data().DaddyLevelUp(daddy_button_type::basic_damage);
    // Hiring the friend costs 20 cubes, exactly what was added, so this level-up goes through and
    // sends the second use event.
    data().FriendLevelUp(friendtype::bow_guy);
    ASSERT_EQ(kills.size(), 2u);
    // The first kill finds the hero's level-up not begun; the second finds it done (5 coins
    // paid) and the friend's not begun.
    const struct {
        int level;
        int coins;
    } expected[] = {{1, 100}, {2, 95}};
    for (std::size_t i = 0; i < kills.size(); ++i) {
        eng::host::setDataDir(kills[i].string());
        // The shared store is closed after the folder changes, so that startData opens it again on
        // the copied files and not on what is still in memory.
        eng::SettingsStore::closeShared();
        const DataManager& killed = startData();
        EXPECT_EQ(killed.GetDaddyLevel(daddy_button_type::basic_damage), expected[i].level) << i;
        EXPECT_EQ(killed.GetCoin(), expected[i].coins) << i;
        EXPECT_EQ(killed.GetFriendLevel(0), 0) << i;
        EXPECT_EQ(killed.GetCube(), 20) << i;
    }
}

TEST_F(UpgradeTablesTest, CubeRowsPayFiveCubesAndReportTheNewLevel) {
    DataManager& d = startPlaying();
    d.AddCube(15);
    d.DaddyLevelUp(daddy_button_type::cri_damage);
    d.DaddyLevelUp(daddy_button_type::dash_damage);
    d.DaddyLevelUp(daddy_button_type::air_damage);
    // The first three level-ups use up the 15 cubes, so this fourth one is refused and must add
    // neither a use event nor an analytics entry.
    d.DaddyLevelUp(daddy_button_type::air_damage);
    EXPECT_EQ(d.GetCube(), 0);
    EXPECT_EQ(cubeUses_.size(), 3u);
    ASSERT_EQ(events_.size(), 3u);
    EXPECT_EQ(events_[0].category, "daddy level up");
    EXPECT_EQ(events_[0].action, "level up critical");
    EXPECT_EQ(events_[0].label, "critical level = 2");
    // The value repeats the level after the rise, here from 1 to 2, not the one paid for.
    EXPECT_EQ(events_[0].value, 2);
    EXPECT_EQ(events_[1].action, "level up dash");
    EXPECT_EQ(events_[1].label, "dash level = 2");
    EXPECT_EQ(events_[2].action, "level up air");
    EXPECT_EQ(events_[2].label, "air level = 2");
}

TEST_F(UpgradeTablesTest, FriendsCostTheirTableAndStopAtFive) {
    DataManager& d = startPlaying();
    // Indexed by the friend's present level: 20 hires at level 0, 999 lifts level 4 to 5, and from
    // 5 on there is nothing to buy.
    const int prices[] = {20, 50, 100, 300, 999, 0, 0};
    for (int level = 0; level < 7; ++level)
        EXPECT_EQ(d.GetFriendLevelupPrice(friendtype::mine_guy, level), prices[level]) << level;
    EXPECT_EQ(d.GetFriendLevelupPrice(friendtype::mine_guy, -1), 0);

    // Five level-ups cost 1469 in total, and the extra 999 would pay for another at the last
    // price. The sixth attempt is therefore stopped by the maximum and not by an empty wallet.
    d.AddCube(20 + 50 + 100 + 300 + 999 + 999);
    for (int i = 0; i < 6; ++i) d.FriendLevelUp(friendtype::rich_guy);
    EXPECT_EQ(d.GetFriendLevel(static_cast<int>(friendtype::rich_guy)), 5);
    EXPECT_EQ(d.GetCube(), 999) << "at 5 the friend stays and nothing is paid";
    ASSERT_EQ(cubeUses_.size(), 5u);
    EXPECT_EQ(cubeUses_[4], 999);
    ASSERT_EQ(events_.size(), 5u);
    EXPECT_EQ(events_[4].category, "friend level up");
    EXPECT_EQ(events_[4].action, "level up rich guy");
    EXPECT_EQ(events_[4].label, "rich guy level = 5");
    EXPECT_EQ(events_[4].value, 5);
    // Each level-up is dispatched once, not gathered up for later.
    EXPECT_EQ(dispatches_, 5);

    // Leaves 999 - 980 = 19 cubes, one short of the hiring price.
    ASSERT_TRUE(d.UseCube(980));
    d.FriendLevelUp(friendtype::bow_guy);
    EXPECT_EQ(d.GetFriendLevel(0), 0) << "19 cubes do not hire for 20";
    EXPECT_EQ(d.GetCube(), 19);
    EXPECT_EQ(restartAfterKill().GetFriendLevel(static_cast<int>(friendtype::rich_guy)), 5);
}

}  // namespace

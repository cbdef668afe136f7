// SPDX-License-Identifier: MIT
// The saved game through a real store file: first start, every key across a restart and a kill,
// the four balance operations, the offline time, and damaged values mended at load.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "battle/Food.h"
#include "battle/FoodManager.h"
#include "engine/time/Clock.h"
#include "rewards/GoldBoxManager.h"
#include "state/SaveKeys.h"
#include "state/SavedBlobs.h"
#include "state/SavedRanges.h"
#include "tests/state/StateFixture.h"
#include "world/DayManager.h"

namespace {

class SavedGameTest : public StateFixture {};

// Compares both level lists by index; the hero's follow the order of daddy_button_type, so a row
// number in a failure is the enum's value.
void expectLevels(const DataManager& d, std::array<int, 6> hero, std::array<int, 5> friends) {
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(d.GetDaddyLevel(static_cast<daddy_button_type>(i)), hero[i]) << "row " << i;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(d.GetFriendLevel(i), friends[i]) << "friend " << i;
}

TEST_F(SavedGameTest, FirstStartOnAnEmptyStoreHasEveryDefault) {
    ASSERT_NE(startGame(), nullptr);
    const DataManager& d = data();
    EXPECT_EQ(d.GetCoin(), 0);
    EXPECT_EQ(d.GetCube(), 0);
    // Hero rows start at 1 and friends at 0; a friend at level 0 is a valid state, a hero row at 0
    // is not.
    expectLevels(d, {1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0});
    EXPECT_EQ(DayManager::getInstance()->GetDayNumber(), 1);
    EXPECT_EQ(DayManager::getInstance()->GetDayLevel(), 1);
    // The default is passed in, so the check also holds while the key has not been written yet.
    EXPECT_FLOAT_EQ(store().getFloat(savekey::kSnowTime, savekey::kDefaultSnowTime), 300.f);
    EXPECT_FALSE(store().getBool(savekey::kBgmMute));
    EXPECT_FALSE(store().getBool(savekey::kSfxMute));
    EXPECT_EQ(store().getBytes(savekey::kBuffInfo).size(), 0u);
    EXPECT_EQ(d.GetCurrentCoinInFormatString(), "0");
    EXPECT_EQ(d.GetCurrentCubeInString(), "0");
    EXPECT_EQ(d.GetBuffType(0), 11) << "the hero starts with no buffs";
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(SavedGameTest, EveryKeySurvivesARestartAndAKill) {
    DataManager& d = startData();
    d.AddCoin(BigInteger("123456789012345678901234567890"));
    d.AddCube(77);
    for (int i = 0; i < 6; ++i) store().setInt(savekey::kDaddyLevels[i], 2 + i);
    for (int i = 0; i < 5; ++i) store().setInt(savekey::kFriendLevels[i], i + 1);
    d.LoadAllData();
    d.SaveDaddyLevelsData();
    d.SaveFriendLevelsData();
    std::vector<std::int32_t> boxLevels(31, 0);
    std::vector<float> boxTimes(31, 0.5f);
    boxLevels[0] = 500;
    boxLevels[30] = 7;
    store().setBytes(savekey::kGoldBoxLevel, savedblob::packInts(boxLevels));
    store().setBytes(savekey::kGoldBoxRemain, savedblob::packFloats(boxTimes));
    d.LoadAllData();
    d.SaveGoldBoxData();
    d.SaveBuffData({{8, -1, 12.5f}, {0, 3, 2400.f}, {7, -1, 1.f}});
    eng::Clock::instance().useVirtualTime(1766448000.25);
    d.SaveLastPlayTimeData();
    eng::Clock::instance().useVirtualTime(1766448100.5);
    d.SaveLastCloudSaveTime();
    eng::Clock::instance().useSystemTime();
    // The keys other managers write, through the same store.
    store().setText(savekey::kLastFoodHP, "98765");
    store().setInt(savekey::kDayNumber, 150);
    store().setInt(savekey::kDayLevel, 9);
    store().setInt(savekey::kDooDoongCount, 3);
    store().setFloat(savekey::kSnowTime, 12.5f);
    store().setBool(savekey::kBgmMute, true);
    store().setBool(savekey::kSfxMute, true);
    store().setBool(savekey::kBackgroundMute, false);
    store().setBool(savekey::kBackgroundPause, true);
    store().setInt(savekey::kLanguage, 2);
    store().flush();

    for (int run = 0; run < 2; ++run) {
        DataManager& again = run == 0 ? restart() : restartAfterKill();
        SCOPED_TRACE(run == 0 ? "restart" : "kill");
        EXPECT_EQ(again.GetCoin(), BigInteger("123456789012345678901234567890"));
        EXPECT_EQ(again.GetCube(), 77);
        expectLevels(again, {2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5});
        const GoldBoxManager& boxes = *GoldBoxManager::getInstance();
        EXPECT_EQ(boxes.GetGoldBoxLevel(0), 500);
        EXPECT_EQ(boxes.GetGoldBoxLevel(30), 7);
        EXPECT_FLOAT_EQ(boxes.GetRemainingTime(30), 0.5f);
        EXPECT_EQ(store().getBytes(savekey::kBuffInfo).size(), 36u);
        EXPECT_DOUBLE_EQ(store().getDouble(savekey::kLastPlayTime), 1766448000.25);
        EXPECT_DOUBLE_EQ(store().getDouble(savekey::kCloudSaveTime), 1766448100.5);
        EXPECT_EQ(store().getText(savekey::kLastFoodHP), "98765");
        EXPECT_EQ(store().getInt(savekey::kDayNumber), 150);
        EXPECT_EQ(store().getInt(savekey::kDayLevel), 9);
        EXPECT_EQ(store().getInt(savekey::kDooDoongCount), 3);
        EXPECT_FLOAT_EQ(store().getFloat(savekey::kSnowTime), 12.5f);
        EXPECT_TRUE(store().getBool(savekey::kBgmMute));
        EXPECT_TRUE(store().getBool(savekey::kSfxMute));
        EXPECT_FALSE(store().getBool(savekey::kBackgroundMute, true));
        EXPECT_TRUE(store().getBool(savekey::kBackgroundPause));
        EXPECT_EQ(store().getInt(savekey::kLanguage), 2);
        // Each key is stored with the type the saved game gives it.
        for (const savekey::KeyInfo& key : savekey::kAllKeys) {
            const eng::SettingValue* value = store().find(key.name);
            ASSERT_NE(value, nullptr) << key.name;
            EXPECT_EQ(eng::typeOf(*value), key.type) << key.name;
        }
    }
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(SavedGameTest, UsingExactlyTheBalanceLeavesZeroAndOneMoreIsRefused) {
    DataManager& d = startData();
    d.AddCoin(500);
    d.AddCube(20);
    // A refused payment takes nothing, not even the part that the balance could cover.
    EXPECT_FALSE(d.UseCoin(501));
    EXPECT_EQ(d.GetCoin(), 500);
    EXPECT_TRUE(d.UseCoin(500));
    EXPECT_EQ(d.GetCoin(), 0);
    EXPECT_FALSE(d.UseCube(21));
    EXPECT_TRUE(d.UseCube(20));
    EXPECT_EQ(d.GetCube(), 0);
    // Each change was saved at once: a kill right now keeps the balances.
    d.AddCoin(42);
    EXPECT_EQ(restartAfterKill().GetCoin(), 42);
    EXPECT_EQ(data().GetCube(), 0);
}

TEST_F(SavedGameTest, OfflineTimeIsCappedAndNegativeWhenTheClockWentBack) {
    DataManager& d = startData();
    // Never played: the offline time is the whole epoch, capped at 40 hours.
    EXPECT_EQ(d.GetOfflineEarningTime(), 144000);
    struct Case {
        double away;
        int expected;
    } const cases[] = {{3 * 86400.0, 144000}, {100.75, 100}, {144000.0, 144000}, {-30.5, -30}};
    // Fractions are cut toward zero: 100.75 s give 100 and -30.5 s give -30. The cap holds for the
    // upper side; a negative time passes through, and the earning formula pays nothing for it.
    for (const Case& c : cases) {
        // The time is saved at a fixed moment, then the clock jumps by the case's distance, so no
        // real waiting is needed.
        eng::Clock::instance().useVirtualTime(1766448000.0);
        d.SaveLastPlayTimeData();
        eng::Clock::instance().useVirtualTime(1766448000.0 + c.away);
        EXPECT_EQ(d.GetOfflineEarningTime(), c.expected) << c.away;
    }
    // A stored time that no clock shows counts as never played, not as a crash; a time ahead
    // of the clock, however far, is a clock set back.
    eng::Clock::instance().useVirtualTime(1766448000.0);
    struct Stored {
        double time;
        // Not a number, infinity, 1e300 and a time below zero are treated like a missing one. The
        // last two rows are accepted as times ahead of the clock: twenty years fit in an int, the
        // last distance does not and holds at the smallest int instead of wrapping.
        int expected;
    } const stored[] = {{std::numeric_limits<double>::quiet_NaN(), 144000},
                        {std::numeric_limits<double>::infinity(), 144000},
                        {1e300, 144000},
                        {-5.0, 144000},
                        {1766448000.0 + 20 * 365 * 86400.0, -20 * 365 * 86400},
                        {253402300799.0, std::numeric_limits<int>::min()}};
    for (const Stored& c : stored) {
        // No reload follows, since the offline time is worked out from the stored value at each
        // call.
        store().setDouble(savekey::kLastPlayTime, c.time);
        EXPECT_EQ(d.GetOfflineEarningTime(), c.expected) << c.time;
    }
    eng::Clock::instance().useSystemTime();
}

TEST_F(SavedGameTest, TheFoodOnScreenKeepsItsHitPointsAndNoFoodWritesNothing) {
    // The whole game is started here, not just its data, because the hit points come from a food
    // on the scene.
    ASSERT_NE(startGame(), nullptr);
    const Food* food = FoodManager::getInstance()->GetCurrentFood();
    ASSERT_NE(food, nullptr) << "the first stage's food comes with the scene";
    data().SaveLastFoodHP();
    EXPECT_EQ(store().getText(savekey::kLastFoodHP), food->GetHp().toString());
    // A data reload removes the food; the next line makes sure of it, or the rest would test
    // nothing.
    FoodManager::getInstance()->OnDataReload();
    ASSERT_EQ(FoodManager::getInstance()->GetCurrentFood(), nullptr);
    // A marker value: if saving without a food wrote anything, 31 would be gone.
    store().setText(savekey::kLastFoodHP, "31");
    data().SaveLastFoodHP();
    EXPECT_EQ(store().getText(savekey::kLastFoodHP), "31");
}

// --- Damaged saves ---------------------------------------------------------------------------

struct Damage {
    // Shown in the trace of a failure, since the cases share one loop.
    const char* name;
    const char* key;  ///< the key the log line must name
    // Runs on an empty store, so whatever it doesn't write loads as its default. Write just the
    // damage and the keys it depends on.
    std::function<void(eng::SettingsStore&)> write;
    // Runs after the start. Where the mended value is written back, the check reads the store or
    // the box manager and leaves the argument unused.
    std::function<void(const DataManager&)> check;
};

// Reads the levels from the running manager, so the cases compare what the game plays with and not
// what the blob holds.
std::vector<std::int32_t> boxLevelsOf() {
    std::vector<std::int32_t> out;
    for (int i = 0; i < 31; ++i) out.push_back(GoldBoxManager::getInstance()->GetGoldBoxLevel(i));
    return out;
}

TEST_F(SavedGameTest, DamagedValuesLoadAsTheNearestValidOneWithALogLine) {
    // The rule behind the cases: a number outside its range moves to the nearer end, and one that
    // is no number at all, or no readable text, takes the default. Each case logs one line that
    // names its key.
    const Damage cases[] = {
        {"coin text not decimal", savekey::kCoin,
         [](eng::SettingsStore& s) { s.setText(savekey::kCoin, "12e5 coins"); },
         [](const DataManager& d) { EXPECT_EQ(d.GetCoin(), 0); }},
        {"negative cubes", savekey::kCube,
         [](eng::SettingsStore& s) { s.setText(savekey::kCube, "-40"); },
         [](const DataManager& d) { EXPECT_EQ(d.GetCube(), 0); }},
        {"hero level of two billion", savekey::kDaddyLevels[0],
         [](eng::SettingsStore& s) { s.setInt(savekey::kDaddyLevels[0], 2000000000); },
         [](const DataManager& d) {
             EXPECT_EQ(d.GetDaddyLevel(daddy_button_type::basic_damage), 500);
             EXPECT_TRUE(d.IsDaddyLevelMax(daddy_button_type::basic_damage));
             // The value is worked out at the mended level 500. At two billion the number would
             // grow far beyond these 48 digits.
             EXPECT_EQ(d.GetCurrentDaddyValue(daddy_button_type::basic_damage).digitCount(), 48u);
         }},
        {"hero level of -3", savekey::kDaddyLevels[2],
         [](eng::SettingsStore& s) { s.setInt(savekey::kDaddyLevels[2], -3); },
         [](const DataManager& d) {
             // The lowest hero level is 1, so -3 goes there and not to 0.
             EXPECT_EQ(d.GetDaddyLevel(daddy_button_type::cri_damage), 1);
         }},
        {"critical chance past its top", savekey::kDaddyLevels[1],
         [](eng::SettingsStore& s) { s.setInt(savekey::kDaddyLevels[1], 99); },
         [](const DataManager& d) {
             // Each hero row has its own top: 15 for the critical chance against 500 for the basic
             // damage.
             EXPECT_EQ(d.GetDaddyLevel(daddy_button_type::cri_chance), 15);
         }},
        {"rebirth level of two billion", savekey::kDaddyLevels[5],
         [](eng::SettingsStore& s) { s.setInt(savekey::kDaddyLevels[5], 2000000000); },
         [](const DataManager& d) {
             EXPECT_EQ(d.GetDaddyLevel(daddy_button_type::rebirth), 1000000);
             // 300 × (1000000 - 1) = 299999700 still fits in 32 bits; with two billion levels the
             // product would not.
             EXPECT_EQ(d.GetBuffEffectValue({7, -1, 1.f}, buffeffect::damage_percent), 299999700);
         }},
        {"friend level of -2", savekey::kFriendLevels[1],
         [](eng::SettingsStore& s) { s.setInt(savekey::kFriendLevels[1], -2); },
         [](const DataManager& d) { EXPECT_EQ(d.GetFriendLevel(1), 0); }},
        {"friend level of 9", savekey::kFriendLevels[4],
         [](eng::SettingsStore& s) { s.setInt(savekey::kFriendLevels[4], 9); },
         [](const DataManager& d) { EXPECT_EQ(d.GetFriendLevel(4), 5); }},
        {"gold boxes: 7 entries", savekey::kGoldBoxLevel,
         [](eng::SettingsStore& s) {
             // A list that is too short is used as far as it goes. The other 24 boxes keep level 0
             // and their full period, which is 300 s for the last one.
             s.setBytes(savekey::kGoldBoxLevel, savedblob::packInts(std::vector<int>(7, 4)));
             s.setBytes(savekey::kGoldBoxRemain, savedblob::packFloats(std::vector<float>(7, 2.f)));
         },
         [](const DataManager&) {
             std::vector<std::int32_t> expected(31, 0);
             std::fill_n(expected.begin(), 7, 4);
             EXPECT_EQ(boxLevelsOf(), expected);
             EXPECT_FLOAT_EQ(GoldBoxManager::getInstance()->GetRemainingTime(30), 300.f);
         }},
        {"gold boxes: 500 entries", savekey::kGoldBoxLevel,
         [](eng::SettingsStore& s) {
             // Of a list that is too long, the first 31 entries count and the rest is dropped.
             s.setBytes(savekey::kGoldBoxLevel, savedblob::packInts(std::vector<int>(500, 2)));
             s.setBytes(savekey::kGoldBoxRemain,
                        savedblob::packFloats(std::vector<float>(500, 0.5f)));
         },
         [](const DataManager&) { EXPECT_EQ(boxLevelsOf(), std::vector<std::int32_t>(31, 2)); }},
        {"gold box level above 500", savekey::kGoldBoxLevel,
         [](eng::SettingsStore& s) {
             std::vector<int> levels(31, 1);
             // One level just above the top and one below zero in the same blob. They are mended
             // separately, to 500 and to 0, yet the log gets a single line for the key.
             levels[3] = 501;
             levels[4] = -8;
             s.setBytes(savekey::kGoldBoxLevel, savedblob::packInts(levels));
             s.setBytes(savekey::kGoldBoxRemain,
                        savedblob::packFloats(std::vector<float>(31, 0.5f)));
         },
         [](const DataManager&) {
             EXPECT_EQ(GoldBoxManager::getInstance()->GetGoldBoxLevel(3), 500);
             EXPECT_EQ(GoldBoxManager::getInstance()->GetGoldBoxLevel(4), 0);
         }},
        {"gold box time that is no number", savekey::kGoldBoxRemain,
         [](eng::SettingsStore& s) {
             std::vector<float> times(31, 0.5f);
             // Both bad times become the full period of their own box, 5 s and 10 s, and not one
             // common default. The key is still named just once in the log.
             times[2] = std::numeric_limits<float>::quiet_NaN();
             times[3] = 1e30f;
             s.setBytes(savekey::kGoldBoxLevel, savedblob::packInts(std::vector<int>(31, 1)));
             s.setBytes(savekey::kGoldBoxRemain, savedblob::packFloats(times));
         },
         [](const DataManager&) {
             EXPECT_FLOAT_EQ(GoldBoxManager::getInstance()->GetRemainingTime(2), 5.f);
             EXPECT_FLOAT_EQ(GoldBoxManager::getInstance()->GetRemainingTime(3), 10.f);
         }},
        {"stage 1000 on day 1", savekey::kDayLevel,
         [](eng::SettingsStore& s) { s.setInt(savekey::kDayLevel, 1000); },
         [](const DataManager&) { EXPECT_EQ(store().getInt(savekey::kDayLevel), 10); }},
        {"stage 2147483647 on day 40", savekey::kDayLevel,
         [](eng::SettingsStore& s) {
             // On an ordinary day the top stage is 10, whatever the day's number.
             s.setInt(savekey::kDayNumber, 40);
             s.setInt(savekey::kDayLevel, std::numeric_limits<std::int32_t>::max());
         },
         [](const DataManager&) { EXPECT_EQ(store().getInt(savekey::kDayLevel), 10); }},
        {"stage 2147483647 on the last day", savekey::kDayLevel,
         [](eng::SettingsStore& s) {
             // The last day has no tenth-stage end, so its own limit, kLastDayMostStages, holds
             // instead.
             s.setInt(savekey::kDayNumber, DayManager::kLastDay);
             s.setInt(savekey::kDayLevel, std::numeric_limits<std::int32_t>::max());
         },
         [](const DataManager&) {
             EXPECT_EQ(store().getInt(savekey::kDayLevel), kLastDayMostStages);
         }},
        {"stage 0", savekey::kDayLevel,
         [](eng::SettingsStore& s) { s.setInt(savekey::kDayLevel, 0); },
         [](const DataManager&) { EXPECT_EQ(store().getInt(savekey::kDayLevel), 1); }},
        {"day 5000 at stage 14", savekey::kDayNumber,
         [](eng::SettingsStore& s) {
             // The order of mending matters: the day is brought to the last day first and the
             // stage judged by that day. Judged as a stage of an ordinary day, 14 would be cut to
             // 10.
             s.setInt(savekey::kDayNumber, 5000);
             s.setInt(savekey::kDayLevel, 14);  // a valid stage of the last day it becomes
         },
         [](const DataManager&) {
             EXPECT_EQ(store().getInt(savekey::kDayNumber), DayManager::kLastDay);
             EXPECT_EQ(store().getInt(savekey::kDayLevel), 14);
         }},
        {"day -7", savekey::kDayNumber,
         [](eng::SettingsStore& s) { s.setInt(savekey::kDayNumber, -7); },
         [](const DataManager&) { EXPECT_EQ(store().getInt(savekey::kDayNumber), 1); }},
        {"snow time of infinity", savekey::kSnowTime,
         [](eng::SettingsStore& s) {
             s.setFloat(savekey::kSnowTime, std::numeric_limits<float>::infinity());
         },
         [](const DataManager&) { EXPECT_EQ(store().getFloat(savekey::kSnowTime), 300.f); }},
        {"snow time of 1e30", savekey::kSnowTime,
         [](eng::SettingsStore& s) { s.setFloat(savekey::kSnowTime, 1e30f); },
         [](const DataManager&) { EXPECT_EQ(store().getFloat(savekey::kSnowTime), 300.f); }},
        {"snow time that is no number", savekey::kSnowTime,
         [](eng::SettingsStore& s) {
             s.setFloat(savekey::kSnowTime, std::numeric_limits<float>::quiet_NaN());
         },
         [](const DataManager&) {
             // The default is given here, so the check holds whether 300 was written back or the
             // key is absent.
             EXPECT_EQ(store().getFloat(savekey::kSnowTime, savekey::kDefaultSnowTime), 300.f);
         }},
        {"snow time of -5", savekey::kSnowTime,
         [](eng::SettingsStore& s) { s.setFloat(savekey::kSnowTime, -5.f); },
         [](const DataManager&) { EXPECT_EQ(store().getFloat(savekey::kSnowTime), 0.f); }},
        {"dog count of 99", savekey::kDooDoongCount,
         [](eng::SettingsStore& s) { s.setInt(savekey::kDooDoongCount, 99); },
         [](const DataManager&) {
             EXPECT_EQ(store().getInt(savekey::kDooDoongCount), DayManager::kMaxDooDoongPerDay);
         }},
        {"last play time of 1e300", savekey::kLastPlayTime,
         [](eng::SettingsStore& s) { s.setDouble(savekey::kLastPlayTime, 1e300); },
         [](const DataManager&) {
             // With 5.0 as the fallback, a missing key would read as 5, so this proves that 0 was
             // really written.
             EXPECT_EQ(store().getDouble(savekey::kLastPlayTime, 5.0), 0.0);
         }},
        {"cloud save time of -1", savekey::kCloudSaveTime,
         [](eng::SettingsStore& s) { s.setDouble(savekey::kCloudSaveTime, -1.0); },
         [](const DataManager&) {
             EXPECT_EQ(store().getDouble(savekey::kCloudSaveTime, 5.0), 0.0);
         }},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        // The shared store must be closed before its folder is deleted; the next call to store()
        // then opens a new, empty one.
        eng::SettingsStore::closeShared();
        std::filesystem::remove_all(dataDir_);
        // Lines from the case before would be counted in this one.
        warnings_.clear();
        c.write(store());
        store().flush();
        const DataManager& d = restart();
        c.check(d);
        // Exactly one: none would hide the damage, and more would mean that the same value is
        // mended twice.
        EXPECT_EQ(warningsMentioning(c.key), 1);
    }
}

// The stage of the last day keeps counting past 10: a valid one is no damage.
TEST_F(SavedGameTest, AStagePastTenOnTheLastDayIsKept) {
    store().setInt(savekey::kDayNumber, DayManager::kLastDay);
    store().setInt(savekey::kDayLevel, 57);
    store().flush();
    restart();
    EXPECT_EQ(store().getInt(savekey::kDayLevel), 57);
    EXPECT_TRUE(warnings_.empty());
}

// Before, a stage of 1000 on day 1 played as "DAY 1 (1000/10)" with a food of a billion hit
// points, and 2147483647 overflowed the food's size sum.
TEST_F(SavedGameTest, AStageFarPastTheDayPlaysAsItsBoss) {
    store().setInt(savekey::kDayLevel, std::numeric_limits<std::int32_t>::max());
    store().flush();
    // Closing the store makes the game read the damaged stage from the file, as a real start does.
    eng::SettingsStore::closeShared();
    ASSERT_NE(startGame(), nullptr);
    EXPECT_EQ(DayManager::getInstance()->GetDayLevel(), 10);
    EXPECT_EQ(DayManager::getInstance()->GetDayNumber(), 1);
    // The food must be that of stage 10. The table's day 1 has base 5 and factor 1.05, so k =
    // 16288 and 5 × 16288 × 5 / 10000 = 40.
    EXPECT_EQ(data().GetFoodHP(1, 10), FoodManager::getInstance()->GetCurrentFood()->GetMaxHp());
}

TEST_F(SavedGameTest, AZeroGoldBoxTimeIsTheFullPeriodAndAnEmptyBlobKeepsTheFreshBoxes) {
    std::vector<float> times(31, 0.5f);
    // Zero and below count as a period not yet begun: box 1 gets its 3 s and box 2 its 5 s. Unlike
    // a time that is no number, this logs nothing.
    times[1] = 0.f;
    times[2] = -4.f;
    store().setBytes(savekey::kGoldBoxLevel, savedblob::packInts(std::vector<int>(31, 1)));
    // Trailing bytes that make no whole value are ignored.
    std::vector<std::uint8_t> blob = savedblob::packFloats(times);
    // One byte more than 31 floats take; too little for another float, so 31 times are still read.
    blob.push_back(0xff);
    store().setBytes(savekey::kGoldBoxRemain, blob);
    startData();
    const GoldBoxManager& boxes = *GoldBoxManager::getInstance();
    EXPECT_FLOAT_EQ(boxes.GetRemainingTime(1), 3.f);
    EXPECT_FLOAT_EQ(boxes.GetRemainingTime(2), 5.f);
    EXPECT_FLOAT_EQ(boxes.GetRemainingTime(0), 0.5f);
    EXPECT_TRUE(warnings_.empty());

    store().setBytes(savekey::kGoldBoxLevel, savedblob::packInts(std::vector<int>(31, 9)));
    // Levels and times are taken as a pair. With the times empty, the new levels of 9 are left out
    // too and box 0 stays at 1.
    store().setBytes(savekey::kGoldBoxRemain, {});
    data().LoadAllData();
    EXPECT_EQ(boxes.GetGoldBoxLevel(0), 1) << "the earlier state stays";
}

}  // namespace

// SPDX-License-Identifier: MIT
// The gold boxes: which rows the menu lists, what a box costs and pays, the income figure, the
// cycles with and without the speed buff, the straight credits, the periodic save and the texts.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "GoldBoxFixture.h"
#include "battle/Daddy.h"
#include "core/BigNum.h"
#include "core/TimeText.h"
#include "engine/base/Log.h"
#include "engine/store/SettingsStore.h"
#include "state/SaveKeys.h"
#include "state/SavedBlobs.h"

namespace {

TEST_F(GoldBoxFixture, TheMenuListsTwoBoxesPastTheHighestOwned) {
    struct Case {
        int owned;  // the one box owned, or -1
        // The highest owned index, -1 for none, and the rows listed: latest + 3, but at most the
        // 31 boxes there are. So 27 gives 30, while 28 and 30 both give 31.
        int latest, listed;
    };
    for (const Case c : {Case{-1, -1, 2}, Case{0, 0, 3}, Case{5, 5, 8}, Case{27, 27, 30},
                         Case{28, 28, 31}, Case{30, 30, 31}}) {
        // Clears the box owned in the round before; the case that owns none loads nothing and
        // relies on this reset.
        boxes().InitData(true);
        if (c.owned >= 0) {
            std::vector<int> levels(GoldBoxManager::kBoxCount, 0);
            // The boxes below stay at 0, so the list must follow the highest index owned and not
            // the number of boxes owned.
            levels[c.owned] = 1;
            std::vector<float> times(GoldBoxManager::kBoxCount, 1.f);
            boxes().LoadSavedData(levels, times);
        }
        EXPECT_EQ(boxes().GetLatestBoxIndex(), c.latest) << "box " << c.owned;
        EXPECT_EQ(boxes().GetCurrentItemCount(), c.listed) << "box " << c.owned;
    }
}

TEST_F(GoldBoxFixture, PricesGrowTwelvePercentALevelExactly) {
    struct Case {
        int box, level;
        const char* price;
    };
    for (const Case c : {Case{0, 0, "10"}, Case{0, 1, "11"}, Case{0, 2, "12"}, Case{0, 3, "14"},
                         Case{0, 4, "15"}, Case{1, 0, "1000"}, Case{1, 1, "1120"},
                         Case{30, 0, "820413220082078000000000000000000000000000000000000000000"}})
        EXPECT_EQ(boxes().GetGoldBoxPrice(c.box, c.level), BigInteger(c.price))
            << "box " << c.box << " level " << c.level;

    // The last factor, from exact arithmetic: no rounding crept in over 500 levels.
    const BigInteger factor500 =
        BigInteger(100) * BigInteger::pow(112, 500) / BigInteger::pow(100, 500);
    EXPECT_EQ(boxes().GetGoldBoxPrice(1, 500), BigInteger(1000) * factor500 / 100);
}

TEST_F(GoldBoxFixture, ALookUpPastTheBoxesIsLoggedAndAnswersNothing) {
    std::vector<std::string> logged;
    eng::setLogSink([&](eng::LogLevel, std::string_view, std::string_view message) {
        logged.emplace_back(message);
    });
    struct Case {
        const char* what;
        std::function<bool()> neutral;
        const char* named;
    };
    const Case cases[] = {
        {"a price past level 500", [] { return boxes().GetGoldBoxPrice(0, 501) == 0; },
         "the gold-box price factors has no entry 501 (0 to 500)"},
        {"the level of box 31", [] { return boxes().GetGoldBoxLevel(31) == 0; },
         "the gold boxes has no entry 31 (0 to 30)"},
        {"the level of box -1", [] { return boxes().GetGoldBoxLevel(-1) == 0; },
         "the gold boxes has no entry -1"},
        {"the time left of box 31", [] { return boxes().GetRemainingTime(31) == 0.f; },
         "no entry 31"},
        {"the progress of box 40", [] { return boxes().GetPercent(40) == 0.f; }, "no entry 40"},
        {"the payout of box 31", [] { return boxes().GetGoldBoxReward(31, 2) == 0; },
         "no entry 31"},
    };
    for (const Case& c : cases) {
        logged.clear();
        EXPECT_TRUE(c.neutral()) << c.what;
        const std::string first = logged.empty() ? "(nothing logged)" : logged.front();
        EXPECT_NE(first.find(c.named), std::string::npos) << c.what << ": " << first;
    }

    // Nor can a box that is not there be bought for its neutral price of nothing.
    setLevels({3});
    setBalance(BigInteger(1000000));
    for (int box : {31, -1, 1000}) {
        boxes().Buy(box);
        boxes().BuyMax(box);
    }
    eng::setLogSink({});
    EXPECT_TRUE(uses_.empty());
    EXPECT_EQ(data().GetCoin(), BigInteger(1000000));
    EXPECT_EQ(boxes().GetGoldBoxLevel(0), 3);
    for (int box = 1; box < GoldBoxManager::kBoxCount; ++box)
        EXPECT_EQ(boxes().GetGoldBoxLevel(box), 0) << box;
}

TEST_F(GoldBoxFixture, OnePayoutIsLevelTimesRewardTimesCycleAndTheIncomeGrowsByHalfOfIt) {
    EXPECT_EQ(boxes().GetGoldBoxReward(0, 0), 0);
    EXPECT_EQ(boxes().GetGoldBoxReward(0, 1), 5);
    EXPECT_EQ(boxes().GetGoldBoxReward(0, 3), 15);
    // Level 2 × 110 a second × a cycle of 3 s = 660.
    EXPECT_EQ(boxes().GetGoldBoxReward(1, 2), 660);
    EXPECT_EQ(boxes().GetGoldBoxReward(3, 1), 733700);

    // The income is not the payout divided by the cycle. The first level counts in full and each
    // further one for half, rounded down: box 0 at level 3 pays 15 each second but counts for 5 +
    // 2 + 2 = 9.
    struct Case {
        std::initializer_list<int> levels;
        int income;
    };
    // 5 + 2 × 2 + 110; 5 + 2 × 4; B / 2 of box 2 is 1265.
    for (const Case& c :
         {Case{{}, 0}, Case{{3, 1}, 119}, Case{{5}, 13}, Case{{0, 0, 2}, 2530 + 1265}}) {
        setLevels(c.levels);
        EXPECT_EQ(boxes().GetCoinGainPerSecond(), c.income);
    }
}

TEST_F(GoldBoxFixture, EachOwnedBoxPaysOnceACycleAsFlyingCoins) {
    struct Case {
        int box, level;
        // Serves as the timer the box starts with and as the full cycle it must return to after
        // paying.
        float cycle;
        int reward;
    };
    for (const Case c : {Case{0, 1, 1.f, 5}, Case{0, 3, 1.f, 15}, Case{1, 2, 3.f, 660}}) {
        std::vector<int> levels(GoldBoxManager::kBoxCount, 0);
        levels[c.box] = c.level;
        std::vector<float> times(GoldBoxManager::kBoxCount, c.cycle);
        boxes().LoadSavedData(levels, times);
        for (int cycle = 0; cycle < 2; ++cycle) {
            // Coins of earlier cycles and cases still stand on the field, because the scene does
            // not run, so the test looks for growth and not for a fixed number.
            const std::size_t before = coinsShown().size();
            int frames = 0;
            // The limit of 1000 frames is well above the 180 of the longest cycle here and ends
            // the loop if a box never pays.
            while (coinsShown().size() == before && frames < 1000) {
                boxes().Update(kFrame);
                ++frames;
            }
            // The frame that crosses zero pays; what it overshot is dropped.
            EXPECT_GE(frames, static_cast<int>(c.cycle * 60.f)) << "box " << c.box;
            // One frame of slack, because sixty float steps of 1/60 may leave a trace above zero:
            // 60 or 61 frames for box 0, 180 or 181 for box 1.
            EXPECT_LE(frames, static_cast<int>(c.cycle * 60.f) + 1) << "box " << c.box;
            ASSERT_EQ(coinsShown().size(), before + 1) << "box " << c.box << ": one coin";
            EXPECT_EQ(coinsShown().back(), c.reward);
            EXPECT_FLOAT_EQ(boxes().GetRemainingTime(c.box), c.cycle) << "the timer starts over";
            EXPECT_FLOAT_EQ(boxes().GetPercent(c.box), 1.f);
        }
    }
    EXPECT_TRUE(gains_.empty()) << "nothing is credited before the coins arrive";
}

TEST_F(GoldBoxFixture, LaterBoxesBurstIntoSeveralCoinsThatAddUpToThePayout) {
    setLevels({0, 0, 0, 1});
    // Just over one cycle of box 3, so exactly one payout is on the field.
    tick(10.1f);
    const std::vector<BigInteger> coins = coinsShown();
    EXPECT_GE(coins.size(), 3u);
    EXPECT_LE(coins.size(), 5u);
    EXPECT_EQ(sum(coins), 733700);
    // The last coin is left out because it takes what the division leaves over. Split in three,
    // 733700 makes 244566 twice and then 244568.
    for (std::size_t i = 0; i + 1 < coins.size(); ++i) EXPECT_EQ(coins[i], coins[0]);
}

TEST_F(GoldBoxFixture, OnceBoxFourIsOwnedTheFirstTwoPayStraightIn) {
    setLevels({1, 1, 1, 1, 1});
    tick(3.1f);
    // Box 0 three times, box 1 once, straight into the wallet.
    std::sort(gains_.begin(), gains_.end());
    // Compared after sorting, since the third payout of box 0 and the first of box 1 fall due at
    // about the same moment and their order is not part of the rule.
    EXPECT_EQ(gains_, (std::vector<BigInteger>{5, 5, 5, 330}));
    // 3 × 5 + 330: the wallet starts empty and agrees with the events.
    EXPECT_EQ(data().GetCoin(), 345);
    EXPECT_TRUE(coinsShown().empty());
    // Box 2 (5 s) flies as one or two coins.
    tick(2.f);
    EXPECT_GE(coinsShown().size(), 1u);
    // Boxes 0 and 1 go on paying during these two seconds, but straight into the wallet, so the
    // field holds only the 12650 of box 2.
    EXPECT_EQ(sum(coinsShown()), 2530 * 5);
}

TEST_F(GoldBoxFixture, TheSpeedBuffRunsTheTimersFaster) {
    // The time buff of hour 0 speeds the gold boxes up by 100 %.
    game_->getDaddy()->AddBuff({static_cast<std::int32_t>(bufftype::time_buff), 0, 3600.f});
    // Stops here if the buff does not give the full 100 %, since all the times below assume
    // doubled speed.
    ASSERT_EQ(data().GetTotalBuffEffectValue(buffeffect::goldbox_speed), 100);
    setLevels({1, 1, 1, 1, 1});
    // At double speed 1.55 s count as 3.1 s, the same span as in the test without the buff, so the
    // same payouts are due.
    tick(1.55f);
    std::sort(gains_.begin(), gains_.end());
    EXPECT_EQ(gains_, (std::vector<BigInteger>{5, 5, 5, 330})) << "three seconds' worth";
    // Box 2 has used 3.1 of its 5 s. The tolerance is wider than one doubled frame, about 0.033 s.
    EXPECT_NEAR(boxes().GetRemainingTime(2), 5.f - 2 * 1.55f, 0.05f);
}

TEST_F(GoldBoxFixture, TheLevelsAndTimersAreSavedEveryTenSeconds) {
    setLevels({2, 0, 0, 0, 0, 1});
    tick(5.f);
    eng::SettingsStore& store = eng::SettingsStore::shared();
    const std::vector<float> before =
        savedblob::unpackFloats(store.getBytes(savekey::kGoldBoxRemain));
    EXPECT_TRUE(before.empty()) << "nothing saved before ten seconds";
    // The two extra frames carry the clock past ten seconds even if the float steps add up to
    // slightly less.
    tick(5.f + 2 * kFrame);
    const std::vector<int> levels = savedblob::unpackInts(store.getBytes(savekey::kGoldBoxLevel));
    const std::vector<float> times =
        savedblob::unpackFloats(store.getBytes(savekey::kGoldBoxRemain));
    // All 31 boxes are saved, owned or not, so an entry's position is its box index.
    ASSERT_EQ(levels.size(), 31u);
    ASSERT_EQ(times.size(), 31u);
    EXPECT_EQ(levels[0], 2);
    EXPECT_EQ(levels[5], 1);
    // Box 5 has a cycle of 30 s and has not paid yet, so its saved timer shows the elapsed ten
    // seconds directly.
    EXPECT_NEAR(times[5], 30.f - 10.f, 0.05f);
}

TEST_F(GoldBoxFixture, BuyingTakesThePriceOnceAndNothingWithoutTheCoins) {
    // Exactly the price of the first level, the smallest balance that may buy it.
    setBalance(10);
    boxes().Buy(0);
    EXPECT_EQ(boxes().GetGoldBoxLevel(0), 1);
    EXPECT_EQ(uses_, (std::vector<BigInteger>{10}));
    EXPECT_EQ(data().GetCoin(), 0);
    // The new level is in the store with the payment.
    EXPECT_EQ(
        savedblob::unpackInts(eng::SettingsStore::shared().getBytes(savekey::kGoldBoxLevel))[0], 1);

    setBalance(10);  // level 1 costs 11
    boxes().Buy(0);
    EXPECT_EQ(boxes().GetGoldBoxLevel(0), 1);
    EXPECT_EQ(uses_.size(), 1u) << "no event without the coins";
    EXPECT_EQ(data().GetCoin(), 10);

    std::vector<int> levels(GoldBoxManager::kBoxCount, 500);
    boxes().LoadSavedData(levels, std::vector<float>(GoldBoxManager::kBoxCount, 1.f));
    setBalance(BigInteger::pow(10, 200));
    boxes().Buy(0);
    boxes().BuyMax(0);
    EXPECT_EQ(boxes().GetGoldBoxLevel(0), 500);
    // uses_ is not cleared in this test, so the single entry is still the first purchase. Neither
    // the refusals nor the setBalance calls added to it.
    EXPECT_EQ(uses_.size(), 1u) << "nothing is sold past level 500";
}

TEST_F(GoldBoxFixture, TheTextsNameTheBoxItsLevelAndItsPayouts) {
    setLevels({3});
    EXPECT_EQ(boxes().GetGoldBoxName(0), "Coin Jar");
    EXPECT_EQ(boxes().GetGoldBoxLevelText(0), "Coin Jar Lv 3");
    EXPECT_EQ(boxes().GetGoldBoxRewardText(0), "Pays 15 every 1 s (next: 20)");
    EXPECT_EQ(boxes().GetGoldBoxRewardText(1), "Pays 330 every 3 s once bought")
        << "a box not bought yet tells what its first level pays, and how often";
    EXPECT_EQ(boxes().GetGoldBoxName(30), "Star Forge");
    std::vector<int> levels(GoldBoxManager::kBoxCount, 0);
    levels[30] = 500;
    boxes().LoadSavedData(levels, std::vector<float>(GoldBoxManager::kBoxCount, 1.f));
    EXPECT_EQ(boxes().GetGoldBoxLevelText(30), "Star Forge Lv Max");
    EXPECT_EQ(boxes().GetGoldBoxRewardText(30),
              "Pays " + vuxutil::BigNum::getString(boxes().GetGoldBoxReward(30, 500)) + " every " +
                  PeriodText(goldbox::cycleTime(30)) + " (max level)");
}

}  // namespace

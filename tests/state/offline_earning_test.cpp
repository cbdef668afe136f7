// SPDX-License-Identifier: MIT
// Paying for the time away: what is owed, the coins that carry it, and the shower itself, which
// lands exactly the amount shown, coin by coin, through the ordinary coin credit.
#include <gtest/gtest.h>

#include <numeric>

#include "app/GameFlow.h"
#include "battle/CoinManager.h"
#include "core/TextManager.h"
#include "state/DataManager.h"
#include "state/OfflineEarning.h"
#include "tests/battle/daddy_coin_fixture.h"

namespace {

// The limit is strict: 300 seconds pay nothing, 301 pay 10 × 301 / 2 = 1505. An income or a time
// below zero gives 0, never a debt, and the long income shows that the product is not held in a
// machine integer.
TEST(OfflineEarning, HalfTheIncomeOfTheTimeAwayOnlyPastFiveMinutes) {
    struct Case {
        BigInteger perSecond;
        int seconds;
        BigInteger owed;
    } const cases[] = {
        {10, 300, 0},
        {10, 301, 1505},
        {7, 301, 1053},  // 2107 / 2, rounded down
        {0, 144000, 0},
        {-5, 144000, 0},
        {10, -30, 0},  // a clock set back
        {BigInteger("123456789012345678901234567890"), 144000,
         BigInteger("8888888808888888880888888888080000")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetOfflineEarningAmount(c.perSecond, c.seconds), c.owed)
            << c.perSecond << " a second for " << c.seconds << " s";
}

TEST(OfflineEarning, FifteenToTwentyCoinsAndOneMorePerHour) {
    // The first argument is the base count, the second the seconds away. Whole hours are added:
    // 3599 s add none, 7200 s turn 17 into 19.
    EXPECT_EQ(GetOfflineCoinCount(15, 301), 15);
    EXPECT_EQ(GetOfflineCoinCount(20, 3599), 20);
    EXPECT_EQ(GetOfflineCoinCount(17, 7200), 19);
    // Three days away count as the 40 hours of the cap: 55 to 60 coins.
    EXPECT_EQ(GetOfflineCoinCount(15, 144000), 55);
    EXPECT_EQ(GetOfflineCoinCount(20, 144000), 60);
}

TEST_F(BattleScene, TheOfflineTextSaysHowLongThePlayerWasAwayAndWhenTheCapWasHit) {
    EXPECT_EQ(GetOfflineAwayText(3720.0, 3720),
              "Away 1 h 2 min. Gold boxes earn at half speed while the game is closed.");
    EXPECT_EQ(GetOfflineAwayText(52 * 3600.0, 40 * 3600),
              "Away 52 h and paid for 40 h: the most a time away pays. Gold boxes earn at half "
              "speed while the game is closed.");
    EXPECT_EQ(GetOfflineAwayText(301.0, 301),
              "Away 5 min. Gold boxes earn at half speed while the game is closed.");
    TextManager::getInstance()->SetLanguage(lang_korean);
    EXPECT_EQ(GetOfflineAwayText(52 * 3600.0, 40 * 3600),
              "52 시간 동안 자리를 비웠고 최대인 40 시간만큼 받았어요. 게임이 꺼져 있는 동안 골드 "
              "박스는 절반 속도로 벌어요.");
    TextManager::getInstance()->SetLanguage(lang_english);
}

TEST_F(BattleScene, TheOfflineShowerLandsTheAmountShownCoinByCoin) {
    // The short form cuts the digits and does not round them: 1.234567 shows as 1.234, not 1.235.
    EXPECT_EQ(GetOfflineEarningText(BigInteger(1234567)),
              "While you were away your gold boxes earned 1.234B coins!");
    const BigInteger start = DataManager::getInstance()->GetCoin();
    int closes = 0;
    gameevent::listen(
        gameevent::kOfflinePopupClose, [&] { ++closes; }, 0);

    const BigInteger owed("123456789012345");
    // 144000 seconds are 40 hours, so 15 to 20 base coins become 55 to 60. With 55 coins each
    // carries 2244668891133 and the last one 30 more.
    PayOfflineEarning(owed, 144000, {500.f, 800.f});
    // The count is taken before the scene moves on, since coins leave it as they land.
    const std::size_t flying = CoinManager::getInstance()->GetActiveCount();
    EXPECT_GE(flying, 55u);
    EXPECT_LE(flying, 60u);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(DataManager::getInstance()->GetCoin(), start) << "nothing is paid before it lands";

    // Time enough for the whole shower to land; the checks below need the last coin, which carries
    // the remainder.
    seconds(8.f);
    EXPECT_EQ(CoinManager::getInstance()->GetActiveCount(), 0u);
    EXPECT_EQ(gains_.size(), flying) << "each coin through the coin-gain event";
    EXPECT_EQ(std::accumulate(gains_.begin(), gains_.end(), BigInteger(0)), owed);
    EXPECT_EQ(DataManager::getInstance()->GetCoin() - start, owed);
}

}  // namespace

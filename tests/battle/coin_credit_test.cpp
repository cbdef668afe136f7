// SPDX-License-Identifier: MIT
// The whole road of a reward: taps kill the foods, their rewards burst into coins, and every coin
// reaches the wallet, by touch or by itself, with nothing lost and nothing paid twice.
#include "daddy_coin_fixture.h"

#include <map>
#include <utility>

#include "battle/CoinManager.h"
#include "state/DataManager.h"
#include "world/DayManager.h"

namespace {

TEST_F(BattleScene, EveryRewardPaidReachesTheWalletOnce) {
    const BigInteger start = DataManager::getInstance()->GetCoin();
    // One food per stage of a day: (day, stage) names it (a freed food's address may come back).
    std::map<std::pair<int, int>, BigInteger> rewards;
    const auto stage = [] {
        return std::make_pair(DayManager::getInstance()->GetDayNumber(),
                              DayManager::getInstance()->GetDayLevel());
    };
    const auto tapAt = [](int id, eng::Vec2 at) {
        const eng::TouchPoint finger{id, at};
        eng::EventDispatcher::instance().dispatchTouches(eng::TouchPhase::Began, {&finger, 1});
        eng::EventDispatcher::instance().dispatchTouches(eng::TouchPhase::Ended, {&finger, 1});
    };
    for (int frameCount = 0; frameCount < 60 * 40; ++frameCount) {
        if (const Food* food = FoodManager::getInstance()->GetCurrentFood())
            rewards.emplace(stage(), food->GetReward());
        // Ten taps a second on the food, and now and then one where the coins drift.
        // The last second has no taps, so no food is left half-paid at the end.
        if (frameCount % 6 == 0 && frameCount < 60 * 39) {
            if (const Food* food = FoodManager::getInstance()->GetCurrentFood())
                tapAt(frameCount, food->getPosition() + eng::Vec2(0.f, 40.f));
        }
        if (frameCount % 90 == 45) tapAt(frameCount, {500.f, 550.f});
        frame();
    }
    BigInteger paid;
    for (const auto& [when, reward] : rewards)
        if (!FoodManager::getInstance()->GetCurrentFood() || when != stage()) paid += reward;
    ASSERT_GT(rewards.size(), 5u) << "the taps beat several foods";

    seconds(8.f);  // every coin in the air lands
    EXPECT_EQ(CoinManager::getInstance()->GetActiveCount(), 0u);
    BigInteger credited;
    for (const BigInteger& gain : gains_) credited += gain;
    EXPECT_EQ(credited, paid);
    EXPECT_EQ(DataManager::getInstance()->GetCoin() - start, paid);
}

}  // namespace

// SPDX-License-Identifier: MIT
// A struck food and a coin on its way to the counter light up for a moment.
#include "daddy_coin_fixture.h"

#include "battle/Coin.h"
#include "battle/CoinManager.h"

namespace {

// The light shows as additive blending, switched on in the same call that starts it and switched
// off as frames run. Each test checks one moment before the time is up and one after it; here
// these are 0.02 and 0.04 s around a limit of 0.03.
TEST_F(BattleScene, AStruckFoodLightsUpForThreeHundredths) {
    Food& food = foodAt(500.f);
    food.initFood(BigInteger(1000), BigInteger(1));
    food.Damage(BigInteger(1), _damagetype::normal, false);
    EXPECT_EQ(food.getBlendMode(), eng::BlendMode::Additive);
    frame(0.02f);
    EXPECT_EQ(food.getBlendMode(), eng::BlendMode::Additive);
    frame(0.02f);
    EXPECT_EQ(food.getBlendMode(), eng::BlendMode::Normal);
}

TEST_F(BattleScene, ACoinLightsUpForFourHundredthsAsItSetsOff) {
    CoinManager::getInstance()->Show(coin_source::coin_friend, {500.f, 400.f}, 1);
    Coin* coin = nullptr;
    for (const auto& child : game_->getChildren())
        if (auto* c = dynamic_cast<Coin*>(child.get()); c && c->isActive()) coin = c;
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->getBlendMode(), eng::BlendMode::Normal);
    coin->startFinalMove();
    EXPECT_EQ(coin->getBlendMode(), eng::BlendMode::Additive);
    // At 0.03 s the 0.04 are not yet over; the next frame brings it to 0.05.
    frame(0.03f);
    EXPECT_EQ(coin->getBlendMode(), eng::BlendMode::Additive);
    frame(0.02f);
    EXPECT_EQ(coin->getBlendMode(), eng::BlendMode::Normal);
}

}  // namespace

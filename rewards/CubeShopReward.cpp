// SPDX-License-Identifier: MIT
// Buying from the cube shop: the cubes, then, once paid, the item's effect; then the menu closes.
#include "battle/CoinManager.h"
#include "battle/Food.h"
#include "battle/FoodManager.h"
#include "core/SceneStage.h"
#include "platform/Analytics.h"
#include "rewards/CubeShopManager.h"
#include "state/BuffTypes.h"
#include "state/DataManager.h"
#include "state/GameEvents.h"
#include "state/HeroBuffs.h"

namespace {

void logBuy(const char* label) {
    Analytics::get().logEvent("cube shop", "cube item buy", label, 0);
}

}  // namespace

void CubeShopManager::RewardCubeItem(cubeshopitem item) {
    // The menu lets only an affordable row be tapped; the shop still pays out nothing it is not
    // paid for.
    if (!DataManager::getInstance()->Pay(paytype::pay_cube, BigInteger(GetCubeItemPrice(item))))
        return;
    switch (item) {
        case cubeshopitem::cubeitem_coin:
            rewardCoinBag();
            logBuy("[cube] buy coin");
            break;
        case cubeshopitem::cubeitem_autoattack:
            rewardBoost(bufftype::cube_autoattack);
            logBuy("[cube] buy auto attack");
            break;
        case cubeshopitem::cubeitem_goldboost:
            rewardBoost(bufftype::cube_goldbox);
            logBuy("[cube] buy gold boost");
            break;
        case cubeshopitem::cubeitem_doodoong:
            rewardDoodoong();
            logBuy("[cube] buy doo doong!");
            break;
    }
    Analytics::get().dispatchHits();
    if (scene_) scene_->CloseMenu();
}

void CubeShopManager::rewardCoinBag() {
    const BigInteger total = GetCoinAmountByCubeNow();
    const BigInteger each = total / kCoinBagCoins;
    // The last coin carries what the even split leaves, so the bag pays its whole amount.
    const BigInteger last = each + (total - each * kCoinBagCoins);
    const eng::Vec2 middle(visibleWidth_ * 0.5f, visibleHeight_ * 0.5f);
    CoinManager& coins = *CoinManager::getInstance();
    for (int i = 1; i <= kCoinBagCoins; ++i)
        coins.Show(coin_source::coin_cubeshop, middle, i == kCoinBagCoins ? last : each);
}

void CubeShopManager::rewardBoost(bufftype type) {
    HeroBuffs* hero = DataManager::getInstance()->GetHero();
    if (!hero) return;
    // The new buff replaces the running one, so it carries the time that one had left.
    const float left = DataManager::getInstance()->GetBuffRemainTime(type);
    hero->AddBuff({static_cast<std::int32_t>(type), -1, left + kBoostSeconds});
}

void CubeShopManager::rewardDoodoong() {
    Food* food = FoodManager::getInstance()->GetCurrentFood();
    if (food) food->Damage(food->GetHp() / 2, _damagetype::doom, false);
}

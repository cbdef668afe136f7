// SPDX-License-Identifier: MIT
// Gold box prices and purchases: one level, or as many as the balance pays for.
#include <utility>

#include "core/BigNum.h"
#include "core/LookUp.h"
#include "engine/base/Log.h"
#include "engine/store/SettingsStore.h"
#include "rewards/GoldBoxManager.h"
#include "state/DataManager.h"
#include "state/GameEvents.h"

namespace {
constexpr const char* kTag = "goldbox";
}  // namespace

BigInteger GoldBoxManager::GetGoldBoxPrice(int box, int level) const {
    return goldbox::basePrice(box) * goldbox::priceFactor(level) / 100;
}

GoldBoxManager::BuyMaxWalk GoldBoxManager::walkBuyMax(int box, int level) const {
    // One walk answers both the level and the charge, so buy-max can never charge for a level
    // it does not grant, nor pass the last level.
    const BigInteger& balance = DataManager::getInstance()->GetCoin();
    BuyMaxWalk walk{level, 0};
    while (walk.level < kMaxLevel) {
        BigInteger next = walk.cost + GetGoldBoxPrice(box, walk.level);
        if (balance < next) break;
        walk.cost = std::move(next);
        ++walk.level;
    }
    return walk;
}

int GoldBoxManager::GetMaxPossibleLevel(int box, int level) const {
    return walkBuyMax(box, level).level;
}

BigInteger GoldBoxManager::GetGoldBoxMaxPrice(int box, int level) const {
    if (level >= kMaxLevel) return 0;
    BuyMaxWalk walk = walkBuyMax(box, level);
    // Not even one level affordable: the price shown is that of the next level.
    if (walk.level == level) return GetGoldBoxPrice(box, level);
    return std::move(walk.cost);
}

void GoldBoxManager::Buy(int box) {
    // No box, no sale: its neutral price of 0 must not buy a level of nothing.
    if (!isEntryOf("the gold boxes", box, kBoxCount)) return;
    const int level = GetGoldBoxLevel(box);
    if (level >= kMaxLevel) return;
    purchase(box, level + 1, GetGoldBoxPrice(box, level));
}

void GoldBoxManager::BuyMax(int box) {
    if (!isEntryOf("the gold boxes", box, kBoxCount)) return;
    const int level = GetGoldBoxLevel(box);
    if (level >= kMaxLevel) {
        eng::logDebug(kTag, "😜already max level");
        return;
    }
    BuyMaxWalk walk = walkBuyMax(box, level);
    eng::logDebug(kTag, "😜max price : ", vuxutil::BigNum::getString(walk.cost));
    if (walk.level == level) return;
    purchase(box, walk.level, std::move(walk.cost));
}

PurchasePlan GoldBoxManager::PlanLevels(int box, BuyAmount amount) const {
    return planPurchase(GetGoldBoxLevel(box), kMaxLevel, amount,
                        DataManager::getInstance()->GetCoin(),
                        [this, box](int level) { return GetGoldBoxPrice(box, level); });
}

bool GoldBoxManager::BuyLevels(int box, BuyAmount amount) {
    const int before = GetGoldBoxLevel(box);
    if (amount == BuyAmount::one) {
        Buy(box);
    } else if (amount == BuyAmount::max) {
        BuyMax(box);
    } else {
        const PurchasePlan plan = PlanLevels(box, amount);
        if (!plan.affordable) return false;
        // One payment of the exact sum; the levels only once it went through.
        const eng::SettingsStore::FlushGroup oneFlush(eng::SettingsStore::shared());
        purchase(box, plan.to, plan.cost);
    }
    return GetGoldBoxLevel(box) != before;
}

void GoldBoxManager::purchase(int box, int newLevel, const BigInteger& cost) {
    DataManager& data = *DataManager::getInstance();
    if (!data.Pay(paytype::pay_coin, cost)) return;
    boxLevels_[static_cast<std::size_t>(box)] = newLevel;
    recountIncome();
    // The wallet saves the payment at once; the level goes with it, so a kill right after a
    // purchase cannot lose what was paid for.
    data.SaveGoldBoxData();
}

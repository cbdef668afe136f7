// SPDX-License-Identifier: MIT
// Buying several levels of a hero row or a friend at once: one payment of the exact sum, and the
// levels only once it has gone through.
#include <string>

#include "engine/store/SettingsStore.h"
#include "platform/Analytics.h"
#include "state/DataManager.h"
#include "state/GameEvents.h"
#include "state/UpgradeLimits.h"

namespace {
// Rebirth is no purchase: a plan for it buys nothing.
int lastLevelOf(daddy_button_type row, int level) {
    return row == daddy_button_type::rebirth ? level : maxSavedDaddyLevel(row);
}
}  // namespace

PurchasePlan DataManager::PlanDaddyLevels(daddy_button_type row, BuyAmount amount) const {
    const int level = GetDaddyLevel(row);
    const paytype pay = GetDaddyPayType(row);
    const BigInteger& balance = pay == paytype::pay_cube ? cubes_ : coins_;
    const int last = IsDaddyLevelMax(row) ? level : lastLevelOf(row, level);
    return planPurchase(level, last, amount, balance,
                        [this, row](int at) { return GetDaddyLevelUpPrice(row, at); });
}

PurchasePlan DataManager::PlanFriendLevels(friendtype who, BuyAmount amount) const {
    return planPurchase(GetFriendLevel(static_cast<int>(who)), kMaxFriendLevel, amount, cubes_,
                        [this, who](int at) { return GetFriendLevelupPrice(who, at); });
}

bool DataManager::BuyDaddyLevels(daddy_button_type row, BuyAmount amount) {
    const int index = static_cast<int>(row);
    if (index < 0 || index >= kDaddyRowCount) return false;
    const int before = daddyLevels_[index];
    if (amount == BuyAmount::one) {
        DaddyLevelUp(row);
        return daddyLevels_[index] != before;
    }
    const PurchasePlan plan = PlanDaddyLevels(row, amount);
    const paytype pay = GetDaddyPayType(row);
    if (!plan.affordable || (pay != paytype::pay_coin && pay != paytype::pay_cube)) return false;
    {
        // The payment and the levels reach the store in one transaction.
        const eng::SettingsStore::FlushGroup oneFlush(eng::SettingsStore::shared());
        if (!Pay(pay, plan.cost)) return false;
        daddyLevels_[index] = plan.to;
        SaveDaddyLevelsData();
    }
    if (pay == paytype::pay_cube)
        Analytics::get().logEvent("daddy level up", "level up several",
                                  "level = " + std::to_string(plan.to), plan.to);
    gameevent::dispatch(gameevent::kDaddyLevelUp);
    return true;
}

bool DataManager::BuyFriendLevels(friendtype who, BuyAmount amount) {
    const int index = static_cast<int>(who);
    if (index < 0 || index >= kFriendCount) return false;
    const int before = friendLevels_[index];
    if (amount == BuyAmount::one) {
        FriendLevelUp(who);
        return friendLevels_[index] != before;
    }
    const PurchasePlan plan = PlanFriendLevels(who, amount);
    if (!plan.affordable) return false;
    {
        const eng::SettingsStore::FlushGroup oneFlush(eng::SettingsStore::shared());
        if (!Pay(paytype::pay_cube, plan.cost)) return false;
        friendLevels_[index] = plan.to;
        SaveFriendLevelsData();
    }
    int hired = index;
    gameevent::dispatch(gameevent::kFriendLevelUp, hired);
    Analytics::get().logEvent(
        "friend level up", "level up several",
        "friend " + std::to_string(index + 1) + " level = " + std::to_string(plan.to), plan.to);
    Analytics::get().dispatchHits();
    return true;
}

// SPDX-License-Identifier: MIT
// Renting the item the rental menu selected: free, one rental buff at a time.
#include "platform/Analytics.h"
#include "rewards/RentalManager.h"
#include "state/BuffTypes.h"
#include "state/DataManager.h"
#include "state/HeroBuffs.h"
#include "world/DayManager.h"

void RentalManager::Reward(int item) {
    // An empty row (fewer items on offer than rows) rents nothing.
    if (!isValidIndex(item)) return;
    currentItem_ = item;
    if (HeroBuffs* hero = DataManager::getInstance()->GetHero()) {
        // Adding replaces a running rental buff; the effects are read from the item while it runs.
        const float seconds = static_cast<float>(GetItemDurationTimeInMinute(item) * 60);
        hero->AddBuff({static_cast<std::int32_t>(bufftype::rental_item), item, seconds});
    }
    Analytics& analytics = Analytics::get();
    analytics.logEvent("ad view", "video ad view", "rental item index " + std::to_string(item),
                       DayManager::getInstance()->GetDayNumber());
    analytics.dispatchHits();
}

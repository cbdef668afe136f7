// SPDX-License-Identifier: MIT
// Renting the item the rental menu selected: free, one rental buff at a time.
#include "app/GameScene.h"
#include "battle/Daddy.h"
#include "platform/Analytics.h"
#include "rewards/RentalManager.h"
#include "state/BuffTypes.h"
#include "ui/MenuManager.h"
#include "world/DayManager.h"

void RentalManager::Reward() {
    const int item = MenuManager::getInstance()->GetSelectedRentalItem();
    // An empty row (fewer items on offer than rows) rents nothing.
    if (!isValidIndex(item)) return;
    currentItem_ = item;
    if (Daddy* hero = scene_ ? scene_->getDaddy() : nullptr) {
        // Adding replaces a running rental buff; the effects are read from the item while it runs.
        const float seconds = static_cast<float>(GetItemDurationTimeInMinute(item) * 60);
        hero->AddBuff({static_cast<std::int32_t>(bufftype::rental_item), item, seconds});
    }
    Analytics& analytics = Analytics::get();
    analytics.logEvent("ad view", "video ad view", "rental item index " + std::to_string(item),
                       DayManager::getInstance()->GetDayNumber());
    analytics.dispatchHits();
}

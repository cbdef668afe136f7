// SPDX-License-Identifier: MIT
#include "ui/IncomeRate.h"

#include <algorithm>

#include "battle/Friend.h"
#include "battle/FriendTraits.h"
#include "rewards/GoldBoxManager.h"
#include "state/DataManager.h"
#include "state/PercentBonus.h"

BigInteger coinsPerSecond() {
    const DataManager& data = *DataManager::getInstance();
    const GoldBoxManager& boxes = *GoldBoxManager::getInstance();
    // The speed buff shortens every box's cycle: the same payouts come that much more often.
    BigInteger income = withPercentBonus(boxes.GetPayoutPerSecond(),
                                         data.GetTotalBuffEffectValue(buffeffect::goldbox_speed));
    // The rich friend drops coins worth the income figure times his bonus, every few seconds.
    const int rich = data.GetFriendLevel(static_cast<int>(friendtype::rich_guy));
    if (rich > 0) {
        BigInteger base = boxes.GetCoinGainPerSecond();
        if (base.isZero()) base = 1;
        const auto interval = static_cast<int>(traitsOf(friendtype::rich_guy).autoInterval);
        income += base * Friend::GetBonusValue(friendtype::rich_guy, rich) / std::max(1, interval);
    }
    // Every coin is raised by the coin bonus as it reaches the counter.
    return withPercentBonus(income, data.GetTotalBuffEffectValue(buffeffect::coin_percent));
}

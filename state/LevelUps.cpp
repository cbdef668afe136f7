// SPDX-License-Identifier: MIT
// Buying a level: the hero's rows with coins or cubes, the friends with cubes; the coin rows
// going back at a rebirth.
#include <string>

#include "engine/store/SettingsStore.h"
#include "platform/Analytics.h"
#include "state/DataManager.h"
#include "state/GameEvents.h"
#include "state/UpgradeLimits.h"

namespace {

// The cube rows report their new level; the coin rows and rebirth report nothing here.
void logCubeRowLevel(daddy_button_type row, int level) {
    const char* action = nullptr;
    const char* label = nullptr;
    switch (row) {
        case daddy_button_type::cri_damage:
            action = "level up critical";
            label = "critical level = ";
            break;
        case daddy_button_type::dash_damage:
            action = "level up dash";
            label = "dash level = ";
            break;
        case daddy_button_type::air_damage:
            action = "level up air";
            label = "air level = ";
            break;
        default:
            return;
    }
    Analytics::get().logEvent("daddy level up", action, label + std::to_string(level), level);
}

const char* friendName(friendtype who) {
    switch (who) {
        case friendtype::bow_guy:
            return "bow guy";
        case friendtype::coward_guy:
            return "coward guy";
        case friendtype::mine_guy:
            return "mine guy";
        case friendtype::rich_guy:
            return "rich guy";
        case friendtype::air_guy:
            return "air guy";
    }
    return "";
}

}  // namespace

void DataManager::DaddyLevelUp(daddy_button_type row) {
    const int index = static_cast<int>(row);
    if (index < 0 || index >= kDaddyRowCount || IsDaddyLevelMax(row)) return;
    const int level = daddyLevels_[index];
    const paytype pay = GetDaddyPayType(row);
    const BigInteger price = GetDaddyLevelUpPrice(row, level);

    // The level and its price reach the store together: a kill between two flushes would give
    // the level for nothing.
    const eng::SettingsStore::FlushGroup oneFlush(eng::SettingsStore::shared());
    if (!Pay(pay, price)) return;
    daddyLevels_[index] = level + 1;
    SaveDaddyLevelsData();
    if (pay == paytype::pay_cube) logCubeRowLevel(row, level + 1);
    gameevent::dispatch(gameevent::kDaddyLevelUp);
}

void DataManager::FriendLevelUp(friendtype who) {
    const int index = static_cast<int>(who);
    if (index < 0 || index >= kFriendCount) return;
    const int level = friendLevels_[index];
    if (level >= kMaxFriendLevel) return;
    const BigInteger price = GetFriendLevelupPrice(who, level);
    if (price.isZero()) return;

    {
        const eng::SettingsStore::FlushGroup oneFlush(eng::SettingsStore::shared());
        if (!Pay(paytype::pay_cube, price)) return;
        friendLevels_[index] = level + 1;
        SaveFriendLevelsData();
    }
    int hired = index;
    gameevent::dispatch(gameevent::kFriendLevelUp, hired);
    const std::string name = friendName(who);
    Analytics::get().logEvent("friend level up", "level up " + name,
                              name + " level = " + std::to_string(level + 1), level + 1);
    Analytics::get().dispatchHits();
}

void DataManager::ResetCoinSide() {
    coins_ = 0;
    stats_.startNewLife();
    SaveStatsData();
    daddyLevels_[static_cast<int>(daddy_button_type::basic_damage)] = 1;
    daddyLevels_[static_cast<int>(daddy_button_type::cri_chance)] = 1;
}

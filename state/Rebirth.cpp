// SPDX-License-Identifier: MIT
// Rebirth: the run starts over at day 1 for a lasting damage bonus that grows with every life.
#include <string>

#include "app/GameScene.h"
#include "battle/CoinManager.h"
#include "battle/Daddy.h"
#include "battle/Dog.h"
#include "battle/FoodManager.h"
#include "engine/store/SettingsStore.h"
#include "platform/Analytics.h"
#include "rewards/GoldBoxManager.h"
#include "state/DataManager.h"
#include "state/SaveKeys.h"
#include "world/DayManager.h"

namespace {
const buffdata kRebirthBuff{static_cast<std::int32_t>(bufftype::rebirth_buff), -1, 1.f};
}  // namespace

void DataManager::Rebirth() {
    // Everything a rebirth resets reaches the file in one transaction: a game killed half way
    // starts again either before the rebirth or after it, never with the old coins on day 1.
    const eng::SettingsStore::FlushGroup oneFlush(eng::SettingsStore::shared());

    const int before = GetDaddyLevel(daddy_button_type::rebirth) - 1;
    const std::string count = "rebirth count " + std::to_string(before);
    DayManager& days = *DayManager::getInstance();
    Analytics::get().logEvent("rebirth", "at day  " + std::to_string(days.GetDayNumber()), count,
                              0);

    coins_ = 0;
    daddyLevels_[static_cast<int>(daddy_button_type::basic_damage)] = 1;
    daddyLevels_[static_cast<int>(daddy_button_type::cri_chance)] = 1;
    GoldBoxManager::getInstance()->InitData(true);

    Daddy* hero = scene_ ? scene_->getDaddy() : nullptr;
    if (hero) {
        hero->InitBuff();
        hero->AddBuff(kRebirthBuff);
    }
    if (scene_ && scene_->getDog()) scene_->getDog()->DisableThisDog();
    FoodManager::getInstance()->OnDataReload();
    days.OnRebirth();
    CoinManager::getInstance()->OnDataReload();
    if (scene_) scene_->OnDataReload();
    DaddyLevelUp(daddy_button_type::rebirth);

    SaveCoinData();
    SaveDaddyLevelsData();
    SaveGoldBoxData();
    SaveBuffData(hero ? hero->GetBuffs() : std::vector<buffdata>{kRebirthBuff});
    SaveDayData();
    days.SaveSnowTime();
    // The old run's food is gone; day 1's, when there is one, takes its place.
    eng::SettingsStore::shared().erase(savekey::kLastFoodHP);
    SaveLastFoodHP();

    Analytics::get().logEvent("daddy level up", "rebirth", count, before);
    Analytics::get().dispatchHits();
}

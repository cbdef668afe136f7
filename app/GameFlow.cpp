// SPDX-License-Identifier: MIT
#include "app/GameFlow.h"

#include <string>

#include "app/GameScene.h"
#include "battle/CoinManager.h"
#include "battle/Dog.h"
#include "battle/FoodManager.h"
#include "core/Random.h"
#include "core/SplitAmount.h"
#include "core/TextManager.h"
#include "engine/store/SettingsStore.h"
#include "platform/Analytics.h"
#include "rewards/GoldBoxManager.h"
#include "state/DataManager.h"
#include "state/GameEvents.h"
#include "state/OfflineEarning.h"
#include "state/SaveKeys.h"
#include "state/SoundManager.h"
#include "world/DayManager.h"

namespace {

const buffdata kRebirthBuff{static_cast<std::int32_t>(bufftype::rebirth_buff), -1, 1.f};
constexpr int kFewestOfflineCoins = 15;
constexpr int kMostOfflineCoins = 20;

eng::SettingsStore& store() {
    return eng::SettingsStore::shared();
}

GameScene* sceneOf(const DataManager& data) {
    return dynamic_cast<GameScene*>(data.getScene());
}

// The field and the HUD start again from the data that was just rewritten.
void reloadManagers(DataManager& data) {
    FoodManager::getInstance()->OnDataReload();
    DayManager::getInstance()->OnDataReload();
    CoinManager::getInstance()->OnDataReload();
    if (GameScene* scene = sceneOf(data)) scene->OnDataReload();
}

}  // namespace

void Rebirth() {
    // Everything a rebirth resets reaches the file in one transaction: a game killed half way
    // starts again either before the rebirth or after it, never with the old coins on day 1.
    const eng::SettingsStore::FlushGroup oneFlush(store());

    DataManager& data = *DataManager::getInstance();
    const int before = data.GetDaddyLevel(daddy_button_type::rebirth) - 1;
    const std::string count = "rebirth count " + std::to_string(before);
    DayManager& days = *DayManager::getInstance();
    Analytics::get().logEvent("rebirth", "at day  " + std::to_string(days.GetDayNumber()), count,
                              0);

    data.ResetCoinSide();
    GoldBoxManager::getInstance()->InitData(true);

    HeroBuffs* hero = data.GetHero();
    if (hero) {
        hero->InitBuff();
        hero->AddBuff(kRebirthBuff);
    }
    GameScene* scene = sceneOf(data);
    if (scene && scene->getDog()) scene->getDog()->DisableThisDog();
    FoodManager::getInstance()->OnDataReload();
    days.OnRebirth();
    CoinManager::getInstance()->OnDataReload();
    if (scene) scene->OnDataReload();
    data.DaddyLevelUp(daddy_button_type::rebirth);

    data.SaveCoinData();
    data.SaveDaddyLevelsData();
    data.SaveGoldBoxData();
    data.SaveBuffData(hero ? hero->GetBuffs() : std::vector<buffdata>{kRebirthBuff});
    data.SaveDayData();
    days.SaveSnowTime();
    // The old run's food is gone; day 1's, when there is one, takes its place.
    store().erase(savekey::kLastFoodHP);
    data.SaveLastFoodHP();

    Analytics::get().logEvent("daddy level up", "rebirth", count, before);
    Analytics::get().dispatchHits();
}

void OnCloudLoadDone(std::string_view text) {
    DataManager& data = *DataManager::getInstance();
    data.parseJson(text);
    data.LoadAllData();
    reloadManagers(data);
    // The copy's last play time is the moment it was made; the game is being played now, and a
    // restart must not pay for the time in between as time away.
    data.SaveLastPlayTimeData();

    TextManager& texts = *TextManager::getInstance();
    texts.SetLanguage(store().getInt(savekey::kLanguage, texts.GetCurrentLanguage()));
    SoundManager& sound = *SoundManager::getInstance();
    if (store().getBool(savekey::kBgmMute)) sound.SetMusicMuted(true);
    if (store().getBool(savekey::kSfxMute)) sound.SetEffectsMuted(true);
}

void PayOfflineEarning(const BigInteger& amount, int seconds, eng::Vec2 position) {
    const int draw = vuxutil::Random::getInt(kFewestOfflineCoins, kMostOfflineCoins);
    CoinManager& coins = *CoinManager::getInstance();
    for (const BigInteger& value : splitAmount(amount, GetOfflineCoinCount(draw, seconds)))
        coins.Show(coin_source::coin_offline, position, value);
    DataManager::getInstance()->CountOfflineCoins(amount);
    gameevent::dispatch(gameevent::kOfflinePopupClose);
}

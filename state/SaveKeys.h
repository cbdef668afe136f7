// SPDX-License-Identifier: MIT
#pragma once
// Every key of the saved game in the settings store, with its type and the value a key never
// written stands for.

#include "core/TextManager.h"
#include "engine/store/SettingValue.h"

namespace savekey {
inline constexpr const char* kCoin = "vux_CoinData";
inline constexpr const char* kCube = "vux_CubeData";
inline constexpr const char* kDaddyLevels[] = {"vux_DaddyDmgData",    "vux_DaddyCriChanceData",
                                               "vux_DaddyCriDmgData", "vux_DaddyDashDmgData",
                                               "vux_DaddyAirDmgData", "vux_DaddyRebirthData"};
inline constexpr const char* kFriendLevels[] = {"vux_DaddyFriend1Data", "vux_DaddyFriend2Data",
                                                "vux_DaddyFriend3Data", "vux_DaddyFriend4Data",
                                                "vux_DaddyFriend5Data"};
inline constexpr const char* kGoldBoxLevel = "vux_GoldBoxLevelData";
inline constexpr const char* kGoldBoxRemain = "vux_GoldBoxRemainData";
inline constexpr const char* kBuffInfo = "vux_BuffInfoData";
inline constexpr const char* kLastFoodHP = "vux_LastFoodHPData";
inline constexpr const char* kLastPlayTime = "vux_LastPlayTimeData";
inline constexpr const char* kCloudSaveTime = "vux_CloudSaveTimeData";
inline constexpr const char* kDayNumber = "vux_DayNumberData";
inline constexpr const char* kDayLevel = "vux_DayLevelData";
inline constexpr const char* kDooDoongCount = "vux_DooDoongCount";
inline constexpr const char* kSnowTime = "vux_SnowTimeData";
inline constexpr const char* kBgmMute = "vux_BgmMuteData";
inline constexpr const char* kSfxMute = "vux_SfxMuteData";
/// While the window lacks the focus: heard or not, played on or paused.
inline constexpr const char* kBackgroundMute = "vux_BackgroundMuteData";
inline constexpr const char* kBackgroundPause = "vux_BackgroundPauseData";
inline constexpr const char* kLanguage = TextManager::kLanguageKey;
/// How amounts are written (the notation's number; 0, the game's letters, when never chosen).
inline constexpr const char* kNotation = "vux_NotationData";
/// The buy amount chosen in the hero, friend and gold box menus (0 x1, 1 x10, 2 x100, 3 Max).
inline constexpr const char* kBuyAmounts[] = {"vux_BuyAmountDaddyData", "vux_BuyAmountFriendData",
                                              "vux_BuyAmountGoldBoxData"};
/// One bit per menu whose first-time hint was shown.
inline constexpr const char* kMenuHintsSeen = "vux_MenuHintsSeenData";

// The statistics, counted from the first start that knew them: "Life" ones start over at a
// rebirth. Amounts are decimal text like the balances.
inline constexpr const char* kStatTapsLife = "vux_StatTapsLifeData";
inline constexpr const char* kStatTapsAll = "vux_StatTapsAllData";
inline constexpr const char* kStatCoinsLife = "vux_StatCoinsLifeData";
inline constexpr const char* kStatCoinsAll = "vux_StatCoinsAllData";
inline constexpr const char* kStatCubesLife = "vux_StatCubesLifeData";
inline constexpr const char* kStatCubesAll = "vux_StatCubesAllData";
inline constexpr const char* kStatBestDay = "vux_StatBestDayData";
inline constexpr const char* kStatPlaySeconds = "vux_StatPlaySecondsData";
inline constexpr const char* kStatOfflineCoins = "vux_StatOfflineCoinsData";
inline constexpr const char* kStatPresents = "vux_StatPresentsData";
inline constexpr const char* kStatBosses = "vux_StatBossesData";
/// When the counting began, seconds since the epoch.
inline constexpr const char* kStatSince = "vux_StatSinceData";

// Defaults other than the store's own (empty text, 0, 0.0, false, empty blob). The language
// defaults to the device's, which only the text manager knows.
inline constexpr int kDefaultDaddyLevel = 1;
inline constexpr int kDefaultDayNumber = 1;
inline constexpr int kDefaultDayLevel = 1;
inline constexpr float kDefaultSnowTime = 300.f;  // seconds of play until it snows
inline constexpr bool kDefaultBackgroundMute = true;
inline constexpr bool kDefaultBackgroundPause = false;
/// The end of the year 9999, in seconds since 1970: a saved time beyond it (or below 0) is
/// damage, not a clock set wrong.
inline constexpr double kLatestTime = 253402300799.0;

struct KeyInfo {
    const char* name;
    eng::SettingType type;
};

/// Every saved key with the type it is stored as.
inline constexpr KeyInfo kAllKeys[] = {
    {kCoin, eng::SettingType::Text},
    {kCube, eng::SettingType::Text},
    {kDaddyLevels[0], eng::SettingType::Int},
    {kDaddyLevels[1], eng::SettingType::Int},
    {kDaddyLevels[2], eng::SettingType::Int},
    {kDaddyLevels[3], eng::SettingType::Int},
    {kDaddyLevels[4], eng::SettingType::Int},
    {kDaddyLevels[5], eng::SettingType::Int},
    {kFriendLevels[0], eng::SettingType::Int},
    {kFriendLevels[1], eng::SettingType::Int},
    {kFriendLevels[2], eng::SettingType::Int},
    {kFriendLevels[3], eng::SettingType::Int},
    {kFriendLevels[4], eng::SettingType::Int},
    {kGoldBoxLevel, eng::SettingType::Bytes},
    {kGoldBoxRemain, eng::SettingType::Bytes},
    {kBuffInfo, eng::SettingType::Bytes},
    {kLastFoodHP, eng::SettingType::Text},
    {kLastPlayTime, eng::SettingType::Double},
    {kCloudSaveTime, eng::SettingType::Double},
    {kDayNumber, eng::SettingType::Int},
    {kDayLevel, eng::SettingType::Int},
    {kDooDoongCount, eng::SettingType::Int},
    {kSnowTime, eng::SettingType::Float},
    {kBgmMute, eng::SettingType::Bool},
    {kSfxMute, eng::SettingType::Bool},
    {kBackgroundMute, eng::SettingType::Bool},
    {kBackgroundPause, eng::SettingType::Bool},
    {kLanguage, eng::SettingType::Int},
    {kNotation, eng::SettingType::Int},
    {kBuyAmounts[0], eng::SettingType::Int},
    {kBuyAmounts[1], eng::SettingType::Int},
    {kBuyAmounts[2], eng::SettingType::Int},
    {kMenuHintsSeen, eng::SettingType::Int},
    {kStatTapsLife, eng::SettingType::Int},
    {kStatTapsAll, eng::SettingType::Int},
    {kStatCoinsLife, eng::SettingType::Text},
    {kStatCoinsAll, eng::SettingType::Text},
    {kStatCubesLife, eng::SettingType::Text},
    {kStatCubesAll, eng::SettingType::Text},
    {kStatBestDay, eng::SettingType::Int},
    {kStatPlaySeconds, eng::SettingType::Double},
    {kStatOfflineCoins, eng::SettingType::Text},
    {kStatPresents, eng::SettingType::Int},
    {kStatBosses, eng::SettingType::Int},
    {kStatSince, eng::SettingType::Double},
};

/// The members the saved document gained after its first ones, in their order there: the
/// notation and the statistics travel with the save; the menus' buy amounts and hints stay on
/// the device.
inline constexpr KeyInfo kDocumentAddedKeys[] = {
    {kNotation, eng::SettingType::Int},           {kStatTapsLife, eng::SettingType::Int},
    {kStatTapsAll, eng::SettingType::Int},        {kStatCoinsLife, eng::SettingType::Text},
    {kStatCoinsAll, eng::SettingType::Text},      {kStatCubesLife, eng::SettingType::Text},
    {kStatCubesAll, eng::SettingType::Text},      {kStatBestDay, eng::SettingType::Int},
    {kStatPlaySeconds, eng::SettingType::Double}, {kStatOfflineCoins, eng::SettingType::Text},
    {kStatPresents, eng::SettingType::Int},       {kStatBosses, eng::SettingType::Int},
    {kStatSince, eng::SettingType::Double},
};
}  // namespace savekey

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
};
}  // namespace savekey

#pragma once
// Every key of the saved game in the settings store.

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
inline constexpr const char* kLanguage = "vux_LanguageData";
}  // namespace savekey

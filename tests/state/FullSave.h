// SPDX-License-Identifier: MIT
#pragma once
// A saved game with every key written, each with a value unlike its default, and the store's
// values read back for comparing two saves key by key.

#include <vector>

#include "engine/store/SettingsStore.h"
#include "state/SaveKeys.h"
#include "state/SavedBlobs.h"

/// Day 150 stage 9, two rebirths, friends hired, gold boxes bought, three buffs running.
inline void writeFullSave(eng::SettingsStore& store) {
    store.setText(savekey::kCoin, "123456789012345678901234567890");
    store.setText(savekey::kCube, "77");
    const int hero[] = {41, 12, 20, 15, 9, 3};
    for (int i = 0; i < 6; ++i) store.setInt(savekey::kDaddyLevels[i], hero[i]);
    for (int i = 0; i < 5; ++i) store.setInt(savekey::kFriendLevels[i], i + 1);
    std::vector<std::int32_t> levels(31, 0);
    std::vector<float> times(31, 0.f);
    for (int i = 0; i < 31; ++i) {
        levels[i] = i < 12 ? 500 - 7 * i : 0;
        times[i] = 0.1f + 0.37f * static_cast<float>(i);
    }
    store.setBytes(savekey::kGoldBoxLevel, savedblob::packInts(levels));
    store.setBytes(savekey::kGoldBoxRemain, savedblob::packFloats(times));
    const buffdata buffs[] = {{8, -1, 12.5f}, {0, 3, 2400.f}, {7, -1, 1.f}};
    store.setBytes(savekey::kBuffInfo, savedblob::packBuffs(buffs));
    store.setText(savekey::kLastFoodHP, "98765");
    store.setDouble(savekey::kLastPlayTime, 1766448000.25);
    store.setDouble(savekey::kCloudSaveTime, 1766440000.125);
    store.setInt(savekey::kDayNumber, 150);
    store.setInt(savekey::kDayLevel, 9);
    store.setInt(savekey::kDooDoongCount, 3);
    store.setFloat(savekey::kSnowTime, 0.1f);
    store.setBool(savekey::kBgmMute, true);
    store.setBool(savekey::kSfxMute, true);
    store.setInt(savekey::kLanguage, 2);
    store.flush();
}

/// Every key of the store with its value.
inline eng::SettingValues valuesOf(const eng::SettingsStore& store) {
    eng::SettingValues values;
    for (const auto& [key, type] : store.keys()) values.emplace(key, *store.find(key));
    return values;
}

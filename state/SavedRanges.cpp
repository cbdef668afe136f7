// SPDX-License-Identifier: MIT
#include "state/SavedRanges.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/base/Log.h"
#include "engine/store/SettingsStore.h"
#include "state/GameParts.h"
#include "state/SaveKeys.h"
#include "state/UpgradeLimits.h"
#include "state/UpgradeTypes.h"

namespace {

struct Range {
    const char* key;
    eng::SettingType type;
    double fallback;
    double low;
    /// The highest valid value; the stage's depends on the saved day.
    std::function<double(const eng::SettingsStore&)> high;
    /// Out of range: brought to the nearest end (a count, a level), or the fallback (a time,
    /// where the nearest end would be a wrong time rather than none).
    bool toNearestEnd = true;
};

std::function<double(const eng::SettingsStore&)> upTo(double high) {
    return [high](const eng::SettingsStore&) { return high; };
}

double lastStageOf(const eng::SettingsStore& store) {
    const int day = store.getInt(savekey::kDayNumber, savekey::kDefaultDayNumber);
    return day >= DayProgress::kLastDay ? kLastDayMostStages : DayProgress::kStagesPerDay;
}

std::vector<Range> ranges() {
    using eng::SettingType;
    std::vector<Range> table;
    for (int i = 0; i < kDaddyRowCount; ++i)
        table.push_back({savekey::kDaddyLevels[i], SettingType::Int, savekey::kDefaultDaddyLevel, 1,
                         upTo(maxSavedDaddyLevel(static_cast<daddy_button_type>(i)))});
    for (const char* key : savekey::kFriendLevels)
        table.push_back({key, SettingType::Int, 0, 0, upTo(kMaxFriendLevel)});
    // The day first: the stage's range follows from it.
    table.push_back({savekey::kDayNumber, SettingType::Int, savekey::kDefaultDayNumber, 1,
                     upTo(DayProgress::kLastDay)});
    table.push_back(
        {savekey::kDayLevel, SettingType::Int, savekey::kDefaultDayLevel, 1, lastStageOf});
    table.push_back(
        {savekey::kDooDoongCount, SettingType::Int, 0, 0, upTo(DayProgress::kMaxDooDoongPerDay)});
    table.push_back({savekey::kSnowTime, SettingType::Float, savekey::kDefaultSnowTime, 0,
                     upTo(DayProgress::kSnowInterval)});
    for (const char* key : {savekey::kLastPlayTime, savekey::kCloudSaveTime})
        table.push_back({key, SettingType::Double, 0, 0, upTo(savekey::kLatestTime), false});
    return table;
}

double storedNumber(const eng::SettingsStore& store, const Range& r) {
    switch (r.type) {
        case eng::SettingType::Int:
            return store.getInt(r.key, static_cast<int>(r.fallback));
        case eng::SettingType::Float:
            return store.getFloat(r.key, static_cast<float>(r.fallback));
        default:
            return store.getDouble(r.key, r.fallback);
    }
}

// The value is the row's default or lies between its ends, so those must fit the row's type for
// the narrowing casts to hold.
void storeNumber(eng::SettingsStore& store, const Range& r, double value) {
    switch (r.type) {
        case eng::SettingType::Int:
            store.setInt(r.key, static_cast<int>(value));
            break;
        case eng::SettingType::Float:
            store.setFloat(r.key, static_cast<float>(value));
            break;
        default:
            store.setDouble(r.key, value);
            break;
    }
}

}  // namespace

std::vector<std::string> mendSavedNumbers(eng::SettingsStore& store) {
    std::vector<std::string> mended;
    for (const Range& r : ranges()) {
        const double stored = storedNumber(store, r);
        const double high = r.high(store);
        double value = stored;
        // Tested first because NaN compares false with both ends and would pass as in range.
        if (!std::isfinite(stored))
            value = r.fallback;
        else if (stored < r.low || stored > high)
            value = r.toNearestEnd ? std::clamp(stored, r.low, high) : r.fallback;
        // NaN equals nothing, so it always goes on to be written. The store is changed here but
        // not flushed.
        if (value == stored) continue;
        storeNumber(store, r, value);
        mended.emplace_back(r.key);
        eng::logWarn("data", r.key, " holds ", stored, ", outside ", r.low, " to ", high,
                     "; using ", value);
    }
    return mended;
}

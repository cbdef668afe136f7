// SPDX-License-Identifier: MIT
// When the player last played and last saved to the cloud, and what the food on screen had left.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Clock.h"
#include "state/DataManager.h"
#include "state/GameParts.h"
#include "state/SaveKeys.h"

namespace {
// Offline earnings pay for at most 40 hours away.
constexpr double kMaxOfflineSeconds = 144000.0;

void saveNow(const char* key) {
    eng::SettingsStore& store = eng::SettingsStore::shared();
    store.setDouble(key, eng::Clock::instance().now());
    store.flush();
}
}  // namespace

void DataManager::SaveLastPlayTimeData() const {
    // Never back: a clock set back keeps the later time, or setting it forward again would pay
    // the same absence a second time. A stored time no clock can show is damage and is replaced.
    eng::SettingsStore& store = eng::SettingsStore::shared();
    const double stored = store.getDouble(savekey::kLastPlayTime, 0.0);
    const bool usable = std::isfinite(stored) && stored >= 0.0 && stored <= savekey::kLatestTime;
    if (usable && stored > eng::Clock::instance().now()) return;
    saveNow(savekey::kLastPlayTime);
}

void DataManager::SaveLastCloudSaveTime() const {
    saveNow(savekey::kCloudSaveTime);
}

void DataManager::SaveLastFoodHP() const {
    const FieldFood* foods = FieldFood::current();
    const std::optional<BigInteger> hp = foods ? foods->GetCurrentFoodHp() : std::nullopt;
    if (!hp) return;
    eng::SettingsStore& store = eng::SettingsStore::shared();
    store.setText(savekey::kLastFoodHP, hp->toString());
    store.flush();
}

double DataManager::GetSecondsAway() const {
    double last = eng::SettingsStore::shared().getDouble(savekey::kLastPlayTime, 0.0);
    // A time that no clock can show is damage, not a clock set back: taken as never played.
    if (!std::isfinite(last) || last < 0.0 || last > savekey::kLatestTime) {
        eng::logWarn("data", savekey::kLastPlayTime, " holds ", last, ", no time; taken as never");
        last = 0.0;
    }
    return std::trunc(eng::Clock::instance().now() - last);
}

int DataManager::GetOfflineEarningTime() const {
    const double away = GetSecondsAway();
    // No lower bound in play: a clock that went back gives a negative time, which the caller
    // treats as none. The int range only keeps a wild stored time from overflowing.
    const double lowest = static_cast<double>(std::numeric_limits<int>::min());
    return static_cast<int>(std::clamp(away, lowest, kMaxOfflineSeconds));
}

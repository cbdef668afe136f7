// When the player last played, and what the food on screen had left.
#include <algorithm>
#include <cmath>

#include "engine/store/SettingsStore.h"
#include "engine/time/Clock.h"
#include "state/DataManager.h"
#include "state/SaveKeys.h"

namespace {
// Offline earnings pay for at most 40 hours away.
constexpr double kMaxOfflineSeconds = 144000.0;
}  // namespace

void DataManager::SaveLastPlayTimeData() const {
    eng::SettingsStore& store = eng::SettingsStore::shared();
    store.setDouble(savekey::kLastPlayTime, eng::Clock::instance().now());
    store.flush();
}

void DataManager::SaveLastFoodHP() const {
    // The food manager's current food comes with the food; until one is on screen there is
    // nothing to keep.
}

int DataManager::GetOfflineEarningTime() const {
    const double last = eng::SettingsStore::shared().getDouble(savekey::kLastPlayTime, 0.0);
    const double away = std::trunc(eng::Clock::instance().now() - last);
    // No lower bound: a clock that went back gives a negative time, which the caller treats as
    // none.
    return static_cast<int>(std::min(away, kMaxOfflineSeconds));
}

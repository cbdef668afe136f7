// Counting the statistics as play goes on; each figure is written to the store as it changes.
#include <algorithm>
#include <limits>

#include "core/BigNum.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Clock.h"
#include "state/DataManager.h"
#include "state/SaveKeys.h"

namespace {
eng::SettingsStore& store() {
    return eng::SettingsStore::shared();
}

// A count stops at the largest the store keeps rather than wrapping to a negative.
void countOne(std::int32_t& count, const char* key) {
    if (count < std::numeric_limits<std::int32_t>::max()) ++count;
    store().setInt(key, count);
}
}  // namespace

void DataManager::loadStats() {
    vuxutil::BigNum::setNotation(
        vuxutil::BigNum::notationFromInt(store().getInt(savekey::kNotation)));
    stats_ = GameStats::load(store());
    // A save from before the statistics starts counting now, and says so.
    if (stats_.since <= 0.0) stats_.since = eng::Clock::instance().now();
    stats_.bestDay =
        std::max(stats_.bestDay, store().getInt(savekey::kDayNumber, savekey::kDefaultDayNumber));
    SaveStatsData();
}

void DataManager::SaveStatsData() const {
    stats_.save(store());
}

void DataManager::CountTap() {
    countOne(stats_.tapsLife, savekey::kStatTapsLife);
    countOne(stats_.tapsAll, savekey::kStatTapsAll);
}

void DataManager::CountPlayTime(float seconds) {
    if (!(seconds > 0.f)) return;
    stats_.playSeconds += seconds;
    store().setDouble(savekey::kStatPlaySeconds, stats_.playSeconds);
}

void DataManager::CountOfflineCoins(const BigInteger& amount) {
    stats_.offlineCoins += amount;
    store().setText(savekey::kStatOfflineCoins, stats_.offlineCoins.toString());
}

void DataManager::CountPresent() {
    countOne(stats_.presents, savekey::kStatPresents);
}

void DataManager::CountBoss() {
    countOne(stats_.bosses, savekey::kStatBosses);
}

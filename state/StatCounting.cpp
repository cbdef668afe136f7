// SPDX-License-Identifier: MIT
// Counting the statistics as play goes on. A tap or a coin only counts; what changed is written
// every 10 s of play (as the gold boxes are), at a rebirth, with the whole save and when the
// player quits: a kill loses at most those seconds of counting, and a frame of play gives the
// store nothing new to write.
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
void countOne(std::int32_t& count) {
    if (count < std::numeric_limits<std::int32_t>::max()) ++count;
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
    savedStats_ = stats_;
}

void DataManager::SaveChangedStatsData() const {
    stats_.saveChanged(store(), savedStats_);
}

void DataManager::CountTap() {
    countOne(stats_.tapsLife);
    countOne(stats_.tapsAll);
}

void DataManager::CountPlayTime(float seconds) {
    if (!(seconds > 0.f)) return;
    stats_.playSeconds += seconds;
    unsavedPlaySeconds_ += seconds;
    if (unsavedPlaySeconds_ < kStatSaveSeconds) return;
    unsavedPlaySeconds_ = 0.f;
    SaveChangedStatsData();
}

void DataManager::CountOfflineCoins(const BigInteger& amount) {
    stats_.offlineCoins += amount;
}

void DataManager::CountPresent() {
    countOne(stats_.presents);
}

void DataManager::CountBoss() {
    countOne(stats_.bosses);
}

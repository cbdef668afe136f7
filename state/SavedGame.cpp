// SPDX-License-Identifier: MIT
// Starting the saved game, and loading and saving it as a whole. A damaged value loads as the
// nearest valid one (or the key's default) with one log line naming the key; nothing is fatal.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/store/SettingsStore.h"
#include "state/DataManager.h"
#include "state/GameParts.h"
#include "state/SaveKeys.h"
#include "state/SavedBlobs.h"
#include "state/SavedRanges.h"

namespace {

constexpr const char* kTag = "data";

eng::SettingsStore& store() {
    return eng::SettingsStore::shared();
}

// A key never written holds the empty text, which is 0; anything else that is not a decimal
// amount, or a negative one, is damage, mended to 0.
BigInteger savedAmount(const char* key) {
    const std::string text = store().getText(key);
    if (text.empty()) return 0;
    BigInteger amount = BigInteger::parseOr(text, 0, key);
    if (amount.isNegative()) {
        eng::logWarn(kTag, key, " holds a negative amount; using 0");
        return 0;
    }
    return amount;
}

// One entry per box, whatever the blob held: boxes it lacks stay fresh, extra entries go, and
// each level and time is brought into its range.
void mendGoldBoxes(const GoldBoxProgress& boxes, std::vector<int>& levels,
                   std::vector<float>& remaining) {
    const auto count = static_cast<std::size_t>(GoldBoxProgress::kBoxCount);
    if (levels.size() != count || remaining.size() != count)
        eng::logWarn(kTag, savekey::kGoldBoxLevel, " holds ", levels.size(), " boxes and ",
                     savekey::kGoldBoxRemain, " ", remaining.size(), "; using ", count);
    levels.resize(count, 0);
    remaining.resize(count, 0.f);
    bool levelMended = false;
    bool timeMended = false;
    for (std::size_t i = 0; i < count; ++i) {
        const int level = std::clamp(levels[i], 0, GoldBoxProgress::kMaxLevel);
        levelMended |= level != levels[i];
        levels[i] = level;
        // A time at or below zero is the box's full period; a time that is no number, or is
        // longer than a period, can only be damage.
        const float period = boxes.GetMaxTime(static_cast<int>(i));
        float& left = remaining[i];
        if (!(left > 0.f)) {
            timeMended |= std::isnan(left);
            left = period;
        } else if (left > period) {
            timeMended = true;
            left = period;
        }
    }
    if (levelMended) eng::logWarn(kTag, savekey::kGoldBoxLevel, " held levels out of 0..500");
    if (timeMended) eng::logWarn(kTag, savekey::kGoldBoxRemain, " held times out of range");
}

}  // namespace

void DataManager::Init(SceneStage* scene) {
    SceneManager::Init(scene);
    coins_ = 0;
    cubes_ = 0;
    readFoodCSV();
    eng::logDebug(kTag, "read csv");
    initDaddyData();
    eng::logDebug(kTag, "init daddy");
    questUnlockCounts_.clear();
    LoadAllData();
    eng::logDebug(kTag, "load all data");
}

void DataManager::LoadAllData() {
    mendSavedNumbers(store());
    loadBalances();
    eng::logDebug(kTag, "coin & cube");
    loadLevels();
    loadGoldBoxes();
    eng::logDebug(kTag, "gold box!!!");
    loadStats();
    if (hero_) {
        LoadBuffData();
        eng::logDebug(kTag, "daddy buff!!!");
    }
}

void DataManager::loadBalances() {
    coins_ = savedAmount(savekey::kCoin);
    cubes_ = savedAmount(savekey::kCube);
}

void DataManager::loadLevels() {
    // In range already: LoadAllData mended them first.
    for (int i = 0; i < kDaddyRowCount; ++i)
        daddyLevels_[i] = store().getInt(savekey::kDaddyLevels[i], savekey::kDefaultDaddyLevel);
    eng::logDebug(kTag, "daddy!!!");
    for (int i = 0; i < kFriendCount; ++i) {
        friendLevels_[i] = store().getInt(savekey::kFriendLevels[i], 0);
        eng::logDebug(kTag, i, " friend level = ", friendLevels_[i]);
    }
    eng::logDebug(kTag, "friend!!");
}

void DataManager::loadGoldBoxes() const {
    std::vector<int> levels = savedblob::unpackInts(store().getBytes(savekey::kGoldBoxLevel));
    std::vector<float> remaining =
        savedblob::unpackFloats(store().getBytes(savekey::kGoldBoxRemain));
    GoldBoxProgress* boxes = GoldBoxProgress::current();
    // Either list missing: the boxes keep their fresh state.
    if (!boxes || levels.empty() || remaining.empty()) return;
    mendGoldBoxes(*boxes, levels, remaining);
    boxes->LoadSavedData(levels, remaining);
}

void DataManager::SaveAllData() const {
    SaveCoinData();
    SaveCubeData();
    SaveDaddyLevelsData();
    SaveFriendLevelsData();
    if (hero_) SaveBuffData(hero_->GetBuffs());
    SaveGoldBoxData();
    SaveDayData();
    SaveStatsData();
    store().flush();
}

void DataManager::SaveDaddyLevelsData() const {
    for (int i = 0; i < kDaddyRowCount; ++i)
        store().setInt(savekey::kDaddyLevels[i], daddyLevels_[i]);
    store().flush();
}

void DataManager::SaveFriendLevelsData() const {
    for (int i = 0; i < kFriendCount; ++i)
        store().setInt(savekey::kFriendLevels[i], friendLevels_[i]);
    store().flush();
}

void DataManager::SaveDayData() const {
    const DayProgress* days = DayProgress::current();
    if (!days) return;
    store().setInt(savekey::kDayNumber, days->GetDayNumber());
    store().setInt(savekey::kDayLevel, days->GetDayLevel());
    store().setInt(savekey::kDooDoongCount, days->GetDooDoongCount());
    // Counted with the day; written with the other figures.
    stats_.bestDay = std::max(stats_.bestDay, days->GetDayNumber());
    store().flush();
}

void DataManager::SaveGoldBoxData() const {
    const GoldBoxProgress* boxes = GoldBoxProgress::current();
    if (!boxes) return;
    std::array<std::int32_t, GoldBoxProgress::kBoxCount> levels{};
    std::array<float, GoldBoxProgress::kBoxCount> remaining{};
    for (int i = 0; i < GoldBoxProgress::kBoxCount; ++i) {
        levels[static_cast<std::size_t>(i)] = boxes->GetGoldBoxLevel(i);
        remaining[static_cast<std::size_t>(i)] = boxes->GetRemainingTime(i);
    }
    store().setBytes(savekey::kGoldBoxLevel, savedblob::packInts(levels));
    store().setBytes(savekey::kGoldBoxRemain, savedblob::packFloats(remaining));
    store().flush();
}

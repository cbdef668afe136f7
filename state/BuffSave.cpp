// SPDX-License-Identifier: MIT
// The hero's buffs in the saved game: 12-byte records of type, index and time left.
#include <cmath>

#include "engine/base/Log.h"
#include "engine/store/SettingsStore.h"
#include "state/DataManager.h"
#include "state/GameParts.h"
#include "state/SaveKeys.h"
#include "state/SavedBlobs.h"

namespace {

// Far beyond any buff play gives (the longest rental runs 40 minutes, a cube boost a few hours
// even bought again and again), and still shown as a sane time: a longer saved time is damage
// or a hand-made import, and never ending is not what it meant.
constexpr float kLongestBuffSeconds = 7.f * 24.f * 3600.f;
constexpr int kHoursOfDay = 24;

// A record that cannot be a running buff: a type no version has, a time that is no number,
// endless or already over (an unlimited buff is saved with its 1.0), a rental item the table
// does not have or an hour no day has.
const char* damageOf(const buffdata& b) {
    if (!IsValidBuffType(b.type)) return "an unknown type";
    if (!std::isfinite(b.remaining)) return "a time that is no number";
    if (b.remaining <= 0.f) return "a time already over";
    const RentalProgress* rental = RentalProgress::current();
    if (IsItemTypeBuff(b.type) && !(rental && rental->isValidIndex(b.index)))
        return "a rental item the table does not have";
    if (b.type == static_cast<std::int32_t>(bufftype::time_buff) &&
        (b.index < 0 || b.index >= kHoursOfDay))
        return "an hour no day has";
    return nullptr;
}

}  // namespace

void DataManager::SaveBuffData(const std::vector<buffdata>& buffs) const {
    eng::SettingsStore& store = eng::SettingsStore::shared();
    store.setBytes(savekey::kBuffInfo, savedblob::packBuffs(buffs));
    store.flush();
}

void DataManager::LoadBuffData() const {
    if (!hero_) return;
    std::vector<buffdata> buffs;
    for (const buffdata& b :
         savedblob::unpackBuffs(eng::SettingsStore::shared().getBytes(savekey::kBuffInfo))) {
        if (const char* damage = damageOf(b)) {
            eng::logWarn("data", savekey::kBuffInfo, ": a record of type ", b.type, " with ",
                         damage, " is dropped");
            continue;
        }
        buffdata kept = b;
        if (kept.remaining > kLongestBuffSeconds) {
            eng::logWarn("data", savekey::kBuffInfo, ": a record of type ", b.type, " runs ",
                         b.remaining, " s; shortened to ", kLongestBuffSeconds, " s");
            kept.remaining = kLongestBuffSeconds;
        }
        if (IsItemTypeBuff(kept.type))
            if (RentalProgress* rental = RentalProgress::current())
                rental->SetCurrentItemIndex(kept.index);
        buffs.push_back(kept);
    }
    hero_->LoadSavedBuffData(std::move(buffs));
}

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

// A record that cannot be a running buff: a type no version has, or a time that is no number,
// endless or already over (an unlimited buff is saved with its 1.0).
const char* damageOf(const buffdata& b) {
    if (!IsValidBuffType(b.type)) return "an unknown type";
    if (!std::isfinite(b.remaining)) return "a time that is no number";
    if (b.remaining <= 0.f) return "a time already over";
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
        if (IsItemTypeBuff(b.type) && b.index != -1)
            if (RentalProgress* rental = RentalProgress::current())
                rental->SetCurrentItemIndex(b.index);
        buffs.push_back(b);
    }
    hero_->LoadSavedBuffData(std::move(buffs));
}

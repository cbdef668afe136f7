// SPDX-License-Identifier: MIT
// The hero's buff list: adding, removing, counting down and the getters the HUD walks.
#include <algorithm>

#include "battle/Daddy.h"
#include "state/DataManager.h"
#include "state/GameEvents.h"
#include "state/GameParts.h"
#include "world/DayManager.h"

namespace {
// Remaining times reach the store at least this often (seconds), so a crash loses little.
constexpr float kBuffSaveInterval = 5.f;
// GetBuffType returns this for a slot outside the list, so a walk over the slots can tell where
// the buffs end.
constexpr int kNoBuffType = 11;

bool isType(const buffdata& b, bufftype type) {
    return b.type == static_cast<std::int32_t>(type);
}
}  // namespace

void Daddy::AddBuff(const buffdata& buff) {
    if (!IsValidBuffType(buff.type)) return;
    // A new buff of a type replaces the old one: the old leaves at the next update.
    for (buffdata& b : buffs_)
        if (b.type == buff.type) b.remaining = 0.f;
    // Pushed after the loop above, which would otherwise zero the new buff as well. With a 40 s
    // buff running, a new 60 s one of the same type leaves entries of 0 and 60 until updateBuff
    // drops the first.
    buffs_.push_back(buff);
    gameevent::dispatch(gameevent::kBuffAdd);
    DataManager::getInstance()->SaveBuffData(buffs_);
}

// Unlike AddBuff, this drops the zeroed entries at once. If nothing was dropped, there is neither
// an event nor a save.
void Daddy::RemoveBuff(bufftype type) {
    for (buffdata& b : buffs_)
        if (isType(b, type)) b.remaining = 0.f;
    if (!dropExpired()) return;
    gameevent::dispatch(gameevent::kBuffRemove);
    DataManager::getInstance()->SaveBuffData(buffs_);
}

void Daddy::updateBuff(float dt) {
    bool rentalRunning = false;
    for (buffdata& b : buffs_) {
        if (!IsUnlimitedBuff(b.type)) b.remaining -= dt;
        if (isType(b, bufftype::rental_item) && b.remaining > 0.f) rentalRunning = true;
        if (isType(b, bufftype::snow) && b.remaining <= 0.f) DayManager::getInstance()->OnSnowEnd();
    }
    if (!rentalRunning)
        if (RentalProgress* rental = RentalProgress::current()) rental->SetCurrentItemIndex(-1);
    if (dropExpired()) {
        gameevent::dispatch(gameevent::kBuffRemove);
        DataManager::getInstance()->SaveBuffData(buffs_);
    }
    buffSaveTimer_ += dt;
    if (buffSaveTimer_ > kBuffSaveInterval) {
        buffSaveTimer_ = 0.f;
        DataManager::getInstance()->SaveBuffData(buffs_);
    }
}

// Replaces the whole list without saving it back. An entry that arrives with no time left goes at
// the next updateBuff.
void Daddy::LoadSavedBuffData(std::vector<buffdata> buffs) {
    buffs_ = std::move(buffs);
    gameevent::dispatch(gameevent::kBuffAdd);
}

bool Daddy::AlreadyHaveThisBuffType(bufftype type) const {
    return std::any_of(buffs_.begin(), buffs_.end(),
                       [type](const buffdata& b) { return isType(b, type); });
}

int Daddy::GetBuffType(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(buffs_.size())) return kNoBuffType;
    return buffs_[slot].type;
}

float Daddy::GetBuffRemainTime(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(buffs_.size())) return 0.f;
    return buffs_[slot].remaining;
}

// Returns 0 for a type that is not held, the same answer as for a buff that has just run out.
float Daddy::GetBuffRemainTime(bufftype type) const {
    const auto it = std::find_if(buffs_.begin(), buffs_.end(),
                                 [type](const buffdata& b) { return isType(b, type); });
    return it == buffs_.end() ? 0.f : it->remaining;
}

// Returns true if at least one buff was removed; callers use this to decide on the event and the
// save.
bool Daddy::dropExpired() {
    return std::erase_if(buffs_, [](const buffdata& b) { return b.remaining <= 0.f; }) > 0;
}

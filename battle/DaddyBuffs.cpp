#include <algorithm>

#include "battle/Daddy.h"
#include "engine/events/EventDispatcher.h"
#include "state/DataManager.h"

namespace {
// Remaining times reach the store at least this often, so a crash loses little.
constexpr float kBuffSaveInterval = 5.f;

void dispatch(const char* event) {
    eng::EventDispatcher::instance().dispatchCustomEvent(event);
}
}  // namespace

void Daddy::AddBuff(const buffdata& buff) {
    if (!IsValidBuffType(buff.type)) return;
    for (buffdata& b : buffs_)
        if (b.type == buff.type) b.remaining = 0.f;
    buffs_.push_back(buff);
    dispatch("BuffAddEvent");
    DataManager::getInstance()->SaveBuffData(buffs_);
}

void Daddy::RemoveBuff(bufftype type) {
    for (buffdata& b : buffs_)
        if (b.type == static_cast<std::int32_t>(type)) b.remaining = 0.f;
    if (!dropExpired()) return;
    dispatch("BuffRemoveEvent");
    DataManager::getInstance()->SaveBuffData(buffs_);
}

void Daddy::updateBuff(float dt) {
    for (buffdata& b : buffs_)
        if (!IsUnlimitedBuff(b.type)) b.remaining -= dt;
    if (dropExpired()) {
        dispatch("BuffRemoveEvent");
        DataManager::getInstance()->SaveBuffData(buffs_);
    }
    buffSaveTimer_ += dt;
    if (buffSaveTimer_ > kBuffSaveInterval) {
        buffSaveTimer_ = 0.f;
        DataManager::getInstance()->SaveBuffData(buffs_);
    }
}

void Daddy::LoadSavedBuffData(std::vector<buffdata> buffs) {
    buffs_ = std::move(buffs);
    dispatch("BuffAddEvent");
}

bool Daddy::AlreadyHaveThisBuffType(bufftype type) const {
    return std::any_of(buffs_.begin(), buffs_.end(), [type](const buffdata& b) {
        return b.type == static_cast<std::int32_t>(type);
    });
}

bool Daddy::dropExpired() {
    return std::erase_if(buffs_, [](const buffdata& b) { return b.remaining <= 0.f; }) > 0;
}

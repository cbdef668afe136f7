// The hero's buffs in the saved game: 12-byte records of type, index and time left.
#include <cmath>

#include "app/GameScene.h"
#include "battle/Daddy.h"
#include "engine/base/Log.h"
#include "engine/store/SettingsStore.h"
#include "rewards/RentalManager.h"
#include "state/DataManager.h"
#include "state/SaveKeys.h"
#include "state/SavedBlobs.h"

namespace {

constexpr std::size_t kRecordSize = 12;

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
    std::vector<std::uint8_t> blob;
    blob.reserve(buffs.size() * kRecordSize);
    for (const buffdata& b : buffs) {
        savedblob::putInt32(blob, b.type);
        savedblob::putInt32(blob, b.index);
        savedblob::putFloat(blob, b.remaining);
    }
    eng::SettingsStore& store = eng::SettingsStore::shared();
    store.setBytes(savekey::kBuffInfo, blob);
    store.flush();
}

void DataManager::LoadBuffData() const {
    Daddy* hero = scene_ ? scene_->getDaddy() : nullptr;
    if (!hero) return;
    const eng::SettingBytes blob = eng::SettingsStore::shared().getBytes(savekey::kBuffInfo);
    std::vector<buffdata> buffs;
    for (std::size_t at = 0; at + kRecordSize <= blob.size(); at += kRecordSize) {
        buffdata b;
        b.type = savedblob::int32At(blob, at);
        b.index = savedblob::int32At(blob, at + 4);
        b.remaining = savedblob::floatAt(blob, at + 8);
        if (const char* damage = damageOf(b)) {
            eng::logWarn("data", savekey::kBuffInfo, ": a record of type ", b.type, " with ",
                         damage, " is dropped");
            continue;
        }
        if (IsItemTypeBuff(b.type) && b.index != -1)
            RentalManager::getInstance()->SetCurrentItemIndex(b.index);
        buffs.push_back(b);
    }
    hero->LoadSavedBuffData(std::move(buffs));
}

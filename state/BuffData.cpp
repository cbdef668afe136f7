// The hero's buffs as the rest of the game sees them: effect values, and their saved form.
#include <cstring>

#include "app/GameScene.h"
#include "battle/Daddy.h"
#include "engine/store/SettingsStore.h"
#include "state/DataManager.h"
#include "state/SaveKeys.h"

namespace {

// Three 32-bit fields: type, index and the time left. Changing it makes stored lists unreadable.
constexpr std::size_t kRecordSize = 12;

// Writes the lowest byte first whatever the machine's own order, so 300 becomes 2C 01 00 00 in
// hex.
void putLE32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// The caller makes sure that four bytes can be read at p. Each byte is widened to unsigned before
// its shift, so a high top byte never reaches the sign bit of an int.
std::uint32_t getLE32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

}  // namespace

// Each type handled here feeds a single effect and gives 0 for the others, so the caller can add
// up the whole list without checking types.
int DataManager::GetBuffEffectValue(const buffdata& buff, buffeffect effect) const {
    const int rebirthLevel = GetDaddyLevel(daddy_button_type::rebirth);
    switch (static_cast<bufftype>(buff.type)) {
        case bufftype::autoattack:
        case bufftype::cube_autoattack:
            return effect == buffeffect::auto_attack ? 10 : 0;
        case bufftype::upsidedown:
            // Grows with the rebirth level: 8 at level 1, 10 at level 3.
            return effect == buffeffect::auto_attack ? rebirthLevel + 7 : 0;
        case bufftype::cube_goldbox:
            return effect == buffeffect::goldbox_speed ? 80 : 0;
        case bufftype::rebirth_buff:
            // Level 1 means no rebirth yet and gives 0; level 3 gives 600 percent.
            return effect == buffeffect::damage_percent ? 300 * (rebirthLevel - 1) : 0;
        case bufftype::present_damage:
            return effect == buffeffect::damage_percent ? 900 : 0;
        case bufftype::present_coin:
            return effect == buffeffect::tap_coins ? 10 : 0;
        // Rental items and time buffs take their effects from their tables, which come with the
        // rental shop and the time buffs.
        default:
            return 0;
    }
}

// Shares add up and do not multiply: a present_damage buff beside a rebirth_buff at level 3 gives
// 900 + 600 = 1500 percent. Without a scene or hero the total is 0.
int DataManager::GetTotalBuffEffectValue(buffeffect effect) const {
    const Daddy* hero = scene_ ? scene_->getDaddy() : nullptr;
    if (!hero) return 0;
    std::int32_t total = 0;
    for (const buffdata& b : hero->GetBuffs()) total += GetBuffEffectValue(b, effect);
    return total;
}

// Replaces the whole stored list, so an empty one clears the buffs saved before, and flushes at
// once.
void DataManager::SaveBuffData(const std::vector<buffdata>& buffs) const {
    std::vector<std::uint8_t> blob;
    blob.reserve(buffs.size() * kRecordSize);
    for (const buffdata& b : buffs) {
        std::uint32_t remaining;
        // Copies the bits of the float, so the time left comes back exactly; a cast would cut off
        // its fraction.
        std::memcpy(&remaining, &b.remaining, 4);
        putLE32(blob, static_cast<std::uint32_t>(b.type));
        putLE32(blob, static_cast<std::uint32_t>(b.index));
        putLE32(blob, remaining);
    }
    eng::SettingsStore& store = eng::SettingsStore::shared();
    store.setBytes(savekey::kBuffInfo, blob);
    store.flush();
}

void DataManager::LoadBuffData() const {
    Daddy* hero = scene_ ? scene_->getDaddy() : nullptr;
    if (!hero) return;
    const auto blob = eng::SettingsStore::shared().getBytes(savekey::kBuffInfo);
    std::vector<buffdata> buffs;
    // Adding to the offset, not subtracting from the size, keeps an empty blob from wrapping the
    // unsigned arithmetic. An incomplete record at the end is ignored: 30 bytes give two buffs.
    for (std::size_t at = 0; at + kRecordSize <= blob.size(); at += kRecordSize) {
        buffdata b;
        b.type = static_cast<std::int32_t>(getLE32(&blob[at]));
        b.index = static_cast<std::int32_t>(getLE32(&blob[at + 4]));
        const std::uint32_t remaining = getLE32(&blob[at + 8]);
        std::memcpy(&b.remaining, &remaining, 4);
        // One record with an unknown type is left out without losing those after it.
        if (IsValidBuffType(b.type)) buffs.push_back(b);
    }
    hero->LoadSavedBuffData(std::move(buffs));
}

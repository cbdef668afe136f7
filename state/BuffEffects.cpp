// SPDX-License-Identifier: MIT
// What the hero's buffs are worth: one buff's share of an effect, the totals the game reads, the
// popup lines, and the list as the HUD walks it.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/FillText.h"
#include "core/TextManager.h"
#include "state/DataManager.h"
#include "state/GameParts.h"

namespace {
// The answer of GetBuffType when there is no scene or no hero to ask.
constexpr int kNoBuffType = 11;

// The rental tables name their effects by plain number, so effects are compared as integers.
int effectNumber(buffeffect e) {
    return static_cast<int>(e);
}
}  // namespace

int DataManager::GetBuffType(int slot) const {
    return hero_ ? hero_->GetBuffType(slot) : kNoBuffType;
}

float DataManager::GetBuffRemainTime(int slot) const {
    return hero_ ? hero_->GetBuffRemainTime(slot) : 0.f;
}

float DataManager::GetBuffRemainTime(bufftype type) const {
    return hero_ ? hero_->GetBuffRemainTime(type) : 0.f;
}

int DataManager::GetBuffEffectValue(const buffdata& buff, buffeffect effect) const {
    const int e = effectNumber(effect);
    const int rebirthLevel = GetDaddyLevel(daddy_button_type::rebirth);
    switch (static_cast<bufftype>(buff.type)) {
        case bufftype::rental_item: {
            const RentalProgress* rental = RentalProgress::current();
            if (!rental) return 0;
            if (e == rental->GetBuffEffect1(buff.index))
                return rental->GetBuffEffectValue1(buff.index);
            if (e == rental->GetBuffEffect2(buff.index))
                return rental->GetBuffEffectValue2(buff.index);
            return 0;
        }
        case bufftype::time_buff: {
            if (!hero_ || e != effectNumber(hero_->GetCurrentTimeBuffEffect())) return 0;
            return hero_->GetCurrentTimeBuffValue();
        }
        case bufftype::autoattack:
        case bufftype::cube_autoattack:
            return effect == buffeffect::auto_attack ? 10 : 0;
        case bufftype::upsidedown:
            return effect == buffeffect::auto_attack ? rebirthLevel + 7 : 0;
        case bufftype::cube_goldbox:
            return effect == buffeffect::goldbox_speed ? 80 : 0;
        case bufftype::rebirth_buff:
            return effect == buffeffect::damage_percent ? kRebirthBonusPercent * (rebirthLevel - 1)
                                                        : 0;
        case bufftype::present_damage:
            return effect == buffeffect::damage_percent ? 900 : 0;
        case bufftype::present_coin:
            return effect == buffeffect::tap_coins ? 10 : 0;
        case bufftype::snow:
            return 0;
    }
    return 0;
}

int DataManager::GetTotalBuffEffectValue(buffeffect effect) const {
    if (!hero_) return 0;
    // Summed wide and held to 32 bits, so that a damaged save full of bonuses cannot overflow.
    std::int64_t total = 0;
    for (const buffdata& b : hero_->GetBuffs()) total += GetBuffEffectValue(b, effect);
    return static_cast<int>(std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Builds one popup line from two texts: the wording of the effect, found by its number, and a
// frame that depends on whether it is the buff's first or second effect. Effect 0 means none and
// gives an empty string.
std::string DataManager::GetBuffDescription(int effect, int value, bool first) const {
    if (effect == 0) return {};
    const TextManager& texts = *TextManager::getInstance();
    const std::string frame = texts.GetString("rentalshop", "etc", first ? "effect 1" : "effect 2");
    const std::string line = texts.GetString("buff", "effect", std::to_string(effect));
    // The formats come from the text table: filled place by place, never handed to printf.
    return fillText(frame, {fillText(line, {std::to_string(value)})});
}

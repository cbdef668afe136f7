// SPDX-License-Identifier: MIT
#include "battle/DaddyHit.h"

#include <algorithm>

#include "core/Random.h"
#include "state/DataManager.h"
#include "state/PercentBonus.h"

namespace {

int buffTotal(buffeffect effect) {
    return DataManager::getInstance()->GetTotalBuffEffectValue(effect);
}

int upgradeValue(daddy_button_type row) {
    return DataManager::getInstance()->GetCurrentDaddyValue(row).toInt();
}

}  // namespace

HeroHitInputs readHeroHitInputs() {
    HeroHitInputs in;
    in.basicDamage =
        DataManager::getInstance()->GetCurrentDaddyValue(daddy_button_type::basic_damage);
    in.damagePercent = buffTotal(buffeffect::damage_percent);
    in.dashBonus =
        upgradeValue(daddy_button_type::dash_damage) + buffTotal(buffeffect::dash_damage_bonus);
    in.airBonus = upgradeValue(daddy_button_type::air_damage);
    in.critBonus = upgradeValue(daddy_button_type::cri_damage) + buffTotal(buffeffect::crit_damage);
    in.critChance = static_cast<float>(upgradeValue(daddy_button_type::cri_chance)) +
                    static_cast<float>(buffTotal(buffeffect::crit_chance));
    return in;
}

HeroHit computeHeroHit(const HeroHitInputs& in, bool inAir, bool isDash, bool onTarget) {
    HeroHit hit;
    BigInteger damage = in.basicDamage;
    // The damage buff goes in first and the hit's own bonus is applied to the result, so the two
    // compound instead of adding up.
    damage = withPercentBonus(damage, in.damagePercent);

    int bonus = 0;
    // A dash wins over the air bonus: dashing into a food in the air counts as a dash only.
    if (isDash) {
        bonus += in.dashBonus;
        hit.type = _damagetype::dash;
    } else if (inAir) {
        bonus += in.airBonus;
        hit.type = _damagetype::air;
    }
    // The points add up: 10 from the upgrade, 5 from the buff and 25 for tapping the food give 40.
    const float chance = in.critChance + (onTarget ? kOnTargetCritChance : 0.f);
    // Drawn every time, so the random sequence does not depend on where the food is.
    const bool critRoll = vuxutil::Random::getBool(chance);
    if (critRoll && !inAir && !isDash) {
        bonus += in.critBonus;
        hit.type = _damagetype::critical;
        hit.critical = true;
    }
    hit.damage = withPercentBonus(damage, bonus);
    return hit;
}

// Multiplies before dividing to keep the precision of whole numbers: 3 percent of 250 is 750 / 100
// = 7. For 20 it would be 0, so it is raised to 1.
BigInteger fifthHitBonus(const BigInteger& maxHp, int percent) {
    return std::max(BigInteger(1), maxHp * percent / 100);
}

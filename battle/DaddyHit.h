// SPDX-License-Identifier: MIT
#pragma once
// The damage of one hero hit, from the upgrade values and the buff totals.

#include "battle/BattleTypes.h"
#include "core/BigInteger.h"

/// What a hit is made of, read from the upgrades and the active buffs at the moment of the hit.
struct HeroHitInputs {
    BigInteger basicDamage;
    int damagePercent = 0;   ///< the damage buff, applied first
    int dashBonus = 0;       ///< percent on a dash: the upgrade plus the dash buff
    int airBonus = 0;        ///< percent on a food in the air
    int critBonus = 0;       ///< percent on a critical hit: the upgrade plus the buff
    float critChance = 0.f;  ///< percent: the upgrade plus the buff
};

/// The upgrade values and buff totals now.
HeroHitInputs readHeroHitInputs();

struct HeroHit {
    BigInteger damage;
    _damagetype type = _damagetype::normal;
    bool critical = false;
};

/// Tapping the food itself raises the critical chance by this many percentage points.
inline constexpr float kOnTargetCritChance = 25.f;

/// One hit. The critical draw is made on every hit, but only a hit on the ground that is not a
/// dash can be critical.
HeroHit computeHeroHit(const HeroHitInputs& in, bool inAir, bool isDash, bool onTarget);

/// Every fifth hit adds `percent` % of the food's starting hit points, at least 1.
BigInteger fifthHitBonus(const BigInteger& maxHp, int percent);

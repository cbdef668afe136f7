// SPDX-License-Identifier: MIT
#pragma once
// Buffs: what the hero holds for a time (or for good), and the effects they grant.

#include <cstdint>

enum class bufftype : std::int32_t {
    rental_item = 0,
    time_buff = 1,
    autoattack = 2,
    upsidedown = 3,
    cube_autoattack = 4,
    cube_goldbox = 5,
    snow = 6,
    rebirth_buff = 7,
    present_damage = 8,
    present_coin = 9,
};

enum class buffeffect : std::int32_t {
    none = 0,
    damage_percent = 1,
    crit_chance = 2,
    crit_damage = 3,
    goldbox_speed = 4,
    auto_attack = 5,
    coin_percent = 6,
    dash_damage_bonus = 7,
    fifth_hit = 8,
    tap_coins = 11,
};

/// One active buff.
struct buffdata {
    std::int32_t type = 0;    ///< a bufftype
    std::int32_t index = -1;  ///< rental item or hour of day; -1 otherwise
    float remaining = 0.f;    ///< seconds; not counted down for unlimited types
};

/// Types 0..9 (the value taken as unsigned, so negatives are invalid too).
inline bool IsValidBuffType(std::int32_t type) {
    return static_cast<std::uint32_t>(type) < 10u;
}
/// The upside-down and rebirth buffs never count down.
inline bool IsUnlimitedBuff(std::int32_t type) {
    return type == static_cast<std::int32_t>(bufftype::upsidedown) ||
           type == static_cast<std::int32_t>(bufftype::rebirth_buff);
}
inline bool IsItemTypeBuff(std::int32_t type) {
    return type == static_cast<std::int32_t>(bufftype::rental_item);
}

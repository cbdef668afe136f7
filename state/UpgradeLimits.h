// SPDX-License-Identifier: MIT
#pragma once
// The highest levels of the upgrade rows, which the tables, the level-ups and the mending of a
// damaged save share.

#include "state/UpgradeTypes.h"

inline constexpr int kMaxBasicDamageLevel = 500;
inline constexpr int kMaxCriChanceLevel = 15;
/// cri_damage stops once its value (50 L + 350) reaches 5000: level 93.
inline constexpr int kMaxCriDamageValue = 5000;
/// dash_damage and air_damage stop once their value (50 L + 50) reaches 4000: level 79.
inline constexpr int kMaxDashAirValue = 4000;
inline constexpr int kMaxFriendLevel = 5;
/// No player reaches it; it keeps 300 × (level − 1) of the rebirth bonus inside 32 bits.
inline constexpr int kMaxRebirthLevel = 1000000;

/// The highest level a saved row may hold; a stored level above it is damage.
inline constexpr int maxSavedDaddyLevel(daddy_button_type row) {
    switch (row) {
        case daddy_button_type::basic_damage:
            return kMaxBasicDamageLevel;
        case daddy_button_type::cri_chance:
            return kMaxCriChanceLevel;
        case daddy_button_type::cri_damage:
            return (kMaxCriDamageValue - 350) / 50;
        case daddy_button_type::dash_damage:
        case daddy_button_type::air_damage:
            return (kMaxDashAirValue - 50) / 50;
        case daddy_button_type::rebirth:
            return kMaxRebirthLevel;
    }
    return 1;
}

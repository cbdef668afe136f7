// SPDX-License-Identifier: MIT
#pragma once
// The occasions of the flavour texts.

enum class Drip : int {
    drip_tap_fast = 0,
    drip_dash_fast = 1,
    drip_menu_upgrade = 2,
    drip_menu_rental = 3,
    drip_menu_goldbox = 4,
    drip_boss = 5,
    drip_reward = 6,
    drip_new_day = 7,
    drip_dog = 8,
    drip_snow = 9,
    drip_idle = 10,
    drip_stage3 = 11,
    drip_extra = 12,
};

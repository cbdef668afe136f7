// SPDX-License-Identifier: MIT
#pragma once
// Where a coin award comes from; it decides how the coins burst out.

enum class coin_source : int {
    coin_food = 0,
    coin_goldbox = 1,
    coin_present = 2,
    coin_offline = 3,
    coin_cubeshop = 4,
    coin_friend = 5,
    coin_tap = 6,
};

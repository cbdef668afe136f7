// SPDX-License-Identifier: MIT
#pragma once
// The kinds of hits a food takes. The numbers are fixed: the HUD and the hit display use them as
// numbers.

enum class _damagetype : int {
    normal = 0,
    air = 1,
    critical = 2,
    dash = 3,
    doom = 4,
    dog = 5,
    friend_arrow = 6,
    friend_air = 7,
    friend_early = 8,
    hud_refresh = 9,
};

// SPDX-License-Identifier: MIT
#pragma once
// What a shown price is paid in. The numbers are fixed: the menus, the upgrade tables and the
// saved rows use them as numbers.

// 3 and 4 were never used.
enum class paytype : int {
    pay_coin = 0,
    pay_cube = 1,
    pay_video = 2,
    pay_day = 5,
    pay_none = 6,
};

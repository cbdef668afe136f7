// SPDX-License-Identifier: MIT
#pragma once
// What a RectButton stands for. The numbers are fixed: the menus and the saved rows use them as
// numbers.

#include "state/PayType.h"

enum class buttontype : int {
    btn_close = 0,
    btn_plain = 1,
    btn_daddy = 2,
    btn_goldbox = 3,
    btn_goldbox_progress = 4,
    btn_item_buff = 5,
    btn_buff = 6,
    btn_rental = 7,
    btn_option = 8,
    btn_friend = 9,
    btn_cube = 10,
};

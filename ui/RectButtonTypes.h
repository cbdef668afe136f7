#pragma once
// What a RectButton stands for and what its shown price is paid in. The numbers are fixed: the
// menus, the upgrade tables and the saved rows use them as numbers.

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

// 3 and 4 were never used.
enum class paytype : int {
    pay_coin = 0,
    pay_cube = 1,
    pay_video = 2,
    pay_day = 5,
    pay_none = 6,
};

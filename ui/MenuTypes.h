// SPDX-License-Identifier: MIT
#pragma once
// The menus and the node tags they find again. The numbers are fixed: the scene and the HUD pass
// them as numbers.

enum _menu : int {
    menu_daddy = 0,
    menu_rental = 1,
    menu_goldbox = 2,
    menu_cubeshop = 3,
    menu_friend = 4,
    menu_option = 5,
    menu_language = 6,
    // 7 is no menu: element list 7 holds the gold box timer bars.
    menu_none = 8,
};

enum _tags : int {
    tag_cover = 10,
    tag_close = 25,
    tag_coin_counter = 32,
    tag_cube_counter = 33,
    tag_line = 44,
    tag_dog_marker = 46,
    tag_cloud_marker = 47,
    tag_snow = 48,
    tag_mob_marker = 49,
    tag_goldbox_bar = 55,
    tag_myself = 67,
};

// SPDX-License-Identifier: MIT
#pragma once
// What the cube shop sells, in the order of its rows.

enum class cubeshopitem : int {
    cubeitem_coin = 0,        ///< a bag of coins worth 9000 s of gold box income
    cubeitem_autoattack = 1,  ///< five more minutes of automatic attacks
    cubeitem_goldboost = 2,   ///< five more minutes of faster gold boxes
    cubeitem_doodoong = 3,    ///< half of the current food's hit points at one blow
};

enum class shopitemtype : int {
    shop_all = 0,
    shop_cube = 1,
};

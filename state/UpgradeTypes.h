// SPDX-License-Identifier: MIT
#pragma once
// The hero's six upgrade rows and the five friends.

enum class daddy_button_type : int {
    basic_damage = 0,
    cri_chance = 1,
    cri_damage = 2,
    dash_damage = 3,
    air_damage = 4,
    rebirth = 5,
};

enum class friendtype : int {
    bow_guy = 0,
    coward_guy = 1,
    mine_guy = 2,
    rich_guy = 3,
    air_guy = 4,
};

inline constexpr int kDaddyRowCount = 6;
inline constexpr int kFriendCount = 5;

// SPDX-License-Identifier: MIT
#pragma once
// The eight achievements; the name is what the game service knows them by.

#include <optional>

enum class questtype : int {
    tap_10 = 0,
    tap_20 = 1,
    tap_30 = 2,
    tap_40 = 3,
    tap_50 = 4,
    day_25 = 5,
    day_50 = 6,
    day_100 = 7,
};

/// The game-service name of an achievement ("10 Tap", ..., "Day 100"); empty outside 0..7.
const char* questName(questtype q);

/// The one tap-speed achievement a tap rate reaches (the highest band first), if any.
std::optional<questtype> tapRateQuest(int tapsPerSecond);

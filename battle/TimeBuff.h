// SPDX-License-Identifier: MIT
#pragma once
// One row of the Time Buff table: the effect the hourly reward grants for that hour of the day.

#include <cstdint>

struct timebuff {
    std::int32_t time = 0;         ///< hour of day, 0..23
    std::int32_t effectIndex = 0;  ///< a buffeffect
    std::int32_t effectValue = 0;
};

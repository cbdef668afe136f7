// SPDX-License-Identifier: MIT
#pragma once
// One row of the Rental Items table: an item that grants a two-effect buff for a time.

#include <string>

struct itemdata {
    int index = 0;
    std::string name;
    int effectIndex1 = 0;  ///< a buffeffect
    int effectValue1 = 0;
    int effectIndex2 = 0;
    int effectValue2 = 0;
    int category = 0;      ///< picks the rental time
    int dayLimitLow = 0;   ///< offered from this day
    int dayLimitHigh = 0;  ///< offered up to this day; 0 for ever

    bool offeredOn(int day) const {
        return day >= dayLimitLow && (day <= dayLimitHigh || dayLimitHigh == 0);
    }
};

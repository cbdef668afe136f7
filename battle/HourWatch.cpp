// SPDX-License-Identifier: MIT
#include "battle/HourWatch.h"

bool HourWatch::check(const eng::CalendarTime& time) {
    if (!lastHour_) lastHour_ = time.hour;
    const bool newHour = time.hour != *lastHour_ && time.minute == 0 && time.second == 0;
    lastHour_ = time.hour;
    return newHour;
}

// SPDX-License-Identifier: MIT
#pragma once
// Watches the local clock for the start of a new hour: the hourly reward comes once, in the first
// second of an hour, and only to a game that was already running before that hour began.

#include <optional>

#include "core/CurrentInstance.h"

#include "engine/time/Clock.h"

class HourWatch : public CurrentInstance<HourWatch> {
  public:
    /// The watch of the game in play (each game keeps one, with its managers): the hour seen last
    /// is shared, so a hero made again within the same hour is not rewarded again. nullptr when
    /// no game lives.
    static HourWatch* shared() { return current(); }

    /// One look at the clock. True when `time` lies in the first second (hh:00:00) of an hour
    /// other than the one seen last. The first look only records its hour.
    bool check(const eng::CalendarTime& time);

    /// The hour of the last look; none before the first.
    std::optional<int> lastHourSeen() const { return lastHour_; }

  private:
    std::optional<int> lastHour_;
};

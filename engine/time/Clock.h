// SPDX-License-Identifier: MIT
#pragma once
// The one clock every read of time goes through. Normally it is the system's wall clock; headless
// runs and tests switch it to a virtual clock that starts at a chosen Unix time and moves only when
// the app advances it by game time, so a run can be replayed exactly.

#include <string>

namespace eng {

/// Local calendar time of a clock reading.
struct CalendarTime {
    int year = 1970;
    int month = 1;      ///< 1..12
    int day = 1;        ///< 1..31
    int hour = 0;       ///< 0..23
    int minute = 0;     ///< 0..59
    int second = 0;     ///< 0..60
    int dayOfYear = 0;  ///< 0..365, 0 is January 1st
};

/// "20260101T093000Z": the UTC second of `unixSeconds`, for file names that sort by time.
std::string utcStamp(double unixSeconds);

class Clock {
  public:
    static Clock& instance();

    /// Seconds since the Unix epoch, with fractions.
    double now() const;
    /// Local calendar time of `now()` (in the process's time zone).
    CalendarTime localTime() const;
    static CalendarTime localTimeAt(double unixSeconds);

    /// Switches to virtual time starting at `unixSeconds`.
    void useVirtualTime(double unixSeconds);
    /// Back to the system's wall clock.
    void useSystemTime() { virtual_ = false; }
    bool isVirtual() const { return virtual_; }
    /// Moves virtual time forward by `seconds` of game time; no effect on the system clock.
    void advance(double seconds);

  private:
    bool virtual_ = false;
    double virtualNow_ = 0.0;
};

}  // namespace eng

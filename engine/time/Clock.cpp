// SPDX-License-Identifier: MIT
#include "engine/time/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace eng {
namespace {

/// A time kept to the years 1000 to 9999, in whole seconds: any double converts without overflow,
/// and a stamp made of it is always a valid name of one length. Not a number counts as 0.
std::time_t calendarSeconds(double unixSeconds) {
    constexpr double kFirst = -30610224000.0;
    constexpr double kLast = 253402300799.0;
    const double kept = std::isnan(unixSeconds) ? 0.0 : std::clamp(unixSeconds, kFirst, kLast);
    return static_cast<std::time_t>(std::floor(kept));
}

}  // namespace

Clock& Clock::instance() {
    static Clock clock;
    return clock;
}

double Clock::now() const {
    if (virtual_) return virtualNow_;
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

CalendarTime Clock::localTime() const {
    return localTimeAt(now());
}

CalendarTime Clock::localTimeAt(double unixSeconds) {
    const std::time_t t = calendarSeconds(unixSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
            tm.tm_min,         tm.tm_sec,     tm.tm_yday};
}

std::string utcStamp(double unixSeconds) {
    const std::time_t t = calendarSeconds(unixSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &tm);
    return text;
}

void Clock::useVirtualTime(double unixSeconds) {
    virtual_ = true;
    virtualNow_ = unixSeconds;
}

void Clock::advance(double seconds) {
    if (virtual_ && seconds > 0.0) virtualNow_ += seconds;
}

}  // namespace eng

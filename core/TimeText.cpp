// SPDX-License-Identifier: MIT
#include "core/TimeText.h"

#include <cstdio>
#include <limits>

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;

// Whole seconds of a countdown, held to what an int holds: a time that is no number or below
// zero counts as 0, one past the range as its largest value (a damaged save can hold either).
int wholeSeconds(float seconds) {
    constexpr int kMost = std::numeric_limits<int>::max();
    if (!(seconds > 0.f)) return 0;
    if (seconds >= static_cast<float>(kMost)) return kMost;
    return static_cast<int>(seconds);
}

}  // namespace

std::string CountdownText(float remainingSeconds) {
    char text[48];
    if (remainingSeconds > 0.f && remainingSeconds < kMinute) {
        // Tenths cut, not rounded, so the text never shows more time than is left.
        const int tenths = static_cast<int>(remainingSeconds * 10.f);
        std::snprintf(text, sizeof text, "%d.%d s", tenths / 10, tenths % 10);
        return text;
    }
    const int whole = wholeSeconds(remainingSeconds);
    if (whole < kMinute) return "0.0 s";
    if (whole < kHour)
        std::snprintf(text, sizeof text, "%d:%02d", whole / kMinute, whole % kMinute);
    else
        std::snprintf(text, sizeof text, "%d:%02d:%02d", whole / kHour, whole % kHour / kMinute,
                      whole % kMinute);
    return text;
}

std::string BuffTimerText(float remainingSeconds, bool unlimited) {
    if (unlimited) return "\u221e";
    return CountdownText(remainingSeconds);
}

std::string PeriodText(int seconds) {
    char text[48];
    if (seconds < 2 * kMinute || seconds % kMinute != 0)
        std::snprintf(text, sizeof text, "%d s", seconds < 0 ? 0 : seconds);
    else if (seconds < 2 * kHour || seconds % kHour != 0)
        std::snprintf(text, sizeof text, "%d min", seconds / kMinute);
    else
        std::snprintf(text, sizeof text, "%d h", seconds / kHour);
    return text;
}

// SPDX-License-Identifier: MIT
#include "ui/TimerText.h"

#include <cstdio>
#include <limits>

namespace {

// Whole seconds of a countdown, held to what an int holds: a time that is no number or below
// zero counts as 0, one past the range as its largest value (a damaged save can hold either).
int wholeSeconds(float seconds) {
    constexpr int kMost = std::numeric_limits<int>::max();
    if (!(seconds > 0.f)) return 0;
    if (seconds >= static_cast<float>(kMost)) return kMost;
    return static_cast<int>(seconds);
}

// Hundredths of the second, while a float still has them.
int hundredthsOf(float seconds) {
    constexpr float kWithHundredths = 1e6f;  // seconds
    if (!(seconds > 0.f) || seconds >= kWithHundredths) return 0;
    return static_cast<int>(seconds * 100.f) % 100;
}

}  // namespace

std::string GoldBoxTimerText(float remainingSeconds) {
    const int whole = wholeSeconds(remainingSeconds);
    const int hundredths = hundredthsOf(remainingSeconds);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", (whole / 60) % 60, whole % 60, hundredths);
    return text;
}

std::string BuffTimerText(float remainingSeconds, bool unlimited) {
    if (unlimited) return "\u221e";
    const int whole = wholeSeconds(remainingSeconds);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return text;
}

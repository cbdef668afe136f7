#include "ui/TimerText.h"

#include <cstdio>

std::string GoldBoxTimerText(float remainingSeconds) {
    const int whole = static_cast<int>(remainingSeconds);
    const int hundredths = static_cast<int>(remainingSeconds * 100.f) % 100;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", (whole / 60) % 60, whole % 60, hundredths);
    return text;
}

std::string BuffTimerText(float remainingSeconds, bool unlimited) {
    if (unlimited) return "\u221e";
    const int whole = static_cast<int>(remainingSeconds);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return text;
}

// SPDX-License-Identifier: MIT
#pragma once
// The countdown texts of the gold box bars and the buff icons.

#include <string>

// A time that is no number or below zero shows as 0; one past the int range as its largest value.

/// "mm:ss:hh" of a gold box's remaining seconds: minutes within the hour, seconds, hundredths.
std::string GoldBoxTimerText(float remainingSeconds);

/// "mm:ss" of a buff's whole remaining seconds (minutes not capped at 60), or "∞" for a buff
/// that never runs out.
std::string BuffTimerText(float remainingSeconds, bool unlimited);

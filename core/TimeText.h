// SPDX-License-Identifier: MIT
#pragma once
// Times as a player reads them at a glance: countdowns of the gold box bars and the buff icons,
// and the period a gold box pays in.

#include <string>

// A time that is no number or below zero shows as 0; one past the int range as its largest value.

/// A countdown: "3.0 s" under a minute (tenths), "1:05" under an hour, "1:05:50" from an hour on.
std::string CountdownText(float remainingSeconds);

/// A buff's countdown as CountdownText, or "∞" for a buff that never runs out.
std::string BuffTimerText(float remainingSeconds, bool unlimited);

/// A period in the largest whole unit it fills: "3 s", "90 s", "2 min", "90 min", "2 h".
std::string PeriodText(int seconds);

// SPDX-License-Identifier: MIT
#pragma once
// One line about a saved game for the command-line tools: its day, coins and last play time.

#include <string>

#include "engine/store/SettingsFile.h"

/// "day 101 stage 3, coins 1.234A, last played 2026-01-01 09:30:00 UTC".
std::string describeSave(const eng::SettingValues& values);

/// "2026-01-01 09:30:00 UTC"; "never" for 0 or a time no clock shows.
std::string utcText(double unixSeconds);

// SPDX-License-Identifier: MIT
#pragma once
// The valid range of every saved number, in one table, and the mending of a store that holds one
// outside it (a damaged file, a hand edit, an old or foreign import).

#include <string>
#include <vector>

namespace eng {
class SettingsStore;
}

/// The most stages day 299 may have counted: the last day keeps counting past 10, but no real
/// play reaches a million stages, and the stage sums stay far from overflowing.
inline constexpr int kLastDayMostStages = 1000000;

/// Brings every saved number of `store` into its range in the store itself, so what the game
/// reads and what it saves back are valid: levels, the day and its stage (1 to 10, or up to
/// kLastDayMostStages on the last day), the dog's count, the snow time (0 to 300 s) and the
/// saved times (a time past the year 9999 is none). A number that is not finite takes the key's
/// default. Each mended key is logged once, naming it; returns the keys mended.
std::vector<std::string> mendSavedNumbers(eng::SettingsStore& store);

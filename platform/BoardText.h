// SPDX-License-Identifier: MIT
#pragma once
// The lines of the leaderboard and achievement screens in the player's language (the text
// table's "board" texts; their English when no game is loaded). Made on the game's thread.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/CloudSync.h"

namespace boardtext {

/// The board's own name ("Max Day", "Achievements") as the player reads it.
std::string title(const std::string& board);
/// The player's best on this machine.
std::string best(long long score);
/// Said when the shared board could not be read.
std::string unreachable();
/// The first `top` entries, then the player's own place (or that they are not on it yet).
std::vector<std::string> ranking(const std::vector<cloud::BoardEntry>& entries,
                                 const std::string& player, std::size_t top);
/// One achievement and whether it is unlocked.
std::string achievement(const std::string& name, bool unlocked);

}  // namespace boardtext

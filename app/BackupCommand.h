// SPDX-License-Identifier: MIT
#pragma once
// `yarvel store backups` and `yarvel store restore FILE`: the rolling copies of the player's
// store in the data folder's backups/.
//   yarvel store backups         lists them, oldest first, with their day, coins and time
//   yarvel store restore FILE    puts one back (a name in backups/ or a path); the current
//                                store is backed up first
// Both take --data-dir DIR; restore refuses while the game runs on that folder. Exit codes: 0
// done, 1 not done (the game runs, the copy failed), 2 bad usage or a FILE that is no store.

#include <iosfwd>
#include <string>
#include <vector>

namespace eng::cli {
class Command;
}

/// The whole `store` command under `parent`: the engine's dump and set, and backups and
/// restore; they print to `out` and `err`.
void addStoreCommand(eng::cli::Command& parent, std::ostream& out, std::ostream& err);

/// `words` are the words after "store", read as the program's `store` command reads them.
int runStoreCommandWithBackups(const std::vector<std::string>& words, std::ostream& out,
                               std::ostream& err);

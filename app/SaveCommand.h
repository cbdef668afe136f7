// SPDX-License-Identifier: MIT
#pragma once
// `yarvel save ...`: moving a saved game between machines as the same JSON document the cloud
// slot gets.
//   yarvel save export FILE    writes the player's save to FILE
//   yarvel save import FILE    restores the save in FILE (the current one is backed up first)
// Both take --data-dir DIR and refuse while the game runs on that folder. Exit codes: 0 done,
// 1 it could not be done (game running, nothing saved, no backup), 2 bad usage or a bad file.

#include <iosfwd>
#include <string>
#include <vector>

namespace eng::cli {
class Command;
}

/// The `save` command under `parent`, printing to `out` and `err`.
void addSaveCommand(eng::cli::Command& parent, std::ostream& out, std::ostream& err);

/// `words` are the words after "save", read as the program's `save` command reads them.
int runSaveCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);

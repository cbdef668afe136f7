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

/// `words` are the words after "save".
int runSaveCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);

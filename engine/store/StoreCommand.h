// SPDX-License-Identifier: MIT
#pragma once
// `APP store ...`: look into and edit the player's settings store from the command line.
//   APP store dump                    every key as one JSON object a line
//   APP store set KEY TYPE VALUE      writes one key (TYPE: bool int float double text bytes)
// Both take --data-dir DIR. Exit codes: 0 done, 1 the store could not be written (the reason is
// said; set prints what the file holds after), 2 bad usage or a store that cannot be written.

#include <iosfwd>
#include <string>
#include <vector>

namespace eng {

namespace cli {
class Command;
}

/// Gives `store` (the command word "store") --data-dir and its commands dump and set, which
/// print to `out` and `err`.
void addStoreCommands(cli::Command& store, std::ostream& out, std::ostream& err);

/// `words` are the words after "store", read as the program's `store` command reads them.
int runStoreCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);

}  // namespace eng

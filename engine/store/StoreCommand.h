#pragma once
// `yarvel store ...`: look into and edit the player's settings store from the command line.
//   yarvel store dump                    every key as one JSON object a line
//   yarvel store set KEY TYPE VALUE      writes one key (TYPE: bool int float double text bytes)
// Both take --data-dir DIR. Exit codes: 0 done, 1 the store could not be written, 2 bad usage.

#include <iosfwd>

namespace eng {

/// `argv[0]` is the word "store" (main passes argc - 1, argv + 1); output goes to stdout/stderr.
int runStoreCommand(int argc, char** argv);
int runStoreCommand(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace eng

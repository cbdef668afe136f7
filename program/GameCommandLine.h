// SPDX-License-Identifier: MIT
#pragma once
// The yarvel executable's whole command line: the engine's flags, the game's own, its keys, the
// help's sections and every command (store, save, sim).

#include <functional>
#include <iosfwd>

namespace eng {
class CommandLine;
}

/// What the game's own switches do to the run.
struct GameSwitches {
    std::function<void()> noAnalytics{};
    std::function<void()> engineTestScene{};
};

/// Defines it all on `line`; the commands print to `out` and `err`.
void defineGameCommandLine(eng::CommandLine& line, std::ostream& out, std::ostream& err,
                           GameSwitches switches);

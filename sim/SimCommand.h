// SPDX-License-Identifier: MIT
#pragma once
// `yarvel sim`: plays the real game with a bot, headless and undrawn, as fast as the machine
// allows, and writes what happened as a CSV, a plot and a pacing report.

namespace eng::cli {
class Command;
}

/// The `sim` command under `parent`; exit codes 0 fine, 1 the run failed, 2 bad flags.
void addSimCommand(eng::cli::Command& parent);

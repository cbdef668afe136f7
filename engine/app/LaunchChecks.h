// SPDX-License-Identifier: MIT
#pragma once
// What the flags ask for that cannot work, found before anything runs, so a long headless run
// does not fail at its end: a run that would never stop, a capture that could not be written, an
// asset folder without the app's assets.

#include <string>

#include "engine/app/CommandLine.h"

namespace eng {

/// The first problem, as a message for the user; empty when there is none. `assetRoot` is the
/// folder the assets would be read from.
std::string launchProblem(const LaunchOptions& options, const std::string& assetRoot);

/// Why `file` could not be written as a new or replaced file; empty when it could.
std::string whyNotWritable(const std::string& file);

}  // namespace eng

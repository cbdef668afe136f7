// SPDX-License-Identifier: MIT
#pragma once
// The two soak runs and what they are told.

#include <string>

namespace soak {

struct KillOptions {
    int kills = 0;
    /// The game executable.
    std::string game;
    /// The soak's own folder: the player's data folder, the logs and the figures go in it.
    std::string work;
    unsigned seed = 0;
    /// Kills come at a random moment up to this many seconds after the start.
    double latestKill = 3.0;
};

struct LongOptions {
    double hours = 0;
    std::string game;
    std::string work;
    unsigned seed = 0;
    /// Wall seconds between two memory samples.
    double every = 60.0;
};

/// Exit code 0 when no run lost anything or left a store that does not open, 1 otherwise.
int runKillSoak(const KillOptions& options);
/// Exit code 0 when the session played to its end cleanly, 1 otherwise.
int runLongSoak(const LongOptions& options);

/// Empties `folder` (making it when missing) for a new player; false, said, when it cannot be.
bool makeFreshFolder(const std::string& folder);
/// "1 h 02 m 03 s".
std::string durationText(double seconds);
/// Prints one progress or result line, "[soak] ..." on stdout.
void say(const std::string& line);

}  // namespace soak

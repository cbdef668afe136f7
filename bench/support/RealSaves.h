// SPDX-License-Identifier: MIT
#pragma once
// Saves of real play for the benchmarks, made by the simulator and kept in tests/data/saves/ as
// save documents: a day-150 player who fights and buys, and a day-250 player with five friends.
// To make them again (say, after the design tables change):
//   yarvel sim --strategy active --hours 3 --save-to /tmp/day150      (day 152 today)
//   yarvel sim --strategy active --hours 14.4 --save-to /tmp/day250   (day 252 today)
//   for i in 1 2 3 4 5; do                   (5: each friend's last level)
//     yarvel store set vux_DaddyFriend${i}Data int 5 --data-dir /tmp/day250; done
//   yarvel save export tests/data/saves/day150.json --data-dir /tmp/day150   (and day250)

#include <filesystem>
#include <string>

struct RealSave {
    const char* name;
    /// The document's path, or empty for a new player.
    std::string document;
};

/// A new player, then the two kept saves.
const RealSave* realSaves();
inline constexpr int kRealSaveCount = 3;

/// Puts `save` into the empty data folder `dataDir` through `executable`'s `save import`; false
/// when it could not.
bool importRealSave(const std::string& executable, const RealSave& save,
                    const std::filesystem::path& dataDir);

/// The wall-clock time the save was last played at, so that a run started from it plays on at
/// once instead of paying (and showing) a long absence; 0 for a new player.
double lastPlayTimeOf(const RealSave& save);

// SPDX-License-Identifier: MIT
#pragma once
// The --data-dir DIR flag that every command on the player's files shares, and how the help
// names the data folder.

#include <string>

namespace eng::cli {
class Command;
}

namespace eng::host {

/// --data-dir DIR on `command` and every command under it: the player's files are read and
/// written there (setDataDir).
void addDataDirFlag(cli::Command& command);

/// "$XDG_DATA_HOME/NAME/ (~/.local/share/NAME/ when XDG_DATA_HOME is not set)".
std::string defaultDataDirText();

}  // namespace eng::host

// SPDX-License-Identifier: MIT
#include "engine/host/DataDirFlag.h"

#include "engine/base/AppIdentity.h"
#include "engine/cli/Command.h"
#include "engine/host/Host.h"

namespace eng::host {

void addDataDirFlag(cli::Command& command) {
    command
        .flag("--data-dir", {"DIR"},
              "the player's data folder (default " + defaultDataDirText() + ")",
              [](const std::vector<std::string>& values) {
                  setDataDir(values[0]);
                  return std::string();
              })
        .shared();
}

std::string defaultDataDirText() {
    const std::string& name = appIdentity().name;
    return "$XDG_DATA_HOME/" + name + "/, or ~/.local/share/" + name +
           "/ when XDG_DATA_HOME is not set";
}

}  // namespace eng::host

// SPDX-License-Identifier: MIT
#include "app/DataFolderLock.h"

#include <ostream>

#include "engine/host/Host.h"

std::unique_ptr<eng::StoreLock> lockDataFolder(const std::string& command, std::ostream& err) {
    const std::string folder = eng::host::dataDir();
    if (folder.empty()) {
        err << command << ": no data folder for the player\n";
        return nullptr;
    }
    auto lock = eng::StoreLock::tryAcquire(folder);
    if (!lock)
        err << command << ": the game is running on " << folder
            << " (or the folder cannot be locked); close the game first\n";
    return lock;
}

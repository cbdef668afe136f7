// SPDX-License-Identifier: MIT
#include "state/SaveBackups.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Clock.h"

eng::StoreBackups SavedGameBackups() {
    return eng::StoreBackups(eng::backupFolderOf(SavedGamePath()));
}

std::string SavedGamePath() {
    return eng::host::dataDir() + eng::SettingsStore::kFileName;
}

bool BackupSavedGame() {
    eng::SettingsStore& store = eng::SettingsStore::shared();
    if (!store.isPersistent() || store.keys().empty()) return true;
    // The copy is taken from the file, so changes still in memory must be written out first.
    store.flushNow();
    std::error_code ec;
    if (!std::filesystem::exists(store.path(), ec)) return true;
    const std::string made = SavedGameBackups().add(store.path(), eng::Clock::instance().now());
    // An empty path means no copy was made; false tells the caller not to overwrite the save.
    if (made.empty()) {
        eng::logError("data", "could not back up the saved game ", store.path());
        return false;
    }
    eng::logInfo("data", "saved game backed up to ", made);
    return true;
}

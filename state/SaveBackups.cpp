// SPDX-License-Identifier: MIT
#include "state/SaveBackups.h"

#include <ctime>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/files/AtomicWrite.h"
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
    store.flushNow();
    std::error_code ec;
    if (!std::filesystem::exists(store.path(), ec)) return true;
    const std::string made = SavedGameBackups().add(store.path(), eng::Clock::instance().now());
    if (made.empty()) {
        eng::logError("data", "could not back up the saved game ", store.path());
        return false;
    }
    eng::logInfo("data", "saved game backed up to ", made);
    return true;
}

std::string BackupCloudCopy(const std::string& document) {
    const auto t = static_cast<std::time_t>(eng::Clock::instance().now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &tm);
    const std::string folder = eng::host::dataDir() + "backups";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string path = folder + "/cloud-" + stamp + ".json";
    for (int n = 2; std::filesystem::exists(path, ec); ++n)
        path = folder + "/cloud-" + stamp + "_" + std::to_string(n) + ".json";
    if (!eng::writeFileAtomically(path, document)) {
        eng::logError("data", "could not keep the cloud copy in ", folder);
        return "";
    }
    eng::logInfo("data", "cloud copy kept in ", path);
    return path;
}

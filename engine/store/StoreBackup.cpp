// SPDX-License-Identifier: MIT
#include "engine/store/StoreBackup.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/store/LockWait.h"
#include "engine/store/SqliteReason.h"
#include "engine/time/Clock.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTag = "store";
constexpr const char* kPrefix = "settings-";
constexpr const char* kSuffix = ".db";
// The game may be in the middle of a flush; it never holds the store for long.
constexpr int kBusyRetries = 100;
constexpr int kBusyWaitMs = 20;

/// An open connection that closes itself.
class Connection {
  public:
    Connection(const std::string& path, int flags) {
        if (sqlite3_open_v2(path.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK) {
            logWarn(kTag, "cannot open ", path, ": ", sqliteReason(db_));
            sqlite3_close(db_);
            db_ = nullptr;
            return;
        }
        waitForLocks(db_, patience_);
    }
    ~Connection() { sqlite3_close(db_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* get() const { return db_; }
    explicit operator bool() const { return db_ != nullptr; }

  private:
    // Another program's brief write is waited for this long.
    LockPatience patience_{2000, 0};
    sqlite3* db_ = nullptr;
};

/// Every page of `source` into `target`, as one write transaction of the target.
bool copyPages(const Connection& source, const Connection& target) {
    sqlite3_backup* backup = sqlite3_backup_init(target.get(), "main", source.get(), "main");
    if (!backup) {
        logWarn(kTag, "cannot start a copy: ", sqliteReason(target.get()));
        return false;
    }
    int rc = SQLITE_OK;
    for (int tries = 0; tries < kBusyRetries; ++tries) {
        rc = sqlite3_backup_step(backup, -1);
        if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED) break;
        sqlite3_sleep(kBusyWaitMs);
    }
    const int finished = sqlite3_backup_finish(backup);
    if (rc == SQLITE_DONE && finished == SQLITE_OK) return true;
    logWarn(kTag, "copy failed: ", sqliteReason(rc == SQLITE_DONE ? finished : rc, target.get()));
    return false;
}

bool isBackupName(const std::string& name) {
    return name.starts_with(kPrefix) && name.ends_with(kSuffix);
}

// What a copy cut short (the game killed while it wrote a backup) leaves: the part file and its
// journal, never renamed into a backup.
bool isPartName(const std::string& name) {
    return name.starts_with(kPrefix) && name.find(std::string(kSuffix) + ".part") != name.npos;
}

/// The sequence number a backup keeps (0 for one made before they had one), -1 when unreadable.
int sequenceOf(const std::string& path) {
    const Connection db(path, SQLITE_OPEN_READONLY);
    if (!db) return -1;
    sqlite3_stmt* read = nullptr;
    int sequence = -1;
    if (sqlite3_prepare_v2(db.get(), "PRAGMA user_version", -1, &read, nullptr) == SQLITE_OK &&
        sqlite3_step(read) == SQLITE_ROW)
        sequence = sqlite3_column_int(read, 0);
    sqlite3_finalize(read);
    return sequence;
}

}  // namespace

std::optional<SettingValues> readStoreFile(const std::string& path, std::string* why) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        if (why) *why = ec ? ec.message() : "is not a regular file";
        return std::nullopt;
    }
    return SettingsFile::readOnly(path, why);
}

std::string backupFolderOf(const std::string& storePath) {
    return (fs::path(storePath).parent_path() / "backups").string();
}

bool copyStoreFile(const std::string& from, const std::string& to, int sequence) {
    const std::string part = to + ".part";
    std::error_code ec;
    fs::remove(part, ec);
    bool copied = false;
    {
        const Connection source(from, SQLITE_OPEN_READONLY);
        const Connection target(part, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // The copy takes the source's write-ahead mode; a plain journal lets it be read where
        // nothing can be written beside it.
        const std::string numbered = "PRAGMA user_version = " + std::to_string(sequence);
        copied = source && target && copyPages(source, target) &&
                 sqlite3_exec(target.get(), "PRAGMA journal_mode = DELETE", nullptr, nullptr,
                              nullptr) == SQLITE_OK &&
                 (sequence <= 0 || sqlite3_exec(target.get(), numbered.c_str(), nullptr, nullptr,
                                                nullptr) == SQLITE_OK);
    }
    if (copied) fs::rename(part, to, ec);
    if (!copied || ec) {
        logWarn(kTag, "could not copy the store ", from, " to ", to);
        fs::remove(part, ec);
        return false;
    }
    return true;
}

bool replaceStoreContent(const std::string& from, const std::string& to) {
    if (!readStoreFile(from)) {
        logWarn(kTag, from, " is not a settings store");
        return false;
    }
    const Connection source(from, SQLITE_OPEN_READONLY);
    const Connection target(to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    return source && target && copyPages(source, target);
}

std::string StoreBackups::add(const std::string& storePath, double unixSeconds) const {
    std::error_code ec;
    if (!fs::is_regular_file(storePath, ec)) return {};
    if (!createFolders(folder_)) {
        logWarn(kTag, "no folder for backups at ", folder_);
        return {};
    }
    // Only one program writes backups here (it holds the store's lock): any part is a dead one.
    removeCutShortCopies();
    int sequence = 0;
    for (const std::string& older : list()) sequence = std::max(sequence, sequenceOf(older));
    const std::string stamp = utcStamp(unixSeconds);
    std::string path = (fs::path(folder_) / (kPrefix + stamp + kSuffix)).string();
    for (int n = 2; fs::exists(path, ec); ++n)
        path = (fs::path(folder_) / (kPrefix + stamp + "_" + std::to_string(n) + kSuffix)).string();
    if (!copyStoreFile(storePath, path, sequence + 1)) return {};
    prune(path);
    return path;
}

std::vector<std::string> StoreBackups::list() const {
    struct Copy {
        int sequence;
        double madeAt;
        std::string path;
        // By tie rather than a defaulted <=>, which the web build's std::string lacks.
        bool operator<(const Copy& other) const {
            return std::tie(sequence, madeAt, path) <
                   std::tie(other.sequence, other.madeAt, other.path);
        }
    };
    std::vector<Copy> copies;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder_, ec))
        if (entry.is_regular_file(ec) && isBackupName(entry.path().filename().string())) {
            const std::string path = entry.path().string();
            copies.push_back({sequenceOf(path), madeAt(path), path});
        }
    std::sort(copies.begin(), copies.end());
    std::vector<std::string> paths;
    for (Copy& copy : copies) paths.push_back(std::move(copy.path));
    return paths;
}

std::string StoreBackups::newestIntact() const {
    const std::vector<std::string> paths = list();
    for (auto it = paths.rbegin(); it != paths.rend(); ++it)
        if (readStoreFile(*it)) return *it;
    return {};
}

double StoreBackups::madeAt(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return 0.0;
    return static_cast<double>(info.st_mtim.tv_sec) + info.st_mtim.tv_nsec * 1e-9;
}

void StoreBackups::removeCutShortCopies() const {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder_, ec))
        if (isPartName(entry.path().filename().string())) fs::remove(entry.path(), ec);
}

void StoreBackups::prune(const std::string& keep) const {
    std::vector<std::string> older = list();
    std::erase(older, keep);
    std::error_code ec;
    while (older.size() + 1 > kKept) {
        fs::remove(older.front(), ec);
        older.erase(older.begin());
    }
}

}  // namespace eng

// SPDX-License-Identifier: MIT
#include "engine/store/SettingsFile.h"

#include <sqlite3.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/store/SqliteReason.h"
#include "engine/store/StoreBackup.h"
#include "engine/store/StoreCheck.h"

namespace eng {
namespace {

constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, "
    "value)";
constexpr const char* kSelect = "SELECT key, type, value FROM settings";
constexpr const char* kUpsert =
    "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
// Deleting a key that has no row still ends in SQLITE_DONE, so erasing a value that was set but
// never flushed is no error.
constexpr const char* kErase = "DELETE FROM settings WHERE key = ?1";

bool exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() !=
           std::filesystem::file_type::not_found;
}

/// Renames `from` to `to` when there is such a file; false when one was there and stayed.
bool moveIfThere(const std::string& from, const std::string& to) {
    if (!exists(from)) return true;
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    return !ec;
}

/// Moves the rejected file out of the way with its write-ahead log and shared-memory index,
/// which belong to it. Where it went; empty when it could not be moved.
std::string moveStoreAside(const std::string& path) {
    const std::string target = moveAside(path);
    if (target.empty()) return {};
    // An empty log (the check's own connection makes one) holds nothing to keep, nor its index.
    std::error_code ec;
    if (std::filesystem::file_size(path + "-wal", ec) == 0 && !ec) {
        std::filesystem::remove(path + "-wal", ec);
        std::filesystem::remove(path + "-shm", ec);
    }
    moveIfThere(path + "-wal", target + "-wal");
    moveIfThere(path + "-shm", target + "-shm");
    return target;
}

/// Moves the write-ahead log (and its index) aside alone. Where it went; empty when it could not.
std::string moveLogAside(const std::string& path) {
    const std::string target = moveAside(path + "-wal");
    if (!target.empty()) moveIfThere(path + "-shm", target + "-shm");
    return target;
}

/// One stored row as a value; nullopt for a row this build cannot use (unknown type, wrong kind).
std::optional<SettingValue> readValue(sqlite3_stmt* row) {
    const auto* typeText = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
    const auto type = settingTypeFromName(typeText ? typeText : "");
    if (!type) return std::nullopt;
    const int kind = sqlite3_column_type(row, 2);
    const bool number = kind == SQLITE_INTEGER || kind == SQLITE_FLOAT;
    switch (*type) {
        case SettingType::Bool:
        case SettingType::Int: {
            if (kind != SQLITE_INTEGER) return std::nullopt;
            const sqlite3_int64 v = sqlite3_column_int64(row, 2);
            if (*type == SettingType::Bool) return SettingValue(v != 0);
            // SQLite integers have 64 bits, so 3000000000 in an int row would not fit the cast;
            // the row is refused instead.
            if (v < std::numeric_limits<std::int32_t>::min() ||
                v > std::numeric_limits<std::int32_t>::max())
                return std::nullopt;
            return SettingValue(static_cast<std::int32_t>(v));
        }
        case SettingType::Float:
            if (!number) return std::nullopt;
            return SettingValue(static_cast<float>(sqlite3_column_double(row, 2)));
        case SettingType::Double:
            if (!number) return std::nullopt;
            return SettingValue(sqlite3_column_double(row, 2));
        case SettingType::Text: {
            if (kind != SQLITE_TEXT) return std::nullopt;
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
            return SettingValue(
                std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 2))));
        }
        case SettingType::Bytes: {
            if (kind != SQLITE_BLOB && kind != SQLITE_NULL) return std::nullopt;
            const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(row, 2));
            const auto size = static_cast<std::size_t>(sqlite3_column_bytes(row, 2));
            // SQLite hands back a null pointer for a zero-length blob as well as for NULL, so both
            // become empty bytes.
            return SettingValue(data ? SettingBytes(data, data + size) : SettingBytes());
        }
    }
    return std::nullopt;
}

/// Every row of the settings table into `values`: SQLITE_DONE when all were read, SQLITE_ERROR
/// when the file has no settings table of our shape, another code when reading failed.
int readRows(sqlite3* db, SettingValues& values) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, kSelect, -1, &select, nullptr) != SQLITE_OK) return SQLITE_ERROR;
    int row = SQLITE_ROW;
    while ((row = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        const std::string name(key ? key : "",
                               static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        if (auto value = readValue(select)) {
            values.insert_or_assign(name, std::move(*value));
        } else {
            // A bad row is skipped alone, and its key then looks absent to the caller; the row
            // itself stays in the file until that key is written.
            logWarn("store", "ignoring the unreadable value of key ", name);
        }
    }
    sqlite3_finalize(select);
    return row;
}

// Values are bound without a copy (SQLITE_STATIC): step() resets every statement and clears its
// bindings before returning, so SQLite never reads a bound string after its owner may be gone.
void bindValue(sqlite3_stmt* statement, int index, const SettingValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t>) {
                sqlite3_bind_int(statement, index, static_cast<int>(v));
            } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                sqlite3_bind_double(statement, index, static_cast<double>(v));
            } else if constexpr (std::is_same_v<T, std::string>) {
                sqlite3_bind_text64(statement, index, v.data(), v.size(), SQLITE_STATIC,
                                    SQLITE_UTF8);
            } else if (v.empty()) {
                sqlite3_bind_zeroblob(statement, index, 0);  // a null pointer would bind NULL
            } else {
                sqlite3_bind_blob64(statement, index, v.data(), v.size(), SQLITE_STATIC);
            }
        },
        value);
}

void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

std::unique_ptr<SettingsFile> SettingsFile::open(const std::string& path, SettingValues& values,
                                                 StoreRescue& rescue, std::string& why) {
    rescue = {};
    std::unique_ptr<SettingsFile> file(new SettingsFile);
    Outcome outcome = file->openAt(path, values, why);
    if (outcome == Outcome::NotAStore && exists(path + "-wal")) {
        // Closing the connection must not fold the rejected log into the file: the checks set
        // the connection not to, so the file alone can still be tried.
        file.reset(new SettingsFile);
        values.clear();
        const std::string aside = moveLogAside(path);
        if (!aside.empty()) {
            std::string alone;
            outcome = file->openAt(path, values, alone);
            if (outcome == Outcome::Ok) {
                logError("store", "the settings store ", path, " with its write-ahead log ", why,
                         "; the file alone passes, so the log was moved aside to ", aside);
                rescue = {StoreRescue::Kind::LogSetAside, why, aside, {}};
                return file;
            }
            why = alone;
        }
    }
    if (outcome == Outcome::Ok) return file;
    if (outcome == Outcome::Unusable) {
        logError("store", "cannot use the settings store ", path, ": ", why,
                 "; this run keeps settings in memory only");
        return nullptr;
    }
    file.reset(new SettingsFile);
    values.clear();
    const std::string aside = moveStoreAside(path);
    if (aside.empty()) {
        why = "it " + why + " and could not be moved aside";
        logError("store", "the settings store ", path, " ", why, "; settings stay in memory only");
        return nullptr;
    }
    const std::string backup = StoreBackups(backupFolderOf(path)).newestIntact();
    const bool fromBackup = !backup.empty() && copyStoreFile(backup, path);
    rescue = {fromBackup ? StoreRescue::Kind::FromBackup : StoreRescue::Kind::Fresh, why, aside,
              fromBackup ? backup : std::string()};
    logError("store", "the settings store ", path, " ", why, "; moved it aside to ", aside,
             fromBackup ? " and put back the backup " + backup : " and started an empty store");
    std::string again;
    if (file->openAt(path, values, again) == Outcome::Ok) return file;
    why = "cannot create a new store: " + again;
    logError("store", "cannot create a new settings store at ", path, ": ", again,
             "; settings stay in memory only");
    return nullptr;
}

std::optional<SettingValues> SettingsFile::readOnly(const std::string& path, std::string* why) {
    sqlite3* db = nullptr;
    std::optional<SettingValues> values;
    std::string problem;
    LockPatience patience{kOpeningWaitMs, 0};
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) ==
        SQLITE_OK) {
        waitForLocks(db, patience);
        SettingValues read;
        const StoreCheck check = checkStore(db);
        if (!check.ok())
            problem = check.detail;
        else if (readRows(db, read) != SQLITE_DONE)
            problem = "holds no settings table";
        else
            values = std::move(read);
    } else {
        problem = sqliteReason(db);
    }
    sqlite3_close(db);
    if (why) *why = problem;
    return values;
}

SettingsFile::~SettingsFile() {
    // sqlite3_close refuses while statements remain, so they go first. Finalizing null does
    // nothing, which covers an object whose opening stopped partway.
    for (sqlite3_stmt* s : {upsert_, erase_, begin_, commit_, rollback_}) sqlite3_finalize(s);
    sqlite3_close(db_);
}

bool SettingsFile::prepare(const char* sql, sqlite3_stmt*& statement) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) ==
           SQLITE_OK;
}

bool SettingsFile::step(sqlite3_stmt* statement) {
    // Cleared so that a value left by some earlier call is not taken for this statement's error.
    errno = 0;
    const int rc = sqlite3_step(statement);
    const int error = errno;
    const bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
    // Taken before the reset, which forgets the system's reason (a full disk, say).
    if (!ok) error_ = sqliteReason(db_, error);
    // The reset makes the statement ready for its next use and reports the step's error code
    // again, so `write` can still ask the connection for it.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return ok;
}

SettingsFile::Outcome SettingsFile::openAt(const std::string& path, SettingValues& values,
                                           std::string& why) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        why = "cannot be opened: " + sqliteReason(db_);
        return Outcome::Unusable;
    }
    // Until the checks pass, closing must leave the file and its log as they were.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    waitForLocks(db_, patience_);
    const auto failed = [&](const char* what) {
        const int rc = sqlite3_errcode(db_);
        why = std::string(what) + ": " + sqliteReason(db_);
        return meansTheFileIsBad(rc) ? Outcome::NotAStore : Outcome::Unusable;
    };
    if (sqlite3_db_readonly(db_, "main") == 1) {
        why = "cannot be written (it or its folder is read-only)";
        return Outcome::Unusable;
    }
    const StoreCheck check = checkStore(db_);
    if (check.verdict == StoreCheck::Verdict::Unchecked) {
        why = "cannot be checked: " + check.detail;
        return Outcome::Unusable;
    }
    if (check.rejected()) {
        why = (check.verdict == StoreCheck::Verdict::NotOurs ? "is not a settings store: "
                                                             : "is damaged: ") +
              check.detail;
        return Outcome::NotAStore;
    }
    // WAL keeps every committed flush safe from a crash of the game; NORMAL sync skips the fsync
    // per commit (a power cut may lose the last flushes but never leaves a damaged file).
    if (sqlite3_exec(db_, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK)
        return failed("cannot be set up");
    if (sqlite3_exec(db_, kCreate, nullptr, nullptr, nullptr) != SQLITE_OK)
        return failed("cannot hold the settings table");
    const int read = readRows(db_, values);
    if (read == SQLITE_ERROR) {
        why = "holds no settings table of ours";
        return Outcome::NotAStore;
    }
    if (read != SQLITE_DONE) return failed("cannot be read");
    if (!prepare(kUpsert, upsert_) || !prepare(kErase, erase_) ||
        !prepare("BEGIN IMMEDIATE", begin_) || !prepare("COMMIT", commit_) ||
        !prepare("ROLLBACK", rollback_))
        return failed("cannot prepare its statements");
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return Outcome::Ok;
}

bool SettingsFile::readAll(SettingValues& values) {
    return readRows(db_, values) == SQLITE_DONE;
}

SettingsFile::WriteResult SettingsFile::write(const SettingChanges& changes, int waitMs) {
    patience_.allowedMs = waitMs;
    if (!step(begin_)) {
        return (sqlite3_errcode(db_) & 0xff) == SQLITE_BUSY ? WriteResult::Busy
                                                            : WriteResult::Failed;
    }
    bool ok = true;
    for (auto it = changes.begin(); ok && it != changes.end(); ++it) {
        const auto& [key, value] = *it;
        if (value) {
            bindText(upsert_, 1, key);
            bindText(upsert_, 2, settingTypeName(typeOf(*value)));
            bindValue(upsert_, 3, *value);
            ok = step(upsert_);
        } else {
            bindText(erase_, 1, key);
            ok = step(erase_);
        }
    }
    if (ok && step(commit_)) return WriteResult::Written;
    // SQLite may have rolled back already: the rollback's own complaint is not the reason.
    const std::string reason = error_;
    step(rollback_);
    error_ = reason;
    return WriteResult::Failed;
}

}  // namespace eng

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

namespace eng {
namespace {

constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS settings ("
    "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)";
constexpr const char* kSelect = "SELECT key, type, value FROM settings";
constexpr const char* kUpsert =
    "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kErase = "DELETE FROM settings WHERE key = ?1";

/// Errors that say the file itself is not a store we can read; anything else (busy, locked,
/// no permission, disk full) leaves the file alone.
bool meansNotAStore(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

/// Moves the unreadable file (and its write-ahead log, which belongs to it) out of the way.
std::string moveStoreAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string target = moveAside(path);
    if (target.empty()) return {};
    if (fs::exists(path + "-wal", ec)) fs::rename(path + "-wal", target + "-wal", ec);
    fs::remove(path + "-shm", ec);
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
            return SettingValue(data ? SettingBytes(data, data + size) : SettingBytes());
        }
    }
    return std::nullopt;
}

/// SQLite's quick check of the whole file says "ok".
bool isIntact(sqlite3* db) {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK)
        return false;
    bool ok = false;
    if (sqlite3_step(check) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        ok = text && std::string_view(text) == "ok";
    }
    sqlite3_finalize(check);
    return ok;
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
            logWarn("store", "ignoring the unreadable value of key ", name);
        }
    }
    sqlite3_finalize(select);
    return row;
}

void bindValue(sqlite3_stmt* statement, int index, const SettingValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t>) {
                sqlite3_bind_int(statement, index, static_cast<int>(v));
            } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                sqlite3_bind_double(statement, index, static_cast<double>(v));
            } else if constexpr (std::is_same_v<T, std::string>) {
                sqlite3_bind_text64(statement, index, v.data(), v.size(), SQLITE_TRANSIENT,
                                    SQLITE_UTF8);
            } else if (v.empty()) {
                sqlite3_bind_zeroblob(statement, index, 0);  // a null pointer would bind NULL
            } else {
                sqlite3_bind_blob64(statement, index, v.data(), v.size(), SQLITE_TRANSIENT);
            }
        },
        value);
}

void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

std::unique_ptr<SettingsFile> SettingsFile::open(const std::string& path, SettingValues& values) {
    std::unique_ptr<SettingsFile> file(new SettingsFile);
    const Outcome first = file->openAt(path, values);
    if (first == Outcome::Ok) return file;
    if (first == Outcome::Unusable) {
        logError("store", "cannot use the settings store ", path,
                 "; this run keeps settings in memory only");
        return nullptr;
    }
    file.reset(new SettingsFile);
    values.clear();
    const std::string aside = moveStoreAside(path);
    if (aside.empty()) {
        logError("store", "the settings store ", path,
                 " is not readable and could not be moved aside; settings stay in memory only");
        return nullptr;
    }
    logError("store", "the settings store ", path, " is not readable; moved it aside to ", aside,
             " and started an empty store");
    if (file->openAt(path, values) == Outcome::Ok) return file;
    logError("store", "cannot create a new settings store at ", path,
             "; settings stay in memory only");
    return nullptr;
}

std::optional<SettingValues> SettingsFile::readOnly(const std::string& path) {
    sqlite3* db = nullptr;
    std::optional<SettingValues> values;
    LockPatience patience{kOpeningWaitMs, 0};
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) ==
        SQLITE_OK) {
        waitForLocks(db, patience);
        SettingValues read;
        if (isIntact(db) && readRows(db, read) == SQLITE_DONE) values = std::move(read);
    }
    sqlite3_close(db);
    return values;
}

SettingsFile::~SettingsFile() {
    for (sqlite3_stmt* s : {upsert_, erase_, begin_, commit_, rollback_}) sqlite3_finalize(s);
    sqlite3_close(db_);
}

bool SettingsFile::prepare(const char* sql, sqlite3_stmt*& statement) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) ==
           SQLITE_OK;
}

bool SettingsFile::step(sqlite3_stmt* statement) {
    errno = 0;
    const int rc = sqlite3_step(statement);
    const int error = errno;
    const bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
    // Taken before the reset, which forgets the system's reason (a full disk, say).
    if (!ok) error_ = sqliteReason(db_, error);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return ok;
}

SettingsFile::Outcome SettingsFile::openAt(const std::string& path, SettingValues& values) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        logError("store", "cannot open ", path, ": ", sqliteReason(db_));
        return Outcome::Unusable;
    }
    waitForLocks(db_, patience_);
    const auto failed = [&](const char* what) {
        const int rc = sqlite3_errcode(db_);
        logWarn("store", what, " ", path, ": ", sqliteReason(db_));
        return meansNotAStore(rc) ? Outcome::NotAStore : Outcome::Unusable;
    };
    // WAL keeps every committed flush safe from a crash of the game; NORMAL sync skips the fsync
    // per commit (a power cut may lose the last flushes but never leaves a damaged file).
    if (sqlite3_exec(db_, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK)
        return failed("cannot set up");
    sqlite3_stmt* check = nullptr;
    if (!prepare("PRAGMA quick_check", check)) return failed("cannot check");
    const int rc = sqlite3_step(check);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    const std::string verdict = rc == SQLITE_ROW && text ? text : "";
    sqlite3_finalize(check);
    if (verdict != "ok") {
        if (rc != SQLITE_ROW) return failed("cannot check");
        logWarn("store", "damaged store ", path, ": ", verdict);
        return Outcome::NotAStore;
    }
    if (sqlite3_exec(db_, kCreate, nullptr, nullptr, nullptr) != SQLITE_OK)
        return failed("cannot create the table in");
    const int read = readRows(db_, values);
    // A settings table of another shape is some other program's file: not ours to read.
    if (read == SQLITE_ERROR) return Outcome::NotAStore;
    if (read != SQLITE_DONE) return failed("cannot read");
    if (!prepare(kUpsert, upsert_) || !prepare(kErase, erase_) ||
        !prepare("BEGIN IMMEDIATE", begin_) || !prepare("COMMIT", commit_) ||
        !prepare("ROLLBACK", rollback_))
        return failed("cannot prepare statements for");
    return Outcome::Ok;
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

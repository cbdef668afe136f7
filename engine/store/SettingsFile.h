// SPDX-License-Identifier: MIT
#pragma once
// The SQLite file behind the settings store (private to the store): one table of typed values,
// WAL journal, every statement prepared once with its key bound, never built from text.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/store/LockWait.h"
#include "engine/store/SettingValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

/// Pending changes: a value to write, or nullopt to erase the key.
using SettingChanges = std::map<std::string, std::optional<SettingValue>, std::less<>>;
using SettingValues = std::map<std::string, SettingValue, std::less<>>;

class SettingsFile {
  public:
    /// Opens or creates the store at `path` and reads every value into `values`. A file that is
    /// not a readable store is moved aside (path.corrupt-TIME) and a new one is started. Null when
    /// no file can be used at all (a locked or unwritable file is left untouched).
    static std::unique_ptr<SettingsFile> open(const std::string& path, SettingValues& values);
    /// Every value of the store file at `path`, read without writing anything next to it;
    /// nullopt when it cannot be opened or is not a settings store.
    static std::optional<SettingValues> readOnly(const std::string& path);
    ~SettingsFile();

    enum class WriteResult { Written, Busy, Failed };
    /// Writes all changes in one transaction, waiting at most `waitMs` for another connection's
    /// write lock. Busy when that lock was still held (nothing written), Failed (rolled back) on
    /// any other error; `lastError()` says why.
    WriteResult write(const SettingChanges& changes, int waitMs);
    const std::string& lastError() const { return error_; }

  private:
    /// Opening and reading wait this long for another program's brief write.
    static constexpr int kOpeningWaitMs = 2000;

    SettingsFile() = default;
    enum class Outcome { Ok, NotAStore, Unusable };
    Outcome openAt(const std::string& path, SettingValues& values);
    bool prepare(const char* sql, sqlite3_stmt*& statement);
    bool step(sqlite3_stmt* statement);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    LockPatience patience_{kOpeningWaitMs, 0};
    /// Why the last statement failed, with the system's reason.
    std::string error_;
};

}  // namespace eng

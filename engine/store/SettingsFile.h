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

/// What opening a store had to do besides reading it, so that the player can be told.
struct StoreRescue {
    enum class Kind {
        None,
        /// The file alone passed once its write-ahead log (another database's, or damaged) was
        /// set aside.
        LogSetAside,
        /// The file was set aside and the newest backup that passes the check was put back.
        FromBackup,
        /// The file was set aside and no backup passes: an empty store.
        Fresh,
    };
    Kind kind = Kind::None;
    /// What the check found wrong.
    std::string reason;
    /// Where the rejected file (or log) went.
    std::string aside;
    /// The backup put back (FromBackup).
    std::string backup;
};

class SettingsFile {
  public:
    /// Opens or creates the store at `path` and reads every value into `values`, trusting it
    /// only after the full check (StoreCheck.h). A file that fails it is first tried without its
    /// write-ahead log; failing still, it is moved aside (path.corrupt-TIME, with its -wal and
    /// -shm) and the newest backup in the folder's backups/ that passes is put back, else an
    /// empty store starts; `rescue` says which. Null when no file can be used at all (locked,
    /// unwritable: left untouched), with the reason in `why`.
    static std::unique_ptr<SettingsFile> open(const std::string& path, SettingValues& values,
                                              StoreRescue& rescue, std::string& why);
    /// Every value of the store file at `path`, read without writing anything next to it;
    /// nullopt when it cannot be opened or does not pass the full check (the reason in `why`).
    static std::optional<SettingValues> readOnly(const std::string& path,
                                                 std::string* why = nullptr);
    ~SettingsFile();

    enum class WriteResult { Written, Busy, Failed };
    /// Writes all changes in one transaction, waiting at most `waitMs` for another connection's
    /// write lock. Busy when that lock was still held (nothing written), Failed (rolled back) on
    /// any other error; `lastError()` says why.
    WriteResult write(const SettingChanges& changes, int waitMs);
    const std::string& lastError() const { return error_; }
    /// Every value the file holds now; false when it could not be read.
    bool readAll(SettingValues& values);

  private:
    /// Opening and reading wait this long for another program's brief write.
    static constexpr int kOpeningWaitMs = 2000;

    SettingsFile() = default;
    enum class Outcome { Ok, NotAStore, Unusable };
    /// `why` gets what was wrong when it is not Ok.
    Outcome openAt(const std::string& path, SettingValues& values, std::string& why);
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

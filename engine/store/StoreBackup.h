// SPDX-License-Identifier: MIT
#pragma once
// Copies of the settings store file: made with SQLite's online backup, so a copy is consistent
// even while the game has the store open, and put back in one transaction of the store.

#include <optional>
#include <string>
#include <vector>

#include "engine/store/SettingsFile.h"

namespace eng {

/// Every value of the store file at `path`, read without writing to it; nullopt when it is no
/// regular file, cannot be opened or fails the full check (StoreCheck.h), the reason in `why`.
std::optional<SettingValues> readStoreFile(const std::string& path, std::string* why = nullptr);

/// A new file `to` holding what the store at `from` holds. It is written beside `to` and renamed
/// into place, so `to` is never half a copy. A `sequence` above 0 is kept in the copy (its
/// SQLite user version) as its place among the backups. False (logged) when it could not be made.
bool copyStoreFile(const std::string& from, const std::string& to, int sequence = 0);

/// The backups/ folder beside the store file `storePath`.
std::string backupFolderOf(const std::string& storePath);

/// Replaces everything in the store at `to` (created when missing) by the content of the store
/// file `from`, in one transaction: a crash leaves the old or the new content. False (logged)
/// when `from` is not a settings store or `to` could not be written.
bool replaceStoreContent(const std::string& from, const std::string& to);

/// A folder of dated copies of one store, "settings-YYYYMMDDTHHMMSSZ.db" by the clock's UTC time
/// (a second copy in the same second gets "_2" before ".db"); only the newest are kept. The clock
/// may have been set wrong when a copy was named, so the order is each copy's recorded sequence
/// number, then its file time, never the name.
class StoreBackups {
  public:
    static constexpr std::size_t kKept = 10;

    explicit StoreBackups(std::string folder) : folder_(std::move(folder)) {}

    /// A copy of the store at `storePath` named by `unixSeconds`, then the oldest beyond `kKept`
    /// go (never the one just made). What copies a kill cut short left goes first, so at most the
    /// one being made is ever there. The new copy's path; empty when there is no store yet or the
    /// copy failed.
    std::string add(const std::string& storePath, double unixSeconds) const;
    /// The copies' paths in the order they were made, oldest first.
    std::vector<std::string> list() const;
    /// The newest copy that passes the full check; empty when none does.
    std::string newestIntact() const;
    /// When the copy at `path` was written (its file time, Unix seconds).
    static double madeAt(const std::string& path);
    const std::string& folder() const { return folder_; }

  private:
    void prune(const std::string& keep) const;
    void removeCutShortCopies() const;

    std::string folder_;
};

}  // namespace eng

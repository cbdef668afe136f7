// SPDX-License-Identifier: MIT
#pragma once
// Copies of the settings store file: made with SQLite's online backup, so a copy is consistent
// even while the game has the store open, and put back in one transaction of the store.

#include <optional>
#include <string>
#include <vector>

#include "engine/store/SettingsFile.h"

namespace eng {

/// Every value of the store file at `path`, read without writing to it; nullopt when it cannot
/// be opened, fails SQLite's check or holds no settings table of ours.
std::optional<SettingValues> readStoreFile(const std::string& path);

/// A new file `to` holding what the store at `from` holds. It is written beside `to` and renamed
/// into place, so `to` is never half a copy. False (logged) when it could not be made.
bool copyStoreFile(const std::string& from, const std::string& to);

/// Replaces everything in the store at `to` (created when missing) by the content of the store
/// file `from`, in one transaction: a crash leaves the old or the new content. False (logged)
/// when `from` is not a settings store or `to` could not be written.
bool replaceStoreContent(const std::string& from, const std::string& to);

/// A folder of dated copies of one store, "settings-YYYYMMDDTHHMMSSZ.db" by UTC time (a second
/// copy in the same second gets "_2" before ".db", which sorts after it); only the newest are kept.
class StoreBackups {
  public:
    static constexpr std::size_t kKept = 10;

    explicit StoreBackups(std::string folder) : folder_(std::move(folder)) {}

    /// A copy of the store at `storePath` stamped with `unixSeconds`, then the oldest beyond
    /// `kKept` go (never the one just made, even when a clock set back names it oldest), and so
    /// do the parts of copies a kill cut short. The new copy's path; empty when there is no store
    /// yet or the copy failed.
    std::string add(const std::string& storePath, double unixSeconds) const;
    /// The copies' paths, oldest first.
    std::vector<std::string> list() const;
    const std::string& folder() const { return folder_; }

  private:
    void prune(const std::string& keep) const;

    std::string folder_;
};

}  // namespace eng

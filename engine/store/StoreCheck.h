// SPDX-License-Identifier: MIT
#pragma once
// The full check a store file passes before anything of it is trusted: SQLite's integrity check
// (the quick check misses an index that no longer matches its table, and writes through such an
// index land on the wrong rows) and the schema, which must be the settings table alone.

#include <string>

struct sqlite3;

namespace eng {

/// The one table a settings store holds, as SQLite keeps its definition.
inline constexpr const char* kSettingsTableSql =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)";

struct StoreCheck {
    enum class Verdict {
        /// Intact, and nothing in it but the settings table (or nothing at all: a new store).
        Ok,
        /// SQLite finds damage (or the file is no SQLite file at all).
        Damaged,
        /// An intact database of another shape or with other tables: some other program's file.
        NotOurs,
        /// The check itself could not run (locked, unreadable): says nothing about the file.
        Unchecked,
    };
    Verdict verdict = Verdict::Unchecked;
    /// What was found, for the log and the commands ("row 1 missing from index ...").
    std::string detail;

    bool ok() const { return verdict == Verdict::Ok; }
    /// Damaged or not ours: the file is not a store to read.
    bool rejected() const { return verdict == Verdict::Damaged || verdict == Verdict::NotOurs; }
};

/// Whether the SQLite result `rc` of reading a file says the file itself is bad (damaged, not a
/// database, a format or schema no store has); busy, locked, no memory, no permission, no room
/// or an I/O error say nothing about the file and leave it alone.
bool meansTheFileIsBad(int rc);

/// Checks the database open on `db`: the integrity check, then the schema.
StoreCheck checkStore(sqlite3* db);

}  // namespace eng

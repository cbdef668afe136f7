// SPDX-License-Identifier: MIT
#pragma once
// What SQLite says went wrong, with the system's own reason: "disk I/O error" alone does not tell
// a player that the disk is full.

#include <string>

struct sqlite3;

namespace eng {

/// SQLite's message for the last failure on `db`, followed by the system's reason
/// ("disk I/O error: No space left on device"); "out of memory" for no connection. SQLite does
/// not always keep the system's error: `callErrno`, errno read right after the failed call, is
/// used then.
std::string sqliteReason(sqlite3* db, int callErrno = 0);
/// The same for the result `code` of a call whose message `db` does not keep.
std::string sqliteReason(int code, sqlite3* db, int callErrno = 0);

}  // namespace eng

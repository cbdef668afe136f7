// SPDX-License-Identifier: MIT
#include "engine/store/SqliteReason.h"

#include <sqlite3.h>

#include <cstring>

namespace eng {
namespace {

std::string withSystemReason(std::string why, sqlite3* db, int callErrno) {
    const int kept = db ? sqlite3_system_errno(db) : 0;
    // The connection's own error wins over `callErrno`; with both 0 nothing is appended.
    if (const int error = kept != 0 ? kept : callErrno; error != 0)
        why += std::string(": ") + std::strerror(error);
    return why;
}

}  // namespace

std::string sqliteReason(sqlite3* db, int callErrno) {
    return db ? withSystemReason(sqlite3_errmsg(db), db, callErrno) : "out of memory";
}

std::string sqliteReason(int code, sqlite3* db, int callErrno) {
    return withSystemReason(sqlite3_errstr(code), db, callErrno);
}

}  // namespace eng

// SPDX-License-Identifier: MIT
#pragma once
// How a store waits for another program's write lock. SQLite asks each time it finds the lock
// held; the real wait sleeps in short steps until the time allowed is spent. Tests put in a wait
// of their own, which lets the other program go or counts time that never passes.

#include <functional>

struct sqlite3;

namespace eng {

/// Asked with the milliseconds one statement may wait in all and those spent so far, which it
/// raises by what it waited; true to try the lock again, false to give up.
using LockWait = std::function<bool(int allowedMs, int& waitedMs)>;

/// Puts `wait` in for every store connection of this process; an empty one puts the real one
/// back.
void setLockWait(LockWait wait);

/// How long one connection's statements may wait, and how long the one under way has.
struct LockPatience {
    int allowedMs = 0;
    int waitedMs = 0;
};

/// `db` waits for a held lock as `patience` allows (it must outlive the connection).
void waitForLocks(sqlite3* db, LockPatience& patience);

}  // namespace eng

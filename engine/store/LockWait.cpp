// SPDX-License-Identifier: MIT
#include "engine/store/LockWait.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace eng {
namespace {

constexpr int kStepMs = 10;

bool sleepAStep(int allowedMs, int& waitedMs) {
    if (waitedMs >= allowedMs) return false;
    const int step = std::min(kStepMs, allowedMs - waitedMs);
    std::this_thread::sleep_for(std::chrono::milliseconds(step));
    waitedMs += step;
    return true;
}

LockWait& current() {
    static LockWait wait = sleepAStep;
    return wait;
}

int onBusy(void* data, int attempt) {
    auto& patience = *static_cast<LockPatience*>(data);
    // Each statement that meets the lock starts its wait afresh.
    if (attempt == 0) patience.waitedMs = 0;
    return current()(patience.allowedMs, patience.waitedMs) ? 1 : 0;
}

}  // namespace

void setLockWait(LockWait wait) {
    current() = wait ? std::move(wait) : LockWait(sleepAStep);
}

void waitForLocks(sqlite3* db, LockPatience& patience) {
    sqlite3_busy_handler(db, onBusy, &patience);
}

}  // namespace eng

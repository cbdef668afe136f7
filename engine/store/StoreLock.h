// SPDX-License-Identifier: MIT
#pragma once
// One program at a time rewrites a player's store: the game holds this lock on its data folder
// while it runs, and the tools that rewrite the store take it before they start. The system
// drops it when the holder ends, however it ends.

#include <memory>
#include <string>

namespace eng {

class StoreLock {
  public:
    /// The lock file's name in the data folder.
    static constexpr const char* kFileName = "settings.lock";

    /// Why a lock was not had.
    enum class Refusal {
        /// Another program (or another lock in this one) holds it: the game runs on the folder.
        HeldElsewhere,
        /// The lock file cannot be made or locked (a read-only folder, say); logged.
        CannotLock,
    };

    /// The lock on the data folder `folder`, or nullptr when another holder has it or the lock
    /// file cannot be made; `refusal` then says which.
    static std::unique_ptr<StoreLock> tryAcquire(const std::string& folder,
                                                 Refusal* refusal = nullptr);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

  private:
    explicit StoreLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace eng

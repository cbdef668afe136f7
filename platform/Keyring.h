// SPDX-License-Identifier: MIT
#pragma once
// The desktop keyring (the Secret Service on the session bus), where a data folder's cloud
// password is kept when one runs. Every call is bounded: a keyring that does not answer (busy,
// stopped, waiting on a prompt nobody sees) is given up after `wait`, never waited on, and a
// keyring that is not running already is never started for the asking.

#include <chrono>
#include <string>

namespace keyring {

inline constexpr std::chrono::milliseconds kWait{3000};

enum class Status {
    done,     // stored, found or removed
    missing,  // the keyring answers and holds nothing for the folder
    absent,   // no keyring runs on the session bus (or there is no session bus)
    failed,   // a keyring runs but refused or did not answer in time: `why` says
};

/// Keeps `secret` for the data folder `folder`, replacing what was kept for it; `address` and
/// `user` label it in the keyring's own view.
Status store(const std::string& folder, const std::string& address, const std::string& user,
             const std::string& secret, std::string* why, std::chrono::milliseconds wait = kWait);
/// The folder's secret, in `secret` when done.
Status lookup(const std::string& folder, std::string& secret, std::string* why,
              std::chrono::milliseconds wait = kWait);
/// Removes the folder's secret: done when one was removed, missing when none was kept.
Status clear(const std::string& folder, std::string* why, std::chrono::milliseconds wait = kWait);

}  // namespace keyring

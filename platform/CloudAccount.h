// SPDX-License-Identifier: MIT
#pragma once
// The cloud account a data folder is connected to: the folder's address, the user and the
// player's name on the board in cloud-account.json, the password alone in cloud-password (read
// and write for the player only, never logged), and what the last exchange left in
// cloud-sync.json (the cloud copy's ETag, when, and a digest of the copy).

#include <optional>
#include <string>

namespace cloud {

struct Account {
    std::string url;  // the WebDAV folder, ending in '/'
    std::string user;
    std::string player;  // whose save this is, and the name on the shared board
    std::string device;  // this data folder's name in the other devices' conflict question
    bool insecure = false;
    std::string password;  // not in cloud-account.json
};

struct SyncState {
    std::string etag;         // of the cloud copy this data folder last sent or took
    std::string digest;       // of that copy's bytes: a weak ETag's change is told apart by it
    double lastSync = 0;      // Unix seconds of that exchange
    double cloudSavedAt = 0;  // the copy's own save time
    std::string cloudDevice;
};

/// Why an address cannot be used; empty when it can. Plain http only to this machine
/// (localhost, 127.0.0.0/8, ::1) unless `insecure`; no user or password inside the address.
std::string checkAddress(const std::string& url, bool insecure);

/// The address with one trailing '/'.
std::string folderAddress(const std::string& url);

/// The account of the data folder `dataDir` (ending in '/'); nullopt when none is connected or
/// its file cannot be read (`why` says which, empty for none).
std::optional<Account> loadAccount(const std::string& dataDir, std::string* why = nullptr);
/// Writes the account and its password file; false when either could not be written.
bool saveAccount(const std::string& dataDir, const Account& account);
/// Removes the account, its password and its sync state; false when a file stayed.
bool forgetAccount(const std::string& dataDir);

SyncState loadSyncState(const std::string& dataDir);
bool saveSyncState(const std::string& dataDir, const SyncState& state);

/// A stable digest of `bytes` (FNV-1a, 64 bits, in hex): equal copies, equal digests.
std::string digestOf(const std::string& bytes);

/// This machine's name, as the other devices see it in the conflict question.
std::string deviceName();

}  // namespace cloud

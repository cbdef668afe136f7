// SPDX-License-Identifier: MIT
#pragma once
// The cloud account a data folder is connected to: the folder's address, the user and the
// player's name on the board in cloud-account.json; the password in the desktop keyring when one
// runs, else alone in cloud-password (read and write for the player only), never logged; and
// what the last exchange left in cloud-sync.json (the cloud copy's ETag, when, and a digest of
// the copy).

#include <chrono>
#include <optional>
#include <string>

#include "platform/Keyring.h"

namespace cloud {

enum class PasswordPlace { none, keyring, file };

struct Account {
    std::string url;  // the WebDAV folder, ending in '/'
    std::string user;
    std::string player;  // whose save this is, and the name on the shared board
    std::string device;  // this data folder's name in the other devices' conflict question
    bool insecure = false;
    std::string password;                               // not in cloud-account.json
    PasswordPlace passwordPlace = PasswordPlace::none;  // where `password` is kept
    std::string passwordTrouble;  // why the keyring did not give or take it; empty when it did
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
/// its file cannot be read (`why` says which, empty for none). A password the keyring does not
/// give is left empty, and `passwordTrouble` says why.
std::optional<Account> loadAccount(const std::string& dataDir, std::string* why = nullptr,
                                   std::chrono::milliseconds keyringWait = keyring::kWait);
/// Writes the account, its password in the keyring when one takes it, else in the password file
/// (`passwordPlace` and `passwordTrouble` say which and why); false when nothing could keep it.
bool saveAccount(const std::string& dataDir, Account& account,
                 std::chrono::milliseconds keyringWait = keyring::kWait);
/// Removes the account, its password wherever it is kept, and its sync state; false when
/// something stayed (`why` says what).
bool forgetAccount(const std::string& dataDir, std::string* why = nullptr,
                   std::chrono::milliseconds keyringWait = keyring::kWait);
/// Where the password of `account` is, for the player.
std::string passwordPlaceText(const Account& account);

SyncState loadSyncState(const std::string& dataDir);
bool saveSyncState(const std::string& dataDir, const SyncState& state);

/// A stable digest of `bytes` (FNV-1a, 64 bits, in hex): equal copies, equal digests.
std::string digestOf(const std::string& bytes);

/// This machine's name, as the other devices see it in the conflict question.
std::string deviceName();

}  // namespace cloud

// SPDX-License-Identifier: MIT
#pragma once
// A desktop keyring of the tests' own: a private session bus (dbus-daemon from a temporary
// configuration that starts nothing by itself) and gnome-keyring-daemon on it, its login keyring
// made and unlocked with a password given on its standard input, its files in a temporary
// folder. Without the keyring (`withKeyring` false) the bus runs alone: nobody keeps secrets.
// A test reaches one through `ScopedBus`.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/files/TemporaryFolder.h"

class KeyringSession {
  public:
    /// The test program's one keyring, started at its first use and ended with the program: the
    /// desktop's libraries keep the first session bus they reach for the life of the process.
    static KeyringSession& shared();

    explicit KeyringSession(bool withKeyring = true);
    ~KeyringSession();
    KeyringSession(const KeyringSession&) = delete;
    KeyringSession& operator=(const KeyringSession&) = delete;

    const std::string& address() const { return address_; }
    /// Stops the keyring where it stands (SIGSTOP): it still owns its name on the bus, and
    /// answers nothing, as a keyring hung on a prompt would.
    void freeze();
    void thaw();

  private:
    void startBus();
    void startKeyring();
    bool keyringOwnsItsName() const;

    eng::TemporaryFolder folder_{"yarvel-keyring"};
    std::filesystem::path base_;
    std::string address_;
    pid_t bus_ = -1;
    pid_t keyring_ = -1;
    bool frozen_ = false;
};

/// While it lives, DBUS_SESSION_BUS_ADDRESS names `session`'s bus (the test programs otherwise
/// reach none); the one before comes back after. A frozen keyring is thawed at the end.
class ScopedBus {
  public:
    explicit ScopedBus(KeyringSession& session);
    ~ScopedBus();
    ScopedBus(const ScopedBus&) = delete;
    ScopedBus& operator=(const ScopedBus&) = delete;

    KeyringSession& session() const { return session_; }

  private:
    KeyringSession& session_;
    std::optional<std::string> previous_;
};

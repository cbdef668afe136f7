// SPDX-License-Identifier: MIT
#include "KeyringSession.h"

#include <fcntl.h>
#include <gio/gio.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <thread>
#include <vector>

namespace {

constexpr const char* kBusDaemon = "/usr/bin/dbus-daemon";
constexpr const char* kKeyringDaemon = "/usr/bin/gnome-keyring-daemon";
constexpr const char* kLoginPassword = "keyring-of-the-tests";
constexpr std::chrono::seconds kStartTime{15};

[[noreturn]] void brokenSetup(const std::string& what, const std::filesystem::path& log = {}) {
    std::cerr << "KeyringSession: " << what << "\n";
    if (!log.empty()) std::cerr << std::ifstream(log).rdbuf() << "\n";
    std::abort();
}

/// Forks and runs `program` with `words` and `environment` added to the test's own; its
/// standard input is `input` when not negative, its output goes to `log`. It dies with the test
/// program, and holds none of its pipes (ctest waits for those to close).
pid_t spawn(const char* program, const std::vector<std::string>& words,
            const std::vector<std::pair<std::string, std::string>>& environment, int input,
            const std::filesystem::path& log) {
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0) return pid;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    dup2(input >= 0 ? input : open("/dev/null", O_RDONLY | O_CLOEXEC), STDIN_FILENO);
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    for (int fd = 3; fd < 1024; ++fd) close(fd);
    std::vector<char*> argv{const_cast<char*>(program)};
    for (const auto& w : words) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    execv(program, argv.data());
    _exit(127);
}

void end(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
}

}  // namespace

KeyringSession& KeyringSession::shared() {
    // Never ended here: its daemons die with the program (their parent-death signal).
    static KeyringSession* session = new KeyringSession(true);
    return *session;
}

KeyringSession::KeyringSession(bool withKeyring) {
    base_ = folder_.path();
    if (base_.empty()) brokenSetup("no temporary folder");
    startBus();
    if (withKeyring) startKeyring();
}

KeyringSession::~KeyringSession() {
    thaw();
    end(keyring_);
    end(bus_);
}

ScopedBus::ScopedBus(KeyringSession& session) : session_(session) {
    if (const char* before = std::getenv("DBUS_SESSION_BUS_ADDRESS")) previous_ = before;
    setenv("DBUS_SESSION_BUS_ADDRESS", session.address().c_str(), 1);
}

ScopedBus::~ScopedBus() {
    session_.thaw();
    if (previous_)
        setenv("DBUS_SESSION_BUS_ADDRESS", previous_->c_str(), 1);
    else
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

void KeyringSession::startBus() {
    const auto socket = base_ / "bus";
    {
        // No service folders: the bus starts nothing by itself, so no keyring appears unasked.
        std::ofstream conf(base_ / "bus.conf");
        conf << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
             << "<busconfig>\n  <type>session</type>\n  <listen>unix:path=" << socket.string()
             << "</listen>\n  <auth>EXTERNAL</auth>\n  <policy context=\"default\">\n"
             << "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
             << "    <allow eavesdrop=\"true\"/>\n    <allow own=\"*\"/>\n  </policy>\n"
             << "</busconfig>\n";
    }
    bus_ = spawn(kBusDaemon,
                 {"--config-file=" + (base_ / "bus.conf").string(), "--nofork", "--nopidfile"}, {},
                 -1, base_ / "bus.log");
    address_ = "unix:path=" + socket.string();
    const auto deadline = std::chrono::steady_clock::now() + kStartTime;
    std::error_code ec;
    while (!std::filesystem::exists(socket, ec)) {
        int status = 0;
        if (waitpid(bus_, &status, WNOHANG) == bus_ || std::chrono::steady_clock::now() > deadline)
            brokenSetup("dbus-daemon did not start (it is in packages.txt)", base_ / "bus.log");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void KeyringSession::startKeyring() {
    for (const char* dir : {"data", "cache", "run"})
        std::filesystem::create_directories(base_ / dir);
    std::filesystem::permissions(base_ / "run", std::filesystem::perms::owner_all);
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) brokenSetup("no pipe");
    keyring_ = spawn(kKeyringDaemon, {"--foreground", "--unlock", "--components=secrets"},
                     {{"DBUS_SESSION_BUS_ADDRESS", address_},
                      {"HOME", base_.string()},
                      {"XDG_DATA_HOME", (base_ / "data").string()},
                      {"XDG_CACHE_HOME", (base_ / "cache").string()},
                      {"XDG_CONFIG_HOME", (base_ / "config").string()},
                      {"XDG_RUNTIME_DIR", (base_ / "run").string()}},
                     pipeEnds[0], base_ / "keyring.log");
    close(pipeEnds[0]);
    // The login keyring's password, as a desktop's login gives it; the end of input ends it.
    const std::string password = kLoginPassword;
    if (write(pipeEnds[1], password.data(), password.size()) !=
        static_cast<ssize_t>(password.size()))
        brokenSetup("the keyring's password could not be given");
    close(pipeEnds[1]);
    const auto deadline = std::chrono::steady_clock::now() + kStartTime;
    while (!keyringOwnsItsName()) {
        int status = 0;
        if (waitpid(keyring_, &status, WNOHANG) == keyring_ ||
            std::chrono::steady_clock::now() > deadline)
            brokenSetup("gnome-keyring-daemon did not start (it is in packages.txt)",
                        base_ / "keyring.log");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool KeyringSession::keyringOwnsItsName() const {
    GError* error = nullptr;
    GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
        address_.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    if (!bus) {
        g_error_free(error);
        return false;
    }
    GVariant* answer = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "NameHasOwner", g_variant_new("(s)", "org.freedesktop.secrets"), G_VARIANT_TYPE("(b)"),
        G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &error);
    gboolean owned = FALSE;
    if (answer) {
        g_variant_get(answer, "(b)", &owned);
        g_variant_unref(answer);
    } else {
        g_error_free(error);
    }
    g_dbus_connection_close_sync(bus, nullptr, nullptr);
    g_object_unref(bus);
    return owned;
}

void KeyringSession::freeze() {
    if (keyring_ > 0 && !frozen_) kill(keyring_, SIGSTOP);
    frozen_ = keyring_ > 0;
}

void KeyringSession::thaw() {
    if (frozen_) kill(keyring_, SIGCONT);
    frozen_ = false;
}

// SPDX-License-Identifier: MIT
#include "DavServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <thread>

namespace {

constexpr const char* kApache = "/usr/sbin/apache2";
constexpr const char* kModules = "/usr/lib/apache2/modules/";

int freeLoopbackPort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    if (s < 0 || bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) != 0) {
        std::cerr << "DavServer: no free loopback port\n";
        std::abort();
    }
    close(s);
    return ntohs(a.sin_port);
}

bool answers(int port) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    const bool ok = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(s);
    return ok;
}

/// Run as root, Apache serves as nobody: the folders it writes must be theirs.
void handToServerUser(const std::filesystem::path& path) {
    if (geteuid() != 0) return;
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) return;
    std::error_code ec;
    if (chown(path.c_str(), nobody->pw_uid, nobody->pw_gid) != 0) return;
    if (std::filesystem::is_directory(path, ec))
        for (const auto& e : std::filesystem::recursive_directory_iterator(path, ec))
            if (chown(e.path().c_str(), nobody->pw_uid, nobody->pw_gid) != 0) return;
}

void run(const std::vector<std::string>& words) {
    std::string line = "exec 2>/dev/null; ";
    for (const auto& w : words) line += "'" + w + "' ";
    if (std::system(line.c_str()) != 0) {
        std::cerr << "DavServer: failed: " << line << "\n";
        std::abort();
    }
}

}  // namespace

DavServer::DavServer(std::vector<User> users) {
    base_ = folder_.path();
    if (base_.empty()) std::abort();
    std::filesystem::create_directories(root());
    const std::string passwords = (base_ / "htpasswd").string();
    for (std::size_t i = 0; i < users.size(); ++i)
        run({"htpasswd", i == 0 ? "-cbs" : "-bs", passwords, users[i].name, users[i].password});
    port_ = freeLoopbackPort();
    writeConfig();
    // The temporary folder is the test's own (0700); the server's user must reach into it.
    std::filesystem::permissions(base_, std::filesystem::perms::owner_all |
                                            std::filesystem::perms::others_exec |
                                            std::filesystem::perms::group_exec);
    handToServerUser(base_ / "www");
    handToServerUser(base_ / "run");
    handToServerUser(base_ / "htpasswd");
    start();
}

DavServer::~DavServer() {
    stop();
}

std::string DavServer::url() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/dav/";
}

void DavServer::putFile(const std::string& name, const std::string& content) const {
    const auto path = root() / name;
    std::ofstream(path, std::ios::binary) << content;
    handToServerUser(path);
}

std::string DavServer::freshFolder(const std::string& name) const {
    std::filesystem::create_directories(root() / name);
    handToServerUser(root() / name);
    return url() + name + "/";
}

void DavServer::writeConfig() const {
    const std::string b = base_.string();
    std::filesystem::create_directories(base_ / "run");
    std::ofstream conf(base_ / "httpd.conf");
    for (const char* m : {"mpm_event", "authz_core", "authn_core", "authn_file", "auth_basic",
                          "authz_user", "dav", "dav_fs"})
        conf << "LoadModule " << m << "_module " << kModules << "mod_" << m << ".so\n";
    conf << "ServerRoot " << b << "\n"
         << "ServerName 127.0.0.1\n"
         << "Listen 127.0.0.1:" << port_ << "\n"
         << "PidFile " << b << "/run/httpd.pid\n"
         << "DefaultRuntimeDir " << b << "/run\n"
         << "Mutex file:" << b << "/run default\n"
         << "ErrorLog " << b << "/error.log\n"
         << "LogLevel warn\n"
         << "StartServers 1\nServerLimit 1\nThreadsPerChild 8\nMaxRequestWorkers 8\n"
         << "DocumentRoot " << b << "/www\n"
         << "DavLockDB " << b << "/run/davlock\n"
         << "FileETag Digest\n";
    if (geteuid() == 0) conf << "User nobody\nGroup nogroup\n";
    conf << "<Directory " << b << "/www/dav>\n"
         << "  Dav On\n  AuthType Basic\n  AuthName yarvel-test\n"
         << "  AuthUserFile " << b << "/htpasswd\n  Require valid-user\n"
         << "</Directory>\n";
}

void DavServer::waitUntilServing() const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!answers(port_)) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_ ||
            std::chrono::steady_clock::now() > deadline) {
            std::cerr << "DavServer: apache2 did not start; see " << (base_ / "error.log") << "\n";
            std::ifstream log(base_ / "error.log");
            std::cerr << log.rdbuf() << "\n";
            std::abort();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void DavServer::start() {
    if (pid_ > 0) return;
    const std::string conf = (base_ / "httpd.conf").string();
    pid_ = fork();
    if (pid_ == 0) {
        execl(kApache, kApache, "-f", conf.c_str(), "-DFOREGROUND", static_cast<char*>(nullptr));
        _exit(127);
    }
    waitUntilServing();
}

void DavServer::stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    // Its children are gone once the port no longer answers.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (answers(port_) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

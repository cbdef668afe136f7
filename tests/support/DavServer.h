// SPDX-License-Identifier: MIT
#pragma once
// A real WebDAV server for the cloud tests: Debian's apache2 with mod_dav and mod_dav_fs on a
// free loopback port, from a temporary configuration, Basic login from a temporary password
// file. Started and stopped by the test; as root it serves as nobody, since Apache drops to a
// plain user anyway.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/TemporaryFolder.h"

class DavServer {
  public:
    struct User {
        std::string name, password;
    };
    /// Writes the configuration and the users and starts the server; aborts the test program
    /// when Apache cannot be started (it is in packages.txt: a missing one is a broken setup).
    explicit DavServer(std::vector<User> users = {{"ada", "s3cret-ada"}, {"bo", "s3cret-bo"}});
    ~DavServer();
    DavServer(const DavServer&) = delete;
    DavServer& operator=(const DavServer&) = delete;

    /// http://127.0.0.1:PORT/dav/
    std::string url() const;
    /// The served folder on disk.
    std::filesystem::path root() const { return base_ / "www" / "dav"; }
    /// Writes a file straight into the served folder (as the server's user could read it).
    void putFile(const std::string& name, const std::string& content) const;
    /// A new empty folder under the served one, so that each test has its own; its address.
    std::string freshFolder(const std::string& name) const;

    void stop();
    /// Starts it again on the same port, with the same files.
    void start();
    bool running() const { return pid_ > 0; }

  private:
    void writeConfig() const;
    void waitUntilServing() const;

    eng::TemporaryFolder folder_{"yarvel-dav"};
    std::filesystem::path base_;
    int port_ = 0;
    pid_t pid_ = -1;
};

/// A suite's one server (started once, it is the slow part), a fresh folder on it for each test
/// (`url_`, named after the test), and a server stopped by one test running again for the next.
class DavServerTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { server_ = new DavServer(); }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override {
        if (!server_->running()) server_->start();
        url_ = server_->freshFolder(testName());
    }
    static std::string testName() {
        return ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }

    static inline DavServer* server_ = nullptr;
    std::string url_;
};

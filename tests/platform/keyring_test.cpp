// SPDX-License-Identifier: MIT
// Where a cloud account's password is kept, against a real desktop keyring (gnome-keyring on a
// private session bus): in the keyring when one runs, one entry per data folder; in the 0600
// file when none runs, none answers, or one hangs (given up after a short wait, never waited on).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "KeyringSession.h"
#include "platform/CloudAccount.h"
#include "platform/Keyring.h"
#include "tests/engine/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Short, since the hung keyring below is waited for this long each time.
constexpr auto kShortWait = 100ms;

cloud::Account accountOf(const std::string& user) {
    cloud::Account a;
    a.url = "http://127.0.0.1:9/dav/";
    a.user = user;
    a.player = user;
    a.device = "desk";
    a.password = "s3cret-" + user;
    return a;
}

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class KeyringTest : public ::testing::Test {
  protected:
    std::string folder(const std::string& name) const {
        const fs::path path = dir_ / name;
        fs::create_directories(path);
        return path.string() + "/";
    }
    TempFolder dir_;
};

TEST_F(KeyringTest, ARunningKeyringKeepsEachFoldersPasswordAndNothingIsLeftInTheFolder) {
    const ScopedBus keyring(KeyringSession::shared());
    const std::string a = folder("a"), b = folder("b");
    cloud::Account ada = accountOf("ada"), bo = accountOf("bo");
    ASSERT_TRUE(cloud::saveAccount(a, ada));
    ASSERT_TRUE(cloud::saveAccount(b, bo));
    EXPECT_EQ(ada.passwordPlace, cloud::PasswordPlace::keyring) << ada.passwordTrouble;
    EXPECT_FALSE(fs::exists(a + "cloud-password"));
    EXPECT_EQ(fileText(a + "cloud-account.json").find("s3cret"), std::string::npos);

    // Named another way, the folder is the same folder.
    const auto readA = cloud::loadAccount(dir_ / "b/../a/");
    ASSERT_TRUE(readA);
    EXPECT_EQ(readA->password, "s3cret-ada");
    EXPECT_EQ(readA->passwordPlace, cloud::PasswordPlace::keyring);
    EXPECT_EQ(cloud::passwordPlaceText(*readA), "kept in the desktop keyring");
    EXPECT_EQ(cloud::loadAccount(b)->password, "s3cret-bo");

    // A new password replaces the old one rather than standing beside it.
    ada.password = "n3w-ada";
    ASSERT_TRUE(cloud::saveAccount(a, ada));
    EXPECT_EQ(cloud::loadAccount(a)->password, "n3w-ada");

    std::string why;
    EXPECT_TRUE(cloud::forgetAccount(a, &why)) << why;
    std::string secret;
    EXPECT_EQ(keyring::lookup(fs::weakly_canonical(a).string(), secret, nullptr),
              keyring::Status::missing);
    EXPECT_EQ(cloud::loadAccount(b)->password, "s3cret-bo") << "another folder's is kept";
}

TEST_F(KeyringTest, WithoutAKeyringThePasswordGoesToAFileOnlyThePlayerReads) {
    // No session bus at all (as the test programs run), then a bus where no keyring runs.
    for (const bool withBus : {false, true}) {
        SCOPED_TRACE(withBus ? "a bus without a keyring" : "no bus");
        std::optional<KeyringSession> lone;
        std::optional<ScopedBus> bus;
        if (withBus) bus.emplace(lone.emplace(false));
        const std::string a = folder(withBus ? "bus" : "none");
        cloud::Account ada = accountOf("ada");
        ASSERT_TRUE(cloud::saveAccount(a, ada));
        EXPECT_EQ(ada.passwordPlace, cloud::PasswordPlace::file);
        EXPECT_EQ(ada.passwordTrouble, "");
        struct stat st {};
        ASSERT_EQ(stat((a + "cloud-password").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        const auto read = cloud::loadAccount(a);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->password, "s3cret-ada");
        EXPECT_EQ(cloud::passwordPlaceText(*read),
                  "kept in cloud-password (only the player can read it)");
        EXPECT_TRUE(cloud::forgetAccount(a));
        EXPECT_FALSE(fs::exists(a + "cloud-password"));
    }
}

TEST_F(KeyringTest, AKeyringThatDoesNotAnswerIsGivenUpAndSaidSo) {
    const ScopedBus keyring(KeyringSession::shared());
    const std::string kept = folder("kept"), fresh = folder("fresh");
    cloud::Account ada = accountOf("ada");
    ASSERT_TRUE(cloud::saveAccount(kept, ada));
    ASSERT_EQ(ada.passwordPlace, cloud::PasswordPlace::keyring);

    keyring.session().freeze();
    // A new password goes to the file, and the player hears why.
    cloud::Account bo = accountOf("bo");
    ASSERT_TRUE(cloud::saveAccount(fresh, bo, kShortWait));
    EXPECT_EQ(bo.passwordPlace, cloud::PasswordPlace::file);
    EXPECT_NE(bo.passwordTrouble.find("did not answer within 100 ms"), std::string::npos)
        << bo.passwordTrouble;
    EXPECT_EQ(fileText(fresh + "cloud-password"), "s3cret-bo");
    // One kept there cannot be read now: no password, and the reason.
    const auto read = cloud::loadAccount(kept, nullptr, kShortWait);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->password, "");
    EXPECT_NE(cloud::passwordPlaceText(*read).find("which does not give it now"),
              std::string::npos);
    // Nor removed: disconnecting says it stayed.
    std::string why;
    EXPECT_FALSE(cloud::forgetAccount(kept, &why, kShortWait));
    EXPECT_NE(why.find("stays in the desktop keyring"), std::string::npos) << why;

    keyring.session().thaw();
    EXPECT_TRUE(cloud::forgetAccount(kept, &why)) << why;
    std::string secret;
    EXPECT_EQ(keyring::lookup(fs::weakly_canonical(kept).string(), secret, nullptr),
              keyring::Status::missing);
}

}  // namespace

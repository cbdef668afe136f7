// SPDX-License-Identifier: MIT
// `yarvel cloud` against a real WebDAV server (Apache with mod_dav on a loopback port): a first
// push, a second folder that pulls the same save, a conflict that overwrites nothing, an
// unchanged copy answered with 304, a refused login, a server gone mid-way and a body far too
// large, each leaving the local save as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "DavServer.h"
#include "KeyringSession.h"
#include "app/CloudCommand.h"
#include "engine/host/Host.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoreBackup.h"
#include "platform/CloudAccount.h"
#include "platform/CloudSync.h"
#include "state/SaveKeys.h"
#include "tests/engine/TempFolder.h"
#include "tests/state/FullSave.h"

namespace {

namespace fs = std::filesystem;

struct Said {
    int code;
    std::string out;
    std::string err;
};

class CloudCommandTest : public DavServerTest {
  protected:
    void SetUp() override {
        DavServerTest::SetUp();
        writeTestFile(dir_ / "ada.pw", "s3cret-ada\n");
        writeTestFile(dir_ / "wrong.pw", "not-her-password\n");
    }
    ~CloudCommandTest() override {
        eng::SettingsStore::closeShared();
        eng::host::setDataDir("");
    }

    Said cloud(std::vector<std::string> words) {
        std::ostringstream out, err;
        const int code = runCloudCommand(words, out, err);
        eng::SettingsStore::closeShared();
        return {code, out.str(), err.str()};
    }

    /// A data folder with the full save, connected to this test's folder as ada.
    std::string connectedPlayer(const std::string& name, bool withSave = true) {
        const std::string folder = dir_ / name;
        if (withSave) {
            eng::SettingsStore s(folder + "/settings.db");
            writeFullSave(s);
        }
        const Said c = cloud({"connect", url_, "--user", "ada", "--password-file", dir_ / "ada.pw",
                              "--data-dir", folder});
        EXPECT_EQ(c.code, 0) << c.err;
        return folder;
    }

    static eng::SettingValues storeIn(const std::string& folder) {
        auto values = eng::readStoreFile(folder + "/settings.db");
        return values ? *values : eng::SettingValues{};
    }
    static void setCoins(const std::string& folder, const std::string& coins) {
        eng::SettingsStore s(folder + "/settings.db");
        s.setText(savekey::kCoin, coins);
        s.flushNow();
    }
    static std::string coinsIn(const std::string& folder) {
        const auto values = storeIn(folder);
        const auto it = values.find(savekey::kCoin);
        return it == values.end() ? "" : std::get<std::string>(it->second);
    }
    std::string cloudFile() const {
        std::ifstream in(fs::path(server_->root()) / testName() / cloud::saveFileOf("ada"),
                         std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    TempFolder dir_;
};

TEST_F(CloudCommandTest, AFirstPushIsPulledByASecondFolderWithTheSameDayAndCoins) {
    const std::string a = connectedPlayer("a");
    const Said push = cloud({"push", "--data-dir", a});
    ASSERT_EQ(push.code, 0) << push.err;
    EXPECT_NE(push.out.find("day 150 stage 9"), std::string::npos) << push.out;

    const std::string b = connectedPlayer("b", false);
    const Said pull = cloud({"pull", "--data-dir", b});
    ASSERT_EQ(pull.code, 0) << pull.err;
    EXPECT_NE(pull.out.find("day 150 stage 9"), std::string::npos) << pull.out;
    const auto from = storeIn(a), to = storeIn(b);
    EXPECT_EQ(to.at(savekey::kDayNumber), from.at(savekey::kDayNumber));
    EXPECT_EQ(to.at(savekey::kCoin), from.at(savekey::kCoin));

    const Said status = cloud({"status", "--data-dir", b});
    ASSERT_EQ(status.code, 0) << status.err;
    EXPECT_NE(status.out.find("user: ada"), std::string::npos) << status.out;
    EXPECT_EQ(status.out.find("last sync: never"), std::string::npos) << status.out;
    EXPECT_NE(status.out.find("the one this folder last exchanged"), std::string::npos);
}

TEST_F(CloudCommandTest, AConflictOverwritesNothingUntilThePlayerReplacesAndKeepsTheLoser) {
    const std::string a = connectedPlayer("a");
    ASSERT_EQ(cloud({"push", "--data-dir", a}).code, 0);
    const std::string b = connectedPlayer("b", false);
    ASSERT_EQ(cloud({"pull", "--data-dir", b}).code, 0);
    // b plays on and saves; a, which has not seen that, saves too.
    setCoins(b, "777");
    ASSERT_EQ(cloud({"push", "--data-dir", b}).code, 0);
    const std::string bsCopy = cloudFile();
    setCoins(a, "555");

    const Said refused = cloud({"push", "--data-dir", a});
    EXPECT_EQ(refused.code, 3) << refused.err;
    EXPECT_NE(refused.err.find("another device saved"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("coins 777"), std::string::npos) << refused.err;
    EXPECT_EQ(cloudFile(), bsCopy) << "the cloud copy is untouched";
    EXPECT_EQ(coinsIn(a), "555") << "and so is the local save";

    const Said replaced = cloud({"push", "--replace", "--data-dir", a});
    ASSERT_EQ(replaced.code, 0) << replaced.err;
    EXPECT_NE(cloudFile(), bsCopy);
    // b's copy, the loser, is in a's backups as a document import takes.
    std::vector<fs::path> kept;
    for (const auto& e : fs::directory_iterator(a + "/backups"))
        if (e.path().filename().string().rfind("cloud-", 0) == 0) kept.push_back(e.path());
    ASSERT_EQ(kept.size(), 1u);
    std::ifstream in(kept[0]);
    std::string document((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(document.find("\"vux_CoinData\":\"777\""), std::string::npos);

    // b now conflicts in turn, and a pull there keeps b's own save in its backups.
    EXPECT_EQ(cloud({"push", "--data-dir", b}).code, 3);
    ASSERT_EQ(cloud({"pull", "--data-dir", b}).code, 0);
    EXPECT_EQ(coinsIn(b), "555");
    EXPECT_FALSE(eng::StoreBackups(b + "/backups").list().empty());
}

TEST_F(CloudCommandTest, AnUnchangedCopyIsAnswered304AndAChangedOneIsFetched) {
    const std::string a = connectedPlayer("a");
    ASSERT_EQ(cloud({"push", "--data-dir", a}).code, 0);
    const auto account = cloud::loadAccount(a + "/");
    ASSERT_TRUE(account);
    cloud::CloudSync sync(a + "/", *account);
    const cloud::Result same = sync.fetch(true);
    EXPECT_EQ(same.outcome, cloud::Outcome::unchanged);
    EXPECT_TRUE(same.body.empty()) << "a 304 carries no copy";

    const std::string b = connectedPlayer("b");
    setCoins(b, "31337");
    ASSERT_EQ(cloud({"push", "--replace", "--data-dir", b}).code, 0);
    const cloud::Result changed = sync.fetch(true);
    ASSERT_EQ(changed.outcome, cloud::Outcome::done);
    EXPECT_NE(changed.cloud.document.find("31337"), std::string::npos);
}

TEST_F(CloudCommandTest, FailuresSayWhatWentWrongAndLeaveTheLocalSaveAlone) {
    const std::string a = connectedPlayer("a");
    const auto before = storeIn(a);

    // A wrong password: 401.
    const std::string wrong = dir_ / "wrong";
    {
        eng::SettingsStore s(wrong + "/settings.db");
        writeFullSave(s);
    }
    const Said login = cloud({"connect", url_, "--user", "ada", "--password-file",
                              dir_ / "wrong.pw", "--data-dir", wrong});
    EXPECT_EQ(login.code, 1);
    EXPECT_NE(login.out.find("refused the user or password"), std::string::npos) << login.out;
    const Said refused = cloud({"push", "--data-dir", wrong});
    EXPECT_EQ(refused.code, 1);
    EXPECT_NE(refused.err.find("HTTP 401"), std::string::npos) << refused.err;

    // A body far over the cap, and a copy that is no save object.
    server_->putFile(std::string(testName()) + "/" + cloud::saveFileOf("ada"),
                     std::string(5u << 20, 'x'));
    const Said huge = cloud({"pull", "--data-dir", a});
    EXPECT_EQ(huge.code, 4);
    EXPECT_NE(huge.err.find("too large"), std::string::npos) << huge.err;
    server_->putFile(std::string(testName()) + "/" + cloud::saveFileOf("ada"),
                     "{\"format\":1,\"savedAt\":\"soon\"}");
    const Said broken = cloud({"pull", "--data-dir", a});
    EXPECT_EQ(broken.code, 4);
    EXPECT_NE(broken.err.find("damaged"), std::string::npos) << broken.err;

    // The server gone in the middle of the work: the push fails, the next one goes through.
    server_->stop();
    const Said down = cloud({"push", "--replace", "--data-dir", a});
    EXPECT_EQ(down.code, 1);
    EXPECT_NE(down.err.find("cannot be reached"), std::string::npos) << down.err;
    server_->start();
    EXPECT_EQ(cloud({"push", "--replace", "--data-dir", a}).code, 0);

    auto after = storeIn(a);
    after.erase(savekey::kCloudSaveTime);
    auto expected = before;
    expected.erase(savekey::kCloudSaveTime);
    EXPECT_EQ(after, expected);
}

TEST_F(CloudCommandTest, ThePasswordIsKeptForThePlayerAloneAndDisconnectForgetsIt) {
    const std::string a = connectedPlayer("a");
    struct stat st {};
    ASSERT_EQ(stat((a + "/cloud-password").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    std::ifstream account(a + "/cloud-account.json");
    const std::string text((std::istreambuf_iterator<char>(account)), {});
    EXPECT_EQ(text.find("s3cret"), std::string::npos) << text;
    ASSERT_EQ(cloud({"push", "--data-dir", a}).code, 0);
    std::ifstream saved(a + "/settings.db", std::ios::binary);
    const std::string store((std::istreambuf_iterator<char>(saved)), {});
    EXPECT_EQ(store.find("s3cret"), std::string::npos);
    EXPECT_EQ(cloudFile().find("s3cret"), std::string::npos);

    const Said gone = cloud({"disconnect", "--data-dir", a});
    EXPECT_EQ(gone.code, 0) << gone.err;
    for (const char* f : {"cloud-password", "cloud-account.json", "cloud-sync.json"})
        EXPECT_FALSE(fs::exists(a + "/" + f)) << f;
    EXPECT_EQ(cloud({"push", "--data-dir", a}).code, 1);
}

TEST_F(CloudCommandTest, WithADesktopKeyringThePasswordIsKeptThereAloneAndDisconnectRemovesIt) {
    const ScopedBus keyring(KeyringSession::shared());
    const std::string a = connectedPlayer("a");
    EXPECT_FALSE(fs::exists(a + "/cloud-password"));
    std::ifstream account(a + "/cloud-account.json");
    const std::string text((std::istreambuf_iterator<char>(account)), {});
    EXPECT_EQ(text.find("s3cret"), std::string::npos) << text;
    // The server takes the login only with the password the keyring gives back.
    const Said pushed = cloud({"push", "--data-dir", a});
    EXPECT_EQ(pushed.code, 0) << pushed.err;
    const Said status = cloud({"status", "--data-dir", a});
    EXPECT_NE(status.out.find("password: kept in the desktop keyring\n"), std::string::npos)
        << status.out;

    const Said gone = cloud({"disconnect", "--data-dir", a});
    EXPECT_EQ(gone.code, 0) << gone.err;
    std::string secret;
    EXPECT_EQ(keyring::lookup(fs::weakly_canonical(a).string(), secret, nullptr),
              keyring::Status::missing)
        << "the keyring still holds " << secret.size() << " bytes for the folder";
    EXPECT_EQ(cloud({"push", "--data-dir", a}).code, 1);
}

TEST(CloudAddress, PlainHttpOnlyToThisMachineUnlessInsecureAndNoSecretsInTheAddress) {
    struct Case {
        const char* url;
        bool insecure;
        bool usable;
    } cases[] = {
        {"https://cloud.example.org/remote.php/dav/files/ada/yarvel", false, true},
        {"http://127.0.0.1:8080/dav/", false, true},
        {"http://localhost/dav", false, true},
        {"http://[::1]:99/dav", false, true},
        {"http://nas.example.org/dav", false, false},
        {"http://nas.example.org/dav", true, true},
        {"https://ada:pw@cloud.example.org/dav", false, false},
        {"ftp://example.org/", false, false},
        {"https://", false, false},
        {"https://example.org/a b", false, false},
        {"http://127.0.0.1.example.org/", false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cloud::checkAddress(c.url, c.insecure).empty(), c.usable) << c.url;
}

}  // namespace

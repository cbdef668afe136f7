// SPDX-License-Identifier: MIT
// Two headless games on one WebDAV server (Apache with mod_dav on a loopback port): the desk's
// save, pushed, reaches the laptop, whose game asks which save to keep and whose pull then holds
// the same day and coins; both players' games put their day on the one board.
#include <gtest/gtest.h>

#include <fstream>

#include "DavServer.h"
#include "platform/CloudAccount.h"
#include "platform/CloudSync.h"
#include "state/SaveKeys.h"
#include "tests/engine/TempFolder.h"
#include "tests/scenario/GameRun.h"

namespace scenario {
namespace {

std::string textOf(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(CloudScenario, TwoHeadlessGamesOnOneServerShareASaveAndABoard) {
    DavServer server;
    const std::string url = server.freshFolder("shared");
    TempFolder secrets;
    writeTestFile(secrets / "ada.pw", "s3cret-ada\n");
    writeTestFile(secrets / "bo.pw", "s3cret-bo\n");
    const auto connect = [&](Player& p, const std::string& user, const std::string& device) {
        std::string said;
        EXPECT_EQ(p.command({"cloud", "connect", url, "--user", user, "--password-file",
                             secrets / (user + ".pw"), "--device", device},
                            &said),
                  0)
            << said;
    };

    Player desk, laptop, bo;
    ASSERT_EQ(desk.play(Session(4.5)), 0);
    ASSERT_EQ(desk.set(savekey::kDayNumber, "int", "42"), 0);
    ASSERT_EQ(desk.set(savekey::kCoin, "text", "123456789012"), 0);
    connect(desk, "ada", "desk");
    // The game on a connected folder puts its day on the board as it starts.
    ASSERT_EQ(desk.play(Session(4.5)), 0);
    std::string said;
    ASSERT_EQ(desk.command({"cloud", "push"}, &said), 0) << said;

    connect(laptop, "ada", "laptop");
    ASSERT_EQ(laptop.play(Session(5.0)), 0);
    EXPECT_NE(textOf(laptop.path("run-1.log.err")).find("has not seen, from desk"),
              std::string::npos)
        << "the laptop's game hears of the desk's newer copy";
    ASSERT_EQ(laptop.command({"cloud", "pull"}, &said), 0) << said;
    const StoreDump from = desk.dump(), to = laptop.dump();
    EXPECT_EQ(storedInt(to, savekey::kDayNumber, 0), 42);
    EXPECT_EQ(storedAmount(to, savekey::kCoin), storedAmount(from, savekey::kCoin));

    // Once taken, the same copy is not asked about again.
    ASSERT_EQ(laptop.play(Session(4.5)), 0);
    EXPECT_EQ(textOf(laptop.path("run-2.log.err")).find("has not seen"), std::string::npos);

    ASSERT_EQ(bo.play(Session(4.5)), 0);
    ASSERT_EQ(bo.set(savekey::kDayNumber, "int", "7"), 0);
    connect(bo, "bo", "phone");
    ASSERT_EQ(bo.play(Session(4.5)), 0);

    cloud::Account reader;
    reader.url = url;
    reader.user = "bo";
    reader.password = "s3cret-bo";
    cloud::CloudSync sync(secrets / "reader/", reader);
    std::vector<cloud::BoardEntry> board;
    ASSERT_EQ(sync.readBoard(board).outcome, cloud::Outcome::done);
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board[0].player, "ada");
    EXPECT_EQ(board[0].day, 42);
    EXPECT_EQ(board[1].player, "bo");
    EXPECT_EQ(board[1].day, 7);
}

}  // namespace
}  // namespace scenario

// SPDX-License-Identifier: MIT
// The WebDAV game service against a real server (Apache with mod_dav on a loopback port): its
// answers come on the game's thread through the data callback, a second device hears of a newer
// copy and an unchanged one (304) changes nothing, a conflict is answered and resolved only by
// the player's choice, a server gone mid-push brings one notice and a retry that goes through,
// a refused login turns the cloud buttons off, and the board lists both players.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "DavServer.h"
#include "platform/CloudAccount.h"
#include "platform/CloudSaveObject.h"
#include "platform/CloudSync.h"
#include "platform/WebDavGameService.h"
#include "tests/engine/TempFolder.h"

namespace {

struct Heard {
    std::string action, slot, data, error;
};

class Recorder : public GameServiceListener {
  public:
    void onGameData(const std::string& action, const std::string& slot, const std::string& data,
                    const std::string& error) override {
        heard.push_back({action, slot, data, error});
    }
    std::vector<Heard> of(const std::string& action) const {
        std::vector<Heard> out;
        for (const Heard& h : heard)
            if (h.action == action) out.push_back(h);
        return out;
    }
    std::vector<Heard> heard;
};

class WebDavServiceTest : public DavServerTest {
  protected:
    cloud::Account account(const std::string& user, const std::string& device,
                           const std::string& password = {}) const {
        cloud::Account a;
        a.url = url_;
        a.user = user;
        a.player = user;
        a.device = device;
        a.password = password.empty() ? "s3cret-" + user : password;
        return a;
    }

    /// A device of `user`: its own data folder and service, listened to by `heard`.
    std::unique_ptr<WebDavGameService> device(const std::string& user, const std::string& name,
                                              Recorder& heard, const std::string& password = {}) {
        const std::string folder = dir_ / name;
        std::filesystem::create_directories(folder);
        auto service = std::make_unique<WebDavGameService>(
            folder + "/", account(user, name, password),
            std::make_unique<LocalGameService>(folder + "/cloud"),
            WebDavGameService::Retry{std::chrono::milliseconds(20),
                                     std::chrono::milliseconds(100)});
        service->setListener(&heard);
        return service;
    }

    /// Waits (bounded) until the service has nothing left to do, then delivers its answers.
    static void settle(WebDavGameService& service) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!service.idle() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_TRUE(service.idle()) << "the service is still busy";
        service.deliverPending();
    }

    static void save(WebDavGameService& service, double when, const std::string& document) {
        service.saveGameData("savetime", cloud::saveTimeDocument(when));
        service.saveGameData("gamedata", document);
    }

    TempFolder dir_;
};

TEST_F(WebDavServiceTest, ASecondDeviceHearsOfTheNewerCopyOnceAndA304ChangesNothing) {
    Recorder deskHeard, laptopHeard;
    auto desk = device("ada", "desk", deskHeard);
    desk->signIn();
    save(*desk, 1000.0, R"({"vux_DayNumberData":5})");
    settle(*desk);
    EXPECT_TRUE(deskHeard.of("conflict").empty());
    ASSERT_EQ(deskHeard.of("save").size(), 2u);
    for (const Heard& h : deskHeard.of("save")) EXPECT_EQ(h.error, "") << h.slot;

    auto laptop = device("ada", "laptop", laptopHeard);
    laptop->signIn();
    settle(*laptop);
    ASSERT_EQ(laptopHeard.of("conflict").size(), 1u) << "the laptop has never seen this copy";
    const auto copy = cloud::readSaveObject(laptopHeard.of("conflict")[0].data);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->device, "desk");
    EXPECT_EQ(copy->savedAt, 1000.0);
    EXPECT_EQ(copy->document, R"({"vux_DayNumberData":5})");

    // The player takes it; the next start (and a return to the foreground) then hears nothing.
    laptop->loadGameData("gamedata");
    settle(*laptop);
    ASSERT_EQ(laptopHeard.of("load").size(), 1u);
    EXPECT_EQ(laptopHeard.of("load")[0].data, R"({"vux_DayNumberData":5})");
    laptopHeard.heard.clear();
    laptop.reset();
    laptop = device("ada", "laptop", laptopHeard);
    laptop->signIn();
    laptop->checkForNewerSave();
    settle(*laptop);
    EXPECT_TRUE(laptopHeard.heard.empty()) << laptopHeard.heard.size() << " answers";
}

TEST_F(WebDavServiceTest, AConflictIsAnsweredAndOnlyThePlayersChoiceReplacesTheCopy) {
    Recorder deskHeard, laptopHeard;
    auto desk = device("ada", "desk", deskHeard);
    save(*desk, 1000.0, R"({"vux_CoinData":"1"})");
    settle(*desk);
    auto laptop = device("ada", "laptop", laptopHeard);
    laptop->loadGameData("gamedata");
    settle(*laptop);
    save(*laptop, 2000.0, R"({"vux_CoinData":"2"})");
    settle(*laptop);

    save(*desk, 3000.0, R"({"vux_CoinData":"3"})");
    settle(*desk);
    ASSERT_EQ(deskHeard.of("conflict").size(), 1u);
    const auto theirs = cloud::readSaveObject(deskHeard.of("conflict")[0].data);
    ASSERT_TRUE(theirs);
    EXPECT_EQ(theirs->document, R"({"vux_CoinData":"2"})");
    EXPECT_EQ(theirs->device, "laptop");

    // Saving again without a choice still conflicts; after the choice it goes through.
    deskHeard.heard.clear();
    save(*desk, 3001.0, R"({"vux_CoinData":"3"})");
    settle(*desk);
    EXPECT_EQ(deskHeard.of("conflict").size(), 1u);
    deskHeard.heard.clear();
    desk->replaceCloudCopy();
    save(*desk, 3002.0, R"({"vux_CoinData":"3"})");
    settle(*desk);
    EXPECT_TRUE(deskHeard.of("conflict").empty());
    cloud::CloudSync reader((dir_ / "reader") + "/", account("ada", "reader"));
    EXPECT_EQ(reader.fetch(false).cloud.document, R"({"vux_CoinData":"3"})");
}

TEST_F(WebDavServiceTest, AServerGoneMidPushBringsOneNoticeAndARetryThatGoesThrough) {
    Recorder heard;
    auto desk = device("ada", "desk", heard);
    save(*desk, 1000.0, R"({"vux_CoinData":"1"})");
    settle(*desk);
    server_->stop();
    save(*desk, 2000.0, R"({"vux_CoinData":"2"})");
    // A few retries fail while the server is down; the game hears of it once.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (heard.of("notice").empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        desk->deliverPending();
    }
    ASSERT_EQ(heard.of("notice").size(), 1u);
    EXPECT_NE(heard.of("notice")[0].error.find("cannot be reached"), std::string::npos);
    EXPECT_FALSE(desk->idle()) << "the save waits to be tried again";
    server_->start();
    settle(*desk);
    EXPECT_EQ(heard.of("notice").size(), 1u) << "one notice for the whole outage";
    EXPECT_TRUE(heard.of("conflict").empty()) << "the retry is the same device's own save";
    cloud::CloudSync reader((dir_ / "reader") + "/", account("ada", "reader"));
    EXPECT_EQ(reader.fetch(false).cloud.document, R"({"vux_CoinData":"2"})");
}

TEST_F(WebDavServiceTest, ARefusedLoginTurnsTheCloudButtonsOffAndIsNotRetried) {
    Recorder heard;
    auto desk = device("ada", "desk", heard, "wrong");
    desk->signIn();
    settle(*desk);
    ASSERT_EQ(heard.of("notice").size(), 1u);
    EXPECT_NE(heard.of("notice")[0].error.find("refused the user or password"), std::string::npos);
    EXPECT_TRUE(desk->isSignedIn());
    EXPECT_FALSE(desk->isConnected());
    save(*desk, 1000.0, R"({"vux_CoinData":"1"})");
    settle(*desk);
    EXPECT_TRUE(desk->idle()) << "a wrong password is not tried again and again";
}

TEST_F(WebDavServiceTest, TheBoardListsEveryPlayersBestDayHighestFirst) {
    Recorder adaHeard, boHeard;
    auto ada = device("ada", "desk", adaHeard);
    auto bo = device("bo", "phone", boHeard);
    ada->submitScore("Max Day", 42);
    ada->submitScore("Max Day", 12);  // never lowers the board
    bo->submitScore("Max Day", 7);
    settle(*ada);
    settle(*bo);
    std::vector<GameServiceBoard> shown;
    bo->setBoardPresenter([&](const GameServiceBoard& b) { shown.push_back(b); });
    bo->showLeaderboard("Max Day");
    settle(*bo);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Max Day");
    const std::vector<std::string> expected{"1. ada  day 42", "2. bo  day 7", "You (bo): #2 of 2"};
    EXPECT_EQ(shown[0].lines, expected);
}

}  // namespace

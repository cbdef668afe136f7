// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/LocalGameService.h"
#include "tests/engine/TempFolder.h"
#include "tests/platform/RecordingListener.h"

namespace {

// The cloud folder is not made here. Tests that plant files in it build the service first and
// count on the folder being there afterwards.
class LocalGameServiceTest : public ::testing::Test {
  protected:
    std::string folder() const { return temp_ / "cloud"; }

    TempFolder temp_;
};

TEST_F(LocalGameServiceTest, SlotsSurviveARestartAndAnswerOnlyWhenPumped) {
    {
        LocalGameService service(folder());
        Recorder rec;
        service.setListener(&rec);
        service.saveGameData("gamedata", "{\"day\":12}");
        service.saveGameData("savetime", "1700000000");
        EXPECT_TRUE(rec.answers.empty()) << "answers come later, from the frame loop";
        service.deliverPending();
        // Answers arrive in the order of the requests, which is why the checks can go by index.
        ASSERT_EQ(rec.answers.size(), 2u);
        EXPECT_EQ(rec.answers[0].action, "save");
        EXPECT_EQ(rec.answers[0].error, "");
    }
    LocalGameService restarted(folder());
    Recorder rec;
    restarted.setListener(&rec);
    restarted.loadGameData("gamedata");
    restarted.loadGameData("savetime");
    restarted.deliverPending();
    ASSERT_EQ(rec.answers.size(), 2u);
    EXPECT_EQ(rec.answers[0].action, "load");
    EXPECT_EQ(rec.answers[0].slot, "gamedata");
    EXPECT_EQ(rec.answers[0].data, "{\"day\":12}");
    EXPECT_EQ(rec.answers[1].data, "1700000000");
}

TEST_F(LocalGameServiceTest, ASlotNeverSavedOrDamagedAnswersWithAnError) {
    LocalGameService service(folder());
    {
        std::ofstream damaged(folder() + "/savetime.slot", std::ios::binary);
        // The length of 10 (three bytes and seven letters) carries the string past its NUL;
        // without it only the first two bytes would be written. 0xff occurs nowhere in valid
        // UTF-8, so the slot cannot pass as text.
        damaged << std::string("\xff\xfe\x00garbage", 10);
    }
    Recorder rec;
    service.setListener(&rec);
    service.loadGameData("gamedata");
    service.loadGameData("savetime");
    // A name that climbs out of the folder must be answered with an error and no data, like a
    // missing slot.
    service.loadGameData("../../etc/passwd");
    service.deliverPending();
    ASSERT_EQ(rec.answers.size(), 3u);
    for (const Answer& a : rec.answers) {
        EXPECT_FALSE(a.error.empty()) << a.slot;
        EXPECT_TRUE(a.data.empty()) << a.slot;
    }
}

TEST_F(LocalGameServiceTest, NoCallbackAfterTheListenerIsGone) {
    LocalGameService service(folder());
    Recorder first;
    service.setListener(&first);
    service.loadGameData("gamedata");
    // The request is already queued here, so its answer must be dropped at delivery and not sent
    // to the old pointer.
    service.setListener(nullptr);
    service.deliverPending();
    EXPECT_TRUE(first.answers.empty());

    // A listener that leaves during its own callback gets nothing more.
    struct Leaver : Recorder {
        LocalGameService* service = nullptr;
        void onGameData(const std::string& a, const std::string& s, const std::string& d,
                        const std::string& e) override {
            Recorder::onGameData(a, s, d, e);
            service->setListener(nullptr);
        }
    } leaver;
    leaver.service = &service;
    service.setListener(&leaver);
    // Two answers are queued, but the first callback clears the listener. The count of 1 holds
    // only if delivery looks at the listener again before the second answer.
    service.loadGameData("gamedata");
    service.loadGameData("savetime");
    service.deliverPending();
    EXPECT_EQ(leaver.answers.size(), 1u);
}

TEST_F(LocalGameServiceTest, BestScoresAndAchievementsSurviveARestart) {
    {
        LocalGameService service(folder());
        service.signIn();
        EXPECT_TRUE(service.isSignedIn());
        EXPECT_TRUE(service.isConnected());
        service.submitScore("Max Day", 40);
        // The lower score comes second on purpose: 12 must not replace 40.
        service.submitScore("Max Day", 12);
        service.unlockAchievement("Day 25");
    }
    LocalGameService restarted(folder());
    // Signing in lasts only as long as the service object, unlike the scores and achievements.
    EXPECT_FALSE(restarted.isSignedIn());
    EXPECT_EQ(restarted.bestScore("Max Day"), 40);
    EXPECT_TRUE(restarted.isUnlocked("Day 25"));
    EXPECT_FALSE(restarted.isUnlocked("Day 50"));

    GameServiceBoard shown;
    restarted.setBoardPresenter([&](const GameServiceBoard& b) { shown = b; });
    restarted.showAchievements();
    ASSERT_EQ(shown.lines.size(), 8u);
    EXPECT_NE(shown.lines[5].find("unlocked"), std::string::npos);
    EXPECT_NE(shown.lines[6].find("locked"), std::string::npos);
}

/// The files in `folder` whose names start with `prefix`.
std::vector<std::string> filesStartingWith(const std::string& folder, const std::string& prefix) {
    // A directory iterator promises no order, so a caller should check the count before relying on
    // an index.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(prefix))
            names.push_back(entry.path().string());
    return names;
}

// Whatever is at profile.json, the service starts at once, keeps what it could read, and moves
// the damaged file aside (as the settings store does) rather than writing over it.
TEST_F(LocalGameServiceTest, ADamagedProfileIsMovedAsideNeverOverwritten) {
    const std::string deep = std::string(200000, '[');
    // The expected values show how much is salvaged. When the document parses, only the bad part
    // is lost: "Other":1.5 is skipped while 77 and "Day 25" survive. When it is refused as a
    // whole, as with 1e999, which no double can hold, even the good 77 is gone and best is 0. The
    // 5 MiB case is well-formed JSON, so its size alone gets it refused.
    const struct {
        const char* name;
        std::string content;  // empty: made by `make` below
        long long best;
        bool unlocked;
    } cases[] = {
        {"not json", "{not json", 0, false},
        {"nested 200,000 deep", deep, 0, false},
        {"a number out of range", R"({"best":{"Max Day":77},"achievements":["Day 25"],"x":1e999})",
         0, false},
        {"one score of the wrong kind",
         R"({"best":{"Max Day":77,"Other":1.5},"achievements":["Day 25"]})", 77, true},
        {"achievements not a list", R"({"best":{"Max Day":77},"achievements":"Day 25"})", 77,
         false},
        {"larger than 4 MB",
         R"({"best":{"Max Day":77}, "pad":")" + std::string(5 << 20, 'x') + "\"}", 0, false},
        {"a folder", "", 0, false},
        {"a FIFO", "", 0, false},
        {"a link to /dev/zero", "", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps the count of files moved aside at exactly one.
        TempFolder temp;
        const std::string cloud = temp / "cloud";
        const std::string profile = cloud + "/profile.json";
        std::filesystem::create_directories(cloud);
        const std::string kind = c.name;
        if (kind == "a folder") {
            std::filesystem::create_directory(profile);
        } else if (kind == "a FIFO") {
            // Opening a FIFO for reading normally blocks until a writer comes, so a service that
            // simply opened it would hang here.
            ASSERT_EQ(::mkfifo(profile.c_str(), 0600), 0);
        } else if (kind == "a link to /dev/zero") {
            // /dev/zero never ends, so reading it to the end would never finish.
            std::filesystem::create_symlink("/dev/zero", profile);
        } else {
            writeTestFile(profile, c.content);
        }
        LocalGameService service(cloud);
        EXPECT_EQ(service.bestScore("Max Day"), c.best);
        EXPECT_EQ(service.isUnlocked("Day 25"), c.unlocked);
        // A profile that was partly read is moved aside as well, not only one refused whole.
        const auto aside = filesStartingWith(cloud, "profile.json.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        if (!c.content.empty()) {
            std::vector<std::uint8_t> kept;
            // The 16 MiB limit leaves room for the 5 MiB case.
            ASSERT_TRUE(eng::readFileAt(aside[0], kept, 16u << 20));
            EXPECT_EQ(std::string(kept.begin(), kept.end()), c.content);
        }
        // 100 beats both 0 and 77, so reading it back proves that a new profile was written, even
        // where a folder, FIFO or link stood before.
        service.submitScore("Max Day", 100);
        EXPECT_EQ(LocalGameService(cloud).bestScore("Max Day"), 100);
    }
}

TEST_F(LocalGameServiceTest, NamesWithANulByteSurviveARestartWhole) {
    const std::string board("Max\0Day", 7);
    // The literal is split because "\025" would be read as a single octal escape. The length is 3
    // + 1 + 2 = 6.
    const std::string achievement(
        "Day\0"
        "25",
        6);
    {
        LocalGameService service(folder());
        service.submitScore(board, 9);
        service.unlockAchievement(achievement);
    }
    LocalGameService restarted(folder());
    EXPECT_EQ(restarted.bestScore(board), 9);
    // A name cut at its NUL would be found under "Max", and the achievement under "Day".
    EXPECT_EQ(restarted.bestScore("Max"), 0);
    EXPECT_TRUE(restarted.isUnlocked(achievement));
    EXPECT_FALSE(restarted.isUnlocked("Day"));
    EXPECT_TRUE(filesStartingWith(folder(), "profile.json.corrupt-").empty());
}

TEST_F(LocalGameServiceTest, ASlotThatIsNotAFileOfAFittingSizeIsRefused) {
    LocalGameService service(folder());
    std::filesystem::create_directory(folder() + "/gamedata.slot");
    std::filesystem::create_symlink("/dev/zero", folder() + "/savetime.slot");
    // 4,194,305 bytes, one more than 4 MiB.
    writeTestFile(folder() + "/big.slot", std::string((4u << 20) + 1, 'x'));
    Recorder rec;
    service.setListener(&rec);
    for (const char* slot : {"gamedata", "savetime", "big"}) service.loadGameData(slot);
    // Saving has the same limit as loading: the refusal comes as an error answer, and no slot file
    // may be left behind.
    service.saveGameData("huge", std::string((4u << 20) + 1, 'x'));
    service.deliverPending();
    ASSERT_EQ(rec.answers.size(), 4u);
    for (const Answer& a : rec.answers) {
        EXPECT_NE(a.error, "") << a.slot;
        EXPECT_EQ(a.data, "") << a.slot;
    }
    EXPECT_FALSE(std::filesystem::exists(folder() + "/huge.slot"));
}

}  // namespace

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/LocalGameService.h"
#include "platform/Utf8.h"
#include "tests/engine/TempFolder.h"

namespace {

struct Answer {
    std::string action, slot, data, error;
};

struct Recorder : GameServiceListener {
    std::vector<Answer> answers;
    void onGameData(const std::string& action, const std::string& slot, const std::string& data,
                    const std::string& error) override {
        answers.push_back({action, slot, data, error});
    }
};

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
        damaged << std::string("\xff\xfe\x00garbage", 10);
    }
    Recorder rec;
    service.setListener(&rec);
    service.loadGameData("gamedata");
    service.loadGameData("savetime");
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
        service.submitScore("Max Day", 12);
        service.unlockAchievement("Day 25");
    }
    LocalGameService restarted(folder());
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

TEST_F(LocalGameServiceTest, ADamagedProfileStartsFresh) {
    std::filesystem::create_directories(folder());
    std::ofstream(folder() + "/profile.json") << "{not json";
    LocalGameService service(folder());
    EXPECT_EQ(service.bestScore("Max Day"), 0);
    service.submitScore("Max Day", 3);
    LocalGameService again(folder());
    EXPECT_EQ(again.bestScore("Max Day"), 3);
}

TEST(Utf8, AcceptsTextAndRejectsBrokenSequences) {
    EXPECT_TRUE(isValidUtf8("plain"));
    EXPECT_TRUE(isValidUtf8("안녕 こんにちは"));
    EXPECT_FALSE(isValidUtf8("\xff"));
    EXPECT_FALSE(isValidUtf8("\xc3"));          // cut short
    EXPECT_FALSE(isValidUtf8("\xc0\xaf"));      // overlong
    EXPECT_FALSE(isValidUtf8("\xed\xa0\x80"));  // surrogate
}

}  // namespace

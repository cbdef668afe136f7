// SPDX-License-Identifier: MIT
// The saved-game document as the player's own file: saving offers it and still keeps the slot,
// loading asks for a file and answers with its text; every other slot stays the kept service's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "platform/LocalGameService.h"
#include "platform/PlayerFileGameService.h"
#include "tests/engine/TempFolder.h"
#include "tests/platform/RecordingListener.h"

namespace {

struct Offered {
    std::string name, text;
};

class PlayerFileGameServiceTest : public ::testing::Test {
  protected:
    PlayerFileGameServiceTest()
        : service_(std::make_unique<LocalGameService>(temp_ / "cloud"), "gamedata",
                   PlayerFiles{.offer =
                                   [this](const std::string& name, const std::string& text) {
                                       offered_.push_back({name, text});
                                   },
                               .ask = [this] { ++asked_; }}) {
        service_.setListener(&answers_);
    }

    TempFolder temp_;
    std::vector<Offered> offered_;
    int asked_ = 0;
    Recorder answers_;
    PlayerFileGameService service_;
};

TEST_F(PlayerFileGameServiceTest, SavingTheDocumentOffersItAsAFileAndKeepsTheSlot) {
    service_.saveGameData("gamedata", "{\"day\":12}");
    service_.saveGameData("savetime", "1700000000");
    ASSERT_EQ(offered_.size(), 1u) << "only the document is the player's file";
    EXPECT_EQ(offered_[0].name, PlayerFileGameService::kFileName);
    EXPECT_EQ(offered_[0].text, "{\"day\":12}");
    service_.deliverPending();
    ASSERT_EQ(answers_.answers.size(), 2u);
    EXPECT_EQ(answers_.answers[0].action, "save");
    EXPECT_EQ(answers_.answers[0].error, "");

    // The save time still comes from the kept slot.
    service_.loadGameData("savetime");
    service_.deliverPending();
    ASSERT_EQ(answers_.answers.size(), 3u);
    EXPECT_EQ(answers_.answers[2].data, "1700000000");
    EXPECT_EQ(asked_, 0);
}

TEST_F(PlayerFileGameServiceTest, LoadingTheDocumentAnswersWithTheChosenFileOnly) {
    service_.saveGameData("gamedata", "{\"kept\":1}");
    service_.deliverPending();
    answers_.answers.clear();

    service_.loadGameData("gamedata");
    EXPECT_EQ(asked_, 1);
    service_.deliverPending();
    EXPECT_TRUE(answers_.answers.empty()) << "no answer until a file is chosen (or ever, if not)";

    service_.fileChosen("{\"day\":40}");
    EXPECT_TRUE(answers_.answers.empty()) << "answers come from the frame loop";
    service_.deliverPending();
    ASSERT_EQ(answers_.answers.size(), 1u);
    EXPECT_TRUE(answers_.answers[0] == (Answer{"load", "gamedata", "{\"day\":40}", ""}));
}

TEST_F(PlayerFileGameServiceTest, AFileThatCannotBeASaveAnswersWithAnError) {
    const struct {
        std::string text;
        const char* why;
    } cases[] = {
        {std::string("{\"a\":\0}", 7), "a NUL byte"},
        {"\xff\xfe{}", "not UTF-8"},
        {std::string(eng::kMaxDocumentBytes + 1, ' '), "larger than a slot may be"},
    };
    for (const auto& c : cases) {
        answers_.answers.clear();
        service_.fileChosen(c.text);
        service_.deliverPending();
        ASSERT_EQ(answers_.answers.size(), 1u) << c.why;
        EXPECT_TRUE(answers_.answers[0].data.empty()) << c.why;
        EXPECT_FALSE(answers_.answers[0].error.empty()) << c.why;
    }
}

TEST_F(PlayerFileGameServiceTest, AFileChosenBeforeTheListenerChangesReachesNoOne) {
    service_.fileChosen("{}");
    Recorder next;
    service_.setListener(&next);
    service_.deliverPending();
    EXPECT_TRUE(next.answers.empty());
    EXPECT_TRUE(answers_.answers.empty());
}

}  // namespace

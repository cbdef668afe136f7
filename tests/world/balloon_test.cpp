// SPDX-License-Identifier: MIT
// Balloons: a group drifts in from the right and pops together once the slowest has come in,
// each balloon paying two minutes of the gold boxes' income, once.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../battle/RunningGame.h"
#include "battle/CoinManager.h"
#include "rewards/GoldBoxManager.h"
#include "state/DataManager.h"
#include "state/GameEvents.h"
#include "state/SavedBlobs.h"

namespace {

// Runs a whole game and looks at balloons from two sides: the list the day manager keeps and the
// sprites in the scene. The two part ways at the pop, when the list empties at once while the
// sprites stay a little longer.
class BalloonTest : public RunningGame {
  protected:
    // Must be called before the pop, since gains_ holds only what is credited after the listener
    // is in place.
    void recordCoinGains() {
        // After the scene's listener, so the credited amount is what is recorded.
        gameevent::listen<BigInteger>(
            gameevent::kCoinGain, [this](BigInteger& amount) { gains_.push_back(amount); }, 2);
    }
    std::vector<eng::Node*> balloonsInTheSky() const {
        return childrenAtZ(game_, DayManager::kBalloonZ);
    }
    // A balloon exactly on this line counts as in: with a visible width of 1000 the line is at
    // 900, and 901 still holds the group back.
    float popLine() const { return 0.9f * game_->getVisibleWidth(); }

    std::vector<BigInteger> gains_;
};

TEST_F(BalloonTest, DayTenOfBalloonsStartsOffScreenToTheRight) {
    launchOn(17, 1);
    days().checkEvent(17, 1);
    ASSERT_EQ(days().GetBalloons().size(), 10u);
    ASSERT_EQ(balloonsInTheSky().size(), 10u);
    const float w = game_->getVisibleWidth(), h = game_->getVisibleHeight();
    for (const eng::Node* b : balloonsInTheSky()) {
        // On a screen 1000 wide the group starts between 1030 and 1360, so the balloons arrive one
        // after another and one of them is the slowest to come in.
        EXPECT_GT(b->getPositionX(), w + 30.f);
        EXPECT_LT(b->getPositionX(), w + 360.f);
        EXPECT_GE(b->getPositionY(), 0.35f * h);
        EXPECT_LT(b->getPositionY(), 0.92f * h);
        EXPECT_GE(b->getScale(), 0.3f);
        EXPECT_LT(b->getScale(), 0.5f);
    }
}

TEST_F(BalloonTest, TheGroupPopsOnlyOnceTheSlowestIsInAndPaysOnce) {
    // One gold box that earns, its first payout far beyond the test.
    constexpr int kBox = 22;
    std::vector<std::int32_t> levels(GoldBoxManager::kBoxCount, 0);
    levels[kBox] = 1;
    std::vector<float> remaining(GoldBoxManager::kBoxCount, 0.f);
    // A payout during the test would also raise the coin total checked at the end, so the box
    // starts with its full time still to run.
    remaining[kBox] = GoldBoxManager::getInstance()->GetMaxTime(kBox);
    eng::SettingsStore::shared().setBytes(savekey::kGoldBoxLevel, savedblob::packInts(levels));
    eng::SettingsStore::shared().setBytes(savekey::kGoldBoxRemain,
                                          savedblob::packFloats(remaining));
    launchOn(17, 1);
    // Read after the launch, when the saved levels are in use. A box income of 3 a second would
    // give 360 for a balloon and 3600 for the ten.
    const BigInteger each = GoldBoxManager::getInstance()->GetCoinGainPerSecond() * 120;
    ASSERT_GT(each, 0);
    recordCoinGains();
    days().checkEvent(17, 1);
    // A copy of the list, so the loop and the pointer to the slowest do not depend on the
    // manager's own list, which empties at the pop.
    std::vector<eng::Ref<eng::Sprite>> group = days().GetBalloons();
    ASSERT_EQ(group.size(), 10u);
    for (const auto& b : group) {
        // Without its actions a balloon stays where the test puts it, so only the positions set
        // here decide when the group pops.
        b->stopAllActions();
        b->setPositionX(0.5f * game_->getVisibleWidth());
    }
    eng::Sprite* slowest = group.back().get();
    slowest->setPositionX(popLine() + 1.f);
    play(2.f);
    EXPECT_EQ(days().GetBalloons().size(), 10u) << "one is still out to the right";
    EXPECT_EQ(balloonsInTheSky().size(), 10u);

    slowest->setPositionX(popLine());
    // One frame is enough: the last balloon on the line releases the nine that were waiting.
    play(kFrame);
    EXPECT_TRUE(days().GetBalloons().empty());
    play(1.2f);
    EXPECT_TRUE(balloonsInTheSky().empty()) << "popped and gone";
    EXPECT_EQ(CoinManager::getInstance()->GetActiveCount(), 10u) << "a coin each";

    // The coins are credited some time after they appear, so the game runs on before the gains are
    // counted.
    play(8.f, 0.05f);
    ASSERT_EQ(gains_.size(), 10u);
    for (const BigInteger& gain : gains_) EXPECT_EQ(gain, each);
    EXPECT_EQ(DataManager::getInstance()->GetCoin(), each * 10);
    play(20.f, 0.1f);
    EXPECT_EQ(gains_.size(), 10u) << "paid once";
}

TEST_F(BalloonTest, LeftAloneTheyDriftInAndPopWithinThreeMinutes) {
    launchOn(17, 1);
    days().checkEvent(17, 1);
    float t = 0.f;
    float farthestBefore = 0.f;
    while (!days().GetBalloons().empty() && t < 200.f) {
        // Starts afresh in each round, because the list is empty after the pop. What remains is
        // the rightmost position just before the last step.
        farthestBefore = 0.f;
        for (const auto& b : days().GetBalloons())
            farthestBefore = std::max(farthestBefore, b->getPositionX());
        play(0.1f, 0.1f);
        t += 0.1f;
    }
    ASSERT_TRUE(days().GetBalloons().empty()) << "still drifting after " << t << " s";
    EXPECT_GT(t, 30.f) << "they drift in slowly";
    EXPECT_LE(t, 190.f);
    // Five units of slack for the last step: with the line at 900, the slowest must have been
    // beyond 895 before it.
    EXPECT_GT(farthestBefore, popLine() - 5.f) << "the slowest had just come in";
    ASSERT_EQ(balloonsInTheSky().size(), 10u);
    for (const eng::Node* b : balloonsInTheSky()) EXPECT_LE(b->getPositionX(), popLine());
}

TEST_F(BalloonTest, ARebirthOrReloadTakesTheDriftingBalloonsAway) {
    launchOn(31, 1);
    days().checkEvent(31, 1);
    ASSERT_EQ(balloonsInTheSky().size(), 35u);
    // The manager's list is empty as soon as the call returns, but the sprites are only checked
    // after a frame has run.
    days().OnDataReload();
    EXPECT_TRUE(days().GetBalloons().empty());
    play(kFrame);
    EXPECT_TRUE(balloonsInTheSky().empty());
    days().checkEvent(70, 1);
    // Exactly 50 also shows that none of the 35 from before the reload are left.
    ASSERT_EQ(balloonsInTheSky().size(), 50u);
    days().OnRebirth();
    play(kFrame);
    EXPECT_TRUE(balloonsInTheSky().empty());
}

}  // namespace

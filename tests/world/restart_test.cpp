// A restart in the middle of a day: the day, the stage and the hit points of the food under attack
// come back from the store as the one-second saver left them.
#include <gtest/gtest.h>

#include "../battle/BattleFixture.h"
#include "engine/scene/Scene.h"
#include "engine/sched/FrameTick.h"

namespace {

class RestartFixture : public BattleFixture {
  protected:
    /// The game as the app runs it: a scene that has entered, ticked by the frame loop.
    void launch() {
        eng::EventDispatcher::instance().removeAllListeners();
        running_ = GameScene::createScene();
        ASSERT_TRUE(running_);
        running_->onEnter();
        eng::ReleasePool::current().drain();
    }

    void play(float seconds) {
        for (float t = 0.f; t < seconds; t += 1.f / 60.f) {
            eng::tickWorld(1.f / 60.f);
            eng::ReleasePool::current().drain();
        }
    }

    /// The app closing: the scene goes and the store is closed.
    void quit() {
        running_->onExit();
        running_->removeAllChildren();
        running_.reset();
        eng::EventDispatcher::instance().removeAllListeners();
        eng::ReleasePool::current().drain();
        eng::SettingsStore::closeShared();
    }

    void TearDown() override {
        if (running_) quit();
        BattleFixture::TearDown();
    }

    eng::Ref<eng::Scene> running_;
};

TEST_F(RestartFixture, ARestartInTheMiddleOfADayLosesNothing) {
    eng::SettingsStore::shared().setInt(savekey::kDayNumber, 7);
    eng::SettingsStore::shared().setInt(savekey::kDayLevel, 4);
    launch();
    ASSERT_TRUE(current());
    current()->Damage(current()->GetHp(), _damagetype::normal, false);
    play(0.1f);
    ASSERT_EQ(days().GetDayLevel(), 5) << "the next stage comes at once";
    ASSERT_TRUE(current());
    const BigInteger full = current()->GetMaxHp();
    current()->Damage(full / 3, _damagetype::normal, false);
    const BigInteger left = current()->GetHp();
    ASSERT_LT(left, full);
    play(1.2f);  // the one-second saver runs
    quit();

    launch();
    EXPECT_EQ(days().GetDayNumber(), 7);
    EXPECT_EQ(days().GetDayLevel(), 5);
    ASSERT_TRUE(current());
    EXPECT_EQ(current()->GetMaxHp(), full);
    EXPECT_EQ(current()->GetHp(), left);
}

}  // namespace

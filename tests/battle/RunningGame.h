// SPDX-License-Identifier: MIT
#pragma once
// The game as the app runs it, on a saved day of a fresh player: a scene that has entered, ticked
// by the frame loop, quit and launched again as the app would be.

#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/Daddy.h"
#include "core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/sched/FrameTick.h"

class RunningGame : public BattleFixture {
  protected:
    static constexpr float kFrame = 1.f / 60.f;

    /// Starts the game on the saved day (what is in the store already stays).
    GameScene* launch() {
        eng::EventDispatcher::instance().removeAllListeners();
        running_ = GameScene::createScene();
        EXPECT_TRUE(running_);
        if (!running_) return nullptr;
        running_->onEnter();
        eng::ReleasePool::current().drain();
        game_ = dynamic_cast<GameScene*>(running_->getChildren().front().get());
        // The scene seeds itself from the clock; the tests draw from a fixed sequence.
        vuxutil::Random::seedWith(11);
        return game_;
    }

    GameScene* launchOn(int day, int stage) {
        eng::SettingsStore::shared().setInt(savekey::kDayNumber, day);
        eng::SettingsStore::shared().setInt(savekey::kDayLevel, stage);
        return launch();
    }

    /// Frames of `step` seconds until `seconds` have passed.
    void play(float seconds, float step = kFrame) {
        for (float t = 0.f; t < seconds; t += step) {
            eng::tickWorld(step);
            eng::ReleasePool::current().drain();
        }
    }

    /// The app closing: the scene goes and the store is closed.
    void quit() {
        running_->onExit();
        running_->removeAllChildren();
        running_.reset();
        game_ = nullptr;
        eng::EventDispatcher::instance().removeAllListeners();
        eng::ReleasePool::current().drain();
        eng::SettingsStore::closeShared();
    }

    void TearDown() override {
        if (running_) quit();
        BattleFixture::TearDown();
    }

    Daddy& hero() { return *game_->getDaddy(); }

    eng::Ref<eng::Scene> running_;
    GameScene* game_ = nullptr;
};

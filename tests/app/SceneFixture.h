// SPDX-License-Identifier: MIT
#pragma once
// A fresh player (empty data folder) and the generated assets, for tests that build scenes.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "app/GameScene.h"
#include "engine/base/Object.h"
#include "engine/events/EventDispatcher.h"
#include "tests/support/FreshPlayer.h"

class SceneFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        player_.emplace(YARVEL_ASSET_DIR);
        dataDir_ = player_->dataDir();
    }

    void TearDown() override {
        eng::EventDispatcher::instance().removeAllListeners();
        scene_.reset();
        eng::ReleasePool::current().drain();
        player_.reset();
    }

    /// Builds the game scene.
    GameScene* startGame() {
        GameScene* scene = GameScene::create();
        scene_ = scene;
        eng::ReleasePool::current().drain();
        return scene;
    }

    std::optional<FreshPlayer> player_;
    std::filesystem::path dataDir_;
    eng::Ref<GameScene> scene_;
};

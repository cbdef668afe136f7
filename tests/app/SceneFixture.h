#pragma once
// A fresh player (empty data folder) and the generated assets, for tests that build scenes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/AppShell.h"
#include "app/GameScene.h"
#include "engine/base/Object.h"
#include "engine/events/EventDispatcher.h"
#include "engine/files/FileUtils.h"
#include "engine/host/Host.h"
#include "engine/store/SettingsStore.h"

class SceneFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("yarvel-scene-" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                    "-" + std::to_string(getpid()));  // checkouts and ctest -j run side by side
        std::filesystem::remove_all(dataDir_);
        eng::SettingsStore::closeShared();
        eng::host::setDataDir(dataDir_.string());
        eng::FileUtils& files = eng::FileUtils::instance();
        files.setAssetRoot(YARVEL_ASSET_DIR);
        files.clearSearchFolders();
        AppShell::addSearchFolders();
        eng::EventDispatcher::instance().removeAllListeners();
    }

    void TearDown() override {
        GameScene::setProbe(nullptr);
        eng::EventDispatcher::instance().removeAllListeners();
        scene_.reset();
        eng::ReleasePool::current().drain();
        eng::SettingsStore::closeShared();
        std::filesystem::remove_all(dataDir_);
    }

    /// Builds the game scene, recording its steps from then on.
    GameScene* startGame() {
        GameScene::setProbe([this](std::string_view step) { steps_.emplace_back(step); });
        GameScene* scene = GameScene::create();
        scene_ = scene;
        eng::ReleasePool::current().drain();
        return scene;
    }

    /// The recorded steps that start with `prefix`, in order.
    std::vector<std::string> stepsStartingWith(std::string_view prefix) const {
        std::vector<std::string> out;
        for (const std::string& s : steps_)
            if (s.rfind(prefix, 0) == 0) out.push_back(s);
        return out;
    }

    std::filesystem::path dataDir_;
    eng::Ref<GameScene> scene_;
    std::vector<std::string> steps_;
};

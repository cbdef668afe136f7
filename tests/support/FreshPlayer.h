// SPDX-License-Identifier: MIT
#pragma once
// A player who has never played, for the tests and benchmarks that start the real game: the
// settings store on an empty data folder of its own (removed with everything in it at the end),
// the generated assets with the game's search folders, no event listener, scene or view left from
// before and an app that has not ended, and a game of its own: fresh managers, ended with the
// player.

#include <filesystem>
#include <optional>
#include <string>

#include "app/AppShell.h"
#include "app/GameManagers.h"
#include "engine/app/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/files/FileUtils.h"
#include "engine/host/Host.h"
#include "engine/store/SettingsStore.h"
#include "platform/GameService.h"
#include "tests/engine/TempFolder.h"

class FreshPlayer {
  public:
    explicit FreshPlayer(const std::string& assetRoot) {
        eng::Director::instance().shutdown();
        eng::SettingsStore::closeShared();
        eng::host::setDataDir(folder_.path().string());
        // The game service is made again on first use, on this player's folder.
        GameService::install(nullptr);
        eng::FileUtils& files = eng::FileUtils::instance();
        files.setAssetRoot(assetRoot);
        files.clearSearchFolders();
        AppShell::addSearchFolders();
        eng::EventDispatcher::instance().removeAllListeners();
        game_.emplace();
    }
    ~FreshPlayer() {
        game_.reset();
        eng::SettingsStore::closeShared();
    }
    FreshPlayer(const FreshPlayer&) = delete;
    FreshPlayer& operator=(const FreshPlayer&) = delete;

    const std::filesystem::path& dataDir() const { return folder_.path(); }

  private:
    // A folder no other test run can share, even one started at the same moment elsewhere.
    TempFolder folder_;
    std::optional<GameManagers> game_;
};

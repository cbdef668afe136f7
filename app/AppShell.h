// SPDX-License-Identifier: MIT
#pragma once
// The application object: the launch sequence, and what happens on going to the background and
// coming back.

#include <memory>
#include <optional>
#include <string>

#include "app/GameManagers.h"

#include "engine/app/AppDelegate.h"
#include "engine/base/AppIdentity.h"
#include "engine/base/Types.h"

class AppShell : public eng::AppDelegate {
  public:
    /// What the engine calls the game: its data folder, log variable, the file that proves an
    /// asset folder is the game's, and its window's icon.
    static eng::AppIdentity identity();
    /// The asset search folders, in the order every bare file name is looked up.
    static void addSearchFolders();
    /// Texture pixels per design unit for a screen `frameHeight` pixels high.
    static float contentScaleFactorFor(float frameHeight);
    /// The bars beside the play area: the palette's "ink", quiet beside the field and the HUD.
    static constexpr eng::Color4B kBarColour{38, 43, 68, 255};

    /// The --no-analytics choice.
    void setAnalyticsEnabled(bool enabled) { analyticsEnabled_ = enabled; }

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    /// Writes out the analytics still held in memory.
    void applicationWillTerminate() override;

  private:
    void startPlatformServices() const;
    /// Keeps a copy of the save as it was before this run (the launcher has claimed the folder).
    void guardSavedGame();

    bool analyticsEnabled_ = true;
    // The game's managers, for the whole run of the app.
    std::optional<GameManagers> game_;
};

// SPDX-License-Identifier: MIT
// The yarvel executable: `yarvel [flags]` plays the game, `yarvel store ...` looks into the
// player's settings store and its backups, `yarvel save ...` exports and imports the save,
// `yarvel sim ...` lets a bot play.
#include <iostream>

#include "app/AppShell.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Launcher.h"
#include "engine/base/AppIdentity.h"
#include "engine/testscene/TestSceneApp.h"
#include "program/GameCommandLine.h"

namespace {

// The game, or, for work on the engine, the engine's own test scene.
class Executable : public eng::AppDelegate {
  public:
    AppShell game;
    eng::TestSceneApp engineTestScene;
    bool showEngineTestScene = false;

    bool applicationDidFinishLaunching() override {
        return chosen().applicationDidFinishLaunching();
    }
    void applicationDidEnterBackground() override { chosen().applicationDidEnterBackground(); }
    void applicationWillEnterForeground() override { chosen().applicationWillEnterForeground(); }
    void applicationWillTerminate() override { chosen().applicationWillTerminate(); }

  private:
    eng::AppDelegate& chosen() {
        if (showEngineTestScene) return engineTestScene;
        return game;
    }
};

}  // namespace

int main(int argc, char** argv) {
    eng::setAppIdentity(AppShell::identity());
    Executable app;
    eng::CommandLine line("6");
    defineGameCommandLine(line, std::cout, std::cerr,
                          {.noAnalytics = [&] { app.game.setAnalyticsEnabled(false); },
                           .engineTestScene = [&] { app.showEngineTestScene = true; }});
    return eng::launch(argc, argv, 1, app, line);
}

// The yarvel executable: `yarvel [flags]` plays the game, `yarvel store ...` looks into the
// player's settings store.
#include <cstring>

#include "app/AppShell.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Launcher.h"
#include "engine/store/StoreCommand.h"
#include "engine/testscene/TestSceneApp.h"
#include "sim/SimCommand.h"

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

  private:
    eng::AppDelegate& chosen() {
        if (showEngineTestScene) return engineTestScene;
        return game;
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "store") == 0)
        return eng::runStoreCommand(argc - 1, argv + 1);
    if (argc > 1 && std::strcmp(argv[1], "sim") == 0) return runSimCommand(argc - 1, argv + 1);
    Executable app;
    eng::CommandLine flags;
    flags.addSwitch("--no-analytics", "write no analytics log",
                    [&] { app.game.setAnalyticsEnabled(false); });
    flags.addSwitch("--engine-test-scene",
                    "show the engine's test scene instead of the game (engine work)",
                    [&] { app.showEngineTestScene = true; });
    return eng::launch(argc, argv, 1, app, flags);
}

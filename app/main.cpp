// The yarvel executable: `yarvel [flags]` plays the game, `yarvel store ...` looks into the
// player's settings store.
#include <string_view>

#include "app/AppShell.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Launcher.h"
#include "engine/base/AppIdentity.h"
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
    eng::setAppIdentity(AppShell::identity());
    if (argc > 1 && std::string_view(argv[1]) == "store")
        return eng::runStoreCommand({argv + 2, argv + argc});
    if (argc > 1 && std::string_view(argv[1]) == "sim") return runSimCommand(argc - 1, argv + 1);
    Executable app;
    eng::CommandLine flags;
    flags.addSwitch("--no-analytics", "write no analytics log",
                    [&] { app.game.setAnalyticsEnabled(false); });
    flags.addSwitch("--engine-test-scene",
                    "show the engine's test scene instead of the game (engine work)",
                    [&] { app.showEngineTestScene = true; });
    return eng::launch(argc, argv, 1, app, flags);
}

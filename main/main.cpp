// The yarvel executable: `yarvel [flags]` plays the game, `yarvel store ...` looks into the
// player's settings store and its backups, `yarvel save ...` exports and imports the save,
// `yarvel sim ...` lets a bot play.
#include <iostream>
#include <string>
#include <vector>

#include "app/AppShell.h"
#include "app/BackupCommand.h"
#include "app/SaveCommand.h"
#include "engine/app/CommandLine.h"
#include "engine/app/Launcher.h"
#include "engine/base/AppIdentity.h"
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
    void applicationWillTerminate() override { chosen().applicationWillTerminate(); }

  private:
    eng::AppDelegate& chosen() {
        if (showEngineTestScene) return engineTestScene;
        return game;
    }
};

/// The bot reads its flags as a line of its own, with its name first.
int runSim(const std::vector<std::string>& words) {
    std::vector<std::string> line{"sim"};
    line.insert(line.end(), words.begin(), words.end());
    std::vector<char*> argv;
    for (std::string& word : line) argv.push_back(word.data());
    return runSimCommand(static_cast<int>(argv.size()), argv.data());
}

}  // namespace

int main(int argc, char** argv) {
    eng::setAppIdentity(AppShell::identity());
    Executable app;
    eng::CommandLine flags;
    flags.addCommand(
        "store", "dump | set KEY TYPE VALUE | backups | restore FILE",
        "look into or edit the player's settings store, list or restore its backups",
        [](const auto& words) { return runStoreCommandWithBackups(words, std::cout, std::cerr); });
    flags.addCommand("save", "export FILE | import FILE",
                     "move the saved game between machines as one JSON document",
                     [](const auto& words) { return runSaveCommand(words, std::cout, std::cerr); });
    flags.addCommand("sim", "[FLAGS]", "play the game with a bot, headless, and report its pacing",
                     runSim);
    flags.addSwitch("--no-analytics", "write no analytics log",
                    [&] { app.game.setAnalyticsEnabled(false); });
    flags.addSwitch("--engine-test-scene",
                    "show the engine's test scene instead of the game (engine work)",
                    [&] { app.showEngineTestScene = true; });
    flags.addKey("Space", "tap the food");
    flags.addKey("M", "music and effects off / on");
    return eng::launch(argc, argv, 1, app, flags);
}

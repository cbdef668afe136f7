// SPDX-License-Identifier: MIT
#include "program/GameCommandLine.h"

#include "app/BackupCommand.h"
#include "app/CloudCommand.h"
#include "app/SaveCommand.h"
#include "engine/app/CommandLine.h"
#include "engine/cli/Command.h"
#include "engine/host/DataDirFlag.h"
#include "sim/SimCommand.h"

namespace {

/// What the help and the manual page say of the game as a whole.
void describeTheGame(eng::cli::Command& game) {
    game.about("idle tapping game: a dad with a sword against food monsters");
    game.describe(
        "An idle tapping game: the hero, a dad with a sword, fights food monsters stage after "
        "stage, ten stages a day with a boss at the end. Coins and cubes buy upgrades, helper "
        "friends, gold boxes that pay idle income, rental buffs and shop items; rebirth trades "
        "progress for a lasting bonus, and the game pays for the time it was closed.\n\n"
        "Without a command it opens the game's window; --headless plays without one, for tests "
        "and captures. The commands look into and move the player's save and let a bot play.");
    game.section("Environment",
                 "YARVEL_LOG=debug|info|warn|error|silent chooses how much the game logs to "
                 "standard error (default info).\n\n"
                 "LC_ALL, LC_MESSAGES, LANG and LANGUAGE, in that order, name the device's "
                 "language: the first one set decides (en, ko or ja; any other language, and C "
                 "or POSIX, means English). --lang wins over them, and a language chosen in the "
                 "game's options wins over both.\n\n"
                 "XDG_DATA_HOME is where the data folder lives (see Files).");
    game.section("Files",
                 "The player's files live in the data folder, " + eng::host::defaultDataDirText() +
                     " (--data-dir DIR chooses another): the saved game settings.db, its "
                     "backups in backups/, the cloud slots in cloud/, when connected to a WebDAV "
                     "folder the account in cloud-account.json, cloud-password and "
                     "cloud-sync.json, analytics.jsonl and the window's size and place in "
                     "window.txt. The game writes nowhere else.\n\n"
                     "Removing the game (dpkg -r yarvel, even --purge) leaves this folder and "
                     "the player's progress in it; to forget them too, remove the folder:\n"
                     "  rm -r \"${XDG_DATA_HOME:-$HOME/.local/share}/yarvel\"");
    game.section("Exit status",
                 "0 the game ended well; 1 it could not run; 2 a mistake in the command line, "
                 "or a run that cannot work (named). Each command says its own.");
}

}  // namespace

void defineGameCommandLine(eng::CommandLine& line, std::ostream& out, std::ostream& err,
                           GameSwitches switches) {
    eng::cli::Command& game = line.root();
    describeTheGame(game);
    game.toggle("--no-analytics", "write no analytics log", std::move(switches.noAnalytics));
    game.toggle("--engine-test-scene",
                "show the engine's test scene instead of the game (for engine work)",
                std::move(switches.engineTestScene));
    line.addKey("Space", "tap the food");
    line.addKey("M", "music and effects off, and on again");
    line.addKey("arrows", "move a highlight over the menu buttons, rows and popup buttons");
    line.addKey("Enter", "choose the highlighted button (with none: tap the food)");
    line.addKey("menu key", "the options");
    addStoreCommand(game, out, err);
    addSaveCommand(game, out, err);
    addCloudCommand(game, out, err);
    addSimCommand(game);
}

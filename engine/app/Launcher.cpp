// SPDX-License-Identifier: MIT
#include "engine/app/Launcher.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/app/LaunchChecks.h"
#include "engine/base/AppIdentity.h"
#include "engine/base/Log.h"
#include "engine/base/Printable.h"
#include "engine/base/StopSignals.h"
#include "engine/files/FileUtils.h"
#include "engine/files/TemporaryFolder.h"
#include "engine/host/Host.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/SqliteMemory.h"
#include "engine/store/StoreLock.h"
#include "engine/time/Clock.h"
#include "engine/time/RandomEngine.h"

namespace eng {
namespace {

/// The player's files for this run: the --data-dir folder, or for a headless run without one a
/// fresh folder, so a test run never touches the player's own save (its clock runs ahead of the
/// real one). The folder goes when the run ends.
class RunDataFolder {
  public:
    explicit RunDataFolder(const LaunchOptions& o) {
        if (!o.dataDir.empty()) {
            host::setDataDir(o.dataDir);
        } else if (o.headless) {
            fresh_.emplace(appIdentity().name.empty() ? "headless" : appIdentity().name + "-run");
            if (fresh_->path().empty()) return;
            host::setDataDir(fresh_->path());
            logInfo("app", "playing on the fresh data folder ", fresh_->path(),
                    ", removed at exit (--data-dir DIR keeps one)");
        }
    }
    // The data folder stays pointed at the removed one: nothing that writes late may fall back
    // to the player's own.
    ~RunDataFolder() {
        if (fresh_) SettingsStore::closeShared();
    }
    RunDataFolder(const RunDataFolder&) = delete;
    RunDataFolder& operator=(const RunDataFolder&) = delete;

    /// False when a fresh folder was wanted and could not be made.
    bool ready() const { return !fresh_ || !fresh_->path().empty(); }

  private:
    std::optional<TemporaryFolder> fresh_;
};

/// Makes sure the run's data folder can hold the player's files and claims it, so that no two
/// copies of the app write the same save. Empty when it is the run's; otherwise what is wrong.
std::string claimDataFolder(const LaunchOptions& o, std::unique_ptr<StoreLock>& lock) {
    if (std::string why; !o.dataDir.empty() && !createFolders(o.dataDir, &why))
        return "--data-dir: the folder \"" + printable(o.dataDir) +
               "\" cannot be used: " + printable(why);
    const std::string folder = host::dataDir();
    if (folder.empty()) return "no data folder for the player (the log says why); --data-dir DIR";
    StoreLock::Refusal refusal{};
    lock = StoreLock::tryAcquire(folder, &refusal);
    if (!lock && refusal == StoreLock::Refusal::HeldElsewhere)
        return appIdentity().name + " is already running on the data folder \"" +
               printable(folder) + "\"; close it first, or give this one another --data-dir";
    // A folder that cannot be locked (read-only, say) cannot be written either: play on.
    if (!lock) logWarn("app", "playing without the lock of ", folder);
    return {};
}

/// The run the flags ask for, once they have been read without a mistake.
int play(AppDelegate& delegate, const CommandLine& commandLine) {
    const std::string program = commandLine.root().name();
    const LaunchOptions& o = commandLine.options();
    const auto fail = [&](const std::string& message) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", program.c_str(),
                     printable(message).c_str(), program.c_str());
        return 2;
    };
    if (!o.assets.empty()) FileUtils::instance().setAssetRoot(o.assets);
    if (o.version) {
        std::printf("%s %s (commit %s)\nassets: %s\n", program.c_str(), host::appVersion().c_str(),
                    host::buildCommit().c_str(), FileUtils::instance().assetRoot().c_str());
        return 0;
    }
    if (o.manPage) {
        const std::string page = commandLine.root().manPage(commandLine.manSection(),
                                                            program + " " + host::appVersion());
        std::fputs(page.c_str(), stdout);
        return 0;
    }
    if (std::string problem = launchProblem(o, FileUtils::instance().assetRoot()); !problem.empty())
        return fail(problem);
    std::vector<ScriptEvent> script;
    if (!o.inputFile.empty()) {
        try {
            script = loadInputScript(o.inputFile);
        } catch (const InputScriptError& e) {
            std::fprintf(stderr, "%s: %s\n", program.c_str(), printable(e.what()).c_str());
            return 2;
        }
    }
    // Stopped by a signal, the run ends as at its end: the fresh data folder goes with it.
    catchStopSignals();
    RunDataFolder data(o);
    if (!data.ready()) return 1;
    std::unique_ptr<StoreLock> folderLock;
    if (std::string problem = claimDataFolder(o, folderLock); !problem.empty()) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), problem.c_str());
        return 2;
    }
    // Nobody sees a headless run's screen: a store it cannot save in ends it, with the reason.
    // A window says so itself and lets the player choose.
    if (o.headless)
        if (const std::string why = SettingsStore::sharedStoreProblem(); !why.empty()) {
            std::fprintf(stderr, "%s: nothing played can be saved in the data folder \"%s\": %s\n",
                         program.c_str(), printable(host::dataDir()).c_str(),
                         printable(why).c_str());
            return 2;
        }
    if (!o.language.empty()) host::setLanguageOverride(o.language);
    if (o.seed) seedRandomEngine(*o.seed);
    // A headless run keeps time by its frames, so its wall clock does too.
    if (o.clock)
        Clock::instance().useVirtualTime(*o.clock);
    else if (o.headless)
        Clock::instance().useVirtualTime(Clock::instance().now());
    const int code = Application::run(delegate, o, std::move(script));
    return stopSignal() ? exitCodeOfSignal(stopSignal()) : code;
}

}  // namespace

int launch(int argc, char** argv, int first, AppDelegate& delegate, CommandLine& commandLine) {
    recycleSqliteMemory();  // before any command opens a store
    commandLine.root().runs([&](const cli::Arguments&) { return play(delegate, commandLine); });
    const std::vector<std::string> words(argv + std::min(first, argc), argv + argc);
    return commandLine.root().execute(words, std::cout, std::cerr);
}

}  // namespace eng

// SPDX-License-Identifier: MIT
// N starts of the game on one data folder, each killed with SIGKILL at a random moment; after
// each, the store must open and the coins, the day and the stage must not have gone back.
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <thread>

#include "tools/common/ChildProcess.h"
#include "tools/soak/SavedProgress.h"
#include "tools/soak/Soak.h"
#include "tools/soak/TapScript.h"

namespace fs = std::filesystem;

namespace soak {

namespace {

using Clock = std::chrono::steady_clock;

// Game seconds a run would play if it were not killed: headless, that takes several seconds of
// wall time, longer than any kill waits.
constexpr double kRunSeconds = 36000.0;
// Half the kills come in the first moments, while the game opens its store, keeps its backup
// and pays for the time away; the rest anywhere up to the latest moment.
constexpr double kStartUp = 0.15;
double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Files the store moves aside when it cannot read them (and any other such leftover).
std::set<std::string> damagedFilesIn(const fs::path& folder) {
    std::set<std::string> found;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.find("corrupt") != std::string::npos || name.find("damaged") != std::string::npos)
            found.insert(it->path().string());
    }
    return found;
}

// Backup copies a kill cut short: one may be left by the last kill, never more, since the next
// backup clears them away.
int partialBackupsIn(const fs::path& folder) {
    int parts = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder / "backups", ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().ends_with(".db.part")) ++parts;
    return parts;
}

std::string secondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f s", seconds);
    return text;
}

std::string progressText(const SavedProgress& p) {
    return "day " + std::to_string(p.day) + " stage " + std::to_string(p.stage) + ", coins " +
           p.coins;
}

}  // namespace

int runKillSoak(const KillOptions& o) {
    const fs::path work(o.work);
    const fs::path player = work / "player";
    if (!makeFreshFolder(player.string())) return 1;
    std::error_code ec;
    const std::string script = (work / "taps.input").string();
    if (!writeTapScript(script, {.seconds = kRunSeconds, .tapEvery = 0.5, .swipeEvery = 5.0})) {
        say("cannot write " + script);
        return 1;
    }
    const std::string runLog = (work / "run.log").string();
    const std::string dumpOut = (work / "dump.jsonl").string();
    std::ofstream table(work / "kills.csv", std::ios::trunc);
    table << "run,kill_after_s,ended,day,stage,coins\n";

    std::mt19937 random(o.seed);
    std::bernoulli_distribution early(0.5);
    std::uniform_real_distribution<double> startUp(0.0, std::min(kStartUp, o.latestKill));
    std::uniform_real_distribution<double> later(std::min(kStartUp, o.latestKill), o.latestKill);
    say("kill soak: " + std::to_string(o.kills) + " runs of " + o.game + " on " + player.string() +
        ", each killed within " + secondsText(o.latestKill) + " (half of them within " +
        secondsText(kStartUp) + "), seed " + std::to_string(o.seed));

    const Clock::time_point start = Clock::now();
    SavedProgress before;
    std::set<std::string> damaged;
    int problems = 0;
    int endedByThemselves = 0;
    const auto problem = [&](int run, const std::string& what) {
        ++problems;
        const fs::path kept = work / ("problem-run-" + std::to_string(run) + ".log");
        fs::copy_file(runLog, kept, fs::copy_options::overwrite_existing, ec);
        say("PROBLEM in run " + std::to_string(run) + ": " + what + " (its log: " + kept.string() +
            ")");
    };
    for (int run = 1; run <= o.kills; ++run) {
        const double killAfter = early(random) ? startUp(random) : later(random);
        fs::remove(runLog, ec);
        const pid_t pid =
            tools::startProcess(o.game,
                                {"--headless", "--seconds", std::to_string(kRunSeconds), "--seed",
                                 std::to_string(random()), "--data-dir", player.string(), "--input",
                                 script, "--no-analytics"},
                                tools::ChildOutput::into(runLog, true));
        if (pid < 0) {
            say("cannot start " + o.game);
            return 1;
        }
        const Clock::time_point began = Clock::now();
        int code = -1;
        while (secondsSince(began) < killAfter && (code = tools::exitCodeIfEnded(pid)) < 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const bool ended = code >= 0;
        if (ended) {
            ++endedByThemselves;
            if (code != 0) problem(run, "the game exited by itself with " + std::to_string(code));
        } else {
            kill(pid, SIGKILL);
            tools::waitForExit(pid);
        }

        std::string why;
        const std::optional<SavedProgress> after =
            readSavedProgress(o.game, player.string(), dumpOut, why);
        if (!after) {
            problem(run, "the store does not open after the kill: " + why);
            continue;
        }
        for (const std::string& file : damagedFilesIn(player))
            if (damaged.insert(file).second) problem(run, "the store moved aside " + file);
        if (const int parts = partialBackupsIn(player); parts > 1)
            problem(run, std::to_string(parts) + " cut-short backup copies pile up in backups/");
        if (const std::string back = whatWentBack(before, *after); !back.empty())
            problem(run, "killed after " + secondsText(killAfter) + ", went back: " + back);
        table << run << ',' << killAfter << ',' << (ended ? "itself" : "killed") << ','
              << after->day << ',' << after->stage << ',' << after->coins << '\n';
        before = *after;
        if (run % 10 == 0 || run == o.kills)
            say(std::to_string(run) + "/" + std::to_string(o.kills) + " runs, " +
                progressText(before) + ", " + std::to_string(problems) + " problem(s), " +
                durationText(secondsSince(start)));
    }
    say("done: " + std::to_string(o.kills) + " runs (" +
        std::to_string(o.kills - endedByThemselves) + " killed, " +
        std::to_string(endedByThemselves) + " ended before their kill) in " +
        durationText(secondsSince(start)) + "; saved at the end: " + progressText(before) + "; " +
        std::to_string(problems) + " problem(s); every kill moment in " +
        (work / "kills.csv").string());
    return problems == 0 ? 0 : 1;
}

}  // namespace soak

// SPDX-License-Identifier: MIT
#include "sim/SimCommand.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StopSignals.h"
#include "engine/cli/Command.h"
#include "engine/cli/Values.h"
#include "engine/files/AtomicWrite.h"
#include "engine/files/FileUtils.h"
#include "engine/files/TemporaryFolder.h"
#include "sim/SimPlot.h"
#include "sim/SimReport.h"
#include "sim/SimRun.h"

namespace fs = std::filesystem;

namespace {

struct SimFlags {
    SimPlan plan;
    std::string from, saveTo, csv, plot, report, fromCsv;
};

/// The flags as the line gave them; every value was checked as it was read.
SimFlags flagsOf(const eng::cli::Arguments& a) {
    SimFlags f;
    f.plan.strategy = simStrategyNamed(a.value("--strategy", "active")).value_or(f.plan.strategy);
    f.plan.hours = eng::cli::numberIn<double>(a.value("--hours", "1")).value_or(f.plan.hours);
    f.plan.seed = eng::cli::numberIn<std::uint32_t>(a.value("--seed", "1")).value_or(f.plan.seed);
    f.from = a.value("--data-dir");
    f.saveTo = a.value("--save-to");
    f.csv = a.value("--csv");
    f.plot = a.value("--plot");
    f.report = a.value("--report");
    f.fromCsv = a.value("--from-csv");
    return f;
}

/// The whole output made in memory, then written beside `path` and renamed in, every step
/// checked: a full disk or a device that keeps nothing is said, never a silent empty file.
bool writeFile(const std::string& path, const std::string& what,
               const std::function<void(std::ostream&)>& write) {
    std::ostringstream text;
    write(text);
    if (const std::string why = eng::whyNotAnOutputFile(path); !why.empty()) {
        std::fprintf(stderr, "yarvel sim: cannot write the %s to %s: %s\n", what.c_str(),
                     path.c_str(), why.c_str());
        return false;
    }
    if (!eng::writeFileAtomically(path, text.str())) {
        std::fprintf(stderr, "yarvel sim: cannot write the %s to %s (the line above says why)\n",
                     what.c_str(), path.c_str());
        return false;
    }
    return true;
}

/// Why the outputs the flags name cannot be written, found before a long play; empty when none.
std::string outputProblem(const SimFlags& flags) {
    for (const std::string* file : {&flags.csv, &flags.plot, &flags.report}) {
        if (file->empty()) continue;
        if (const std::string why = eng::whyNotAnOutputFile(*file); !why.empty())
            return "cannot write " + *file + ": " + why;
    }
    return {};
}

/// "12h05m" of game time.
std::string gameTimeText(double seconds) {
    const long minutes = static_cast<long>(seconds / 60.0);
    char text[32];
    std::snprintf(text, sizeof text, "%ldh%02ldm", minutes / 60, minutes % 60);
    return text;
}

void printProgress(double game, int day, double wall) {
    const long minutes = static_cast<long>(game / 60.0);
    std::fprintf(stderr, "\r  game %ldh%02ld  day %3d  wall %6.1f s  %7.0fx real time ",
                 minutes / 60, minutes % 60, day, wall, wall > 0.0 ? game / wall : 0.0);
    if (!isatty(STDERR_FILENO)) std::fputc('\n', stderr);
}

/// The CSV, the report and the plot the flags ask for, of `samples`; false when one failed.
bool writeOutputs(const SimFlags& flags, const std::vector<SimSample>& samples,
                  const std::string& stopped = {}) {
    bool ok = true;
    if (!flags.csv.empty())
        ok = writeFile(flags.csv, "CSV", [&](std::ostream& o) { writeSimCsv(o, samples); }) && ok;
    const std::string name = simStrategyName(flags.plan.strategy);
    if (!flags.report.empty()) {
        const std::string text = stopped + pacingReport(computePacing(samples), name);
        ok = writeFile(flags.report, "report", [&](std::ostream& o) { o << text; }) && ok;
    }
    if (flags.plot.empty()) return ok;
    // gnuplot reads a CSV: the one asked for, or one of our own in a private folder, so that no
    // file of the player's is written over.
    const eng::TemporaryFolder scratch("yarvel-plot");
    std::string csv = !flags.fromCsv.empty() ? flags.fromCsv : flags.csv;
    if (csv.empty()) {
        if (scratch.path().empty()) return false;
        csv = (fs::path(scratch.path()) / "rows.csv").string();
        ok = writeFile(csv, "CSV", [&](std::ostream& o) { writeSimCsv(o, samples); }) && ok;
    }
    std::string plotError;
    const long minutes = samples.empty() ? 0 : samples.back().minute;
    const std::string title = name + " play, seed " + std::to_string(flags.plan.seed);
    if (!plotSimCsv(csv, flags.plot, title, minutes, plotError)) {
        std::fprintf(stderr, "yarvel sim: %s\n", plotError.c_str());
        ok = false;
    }
    return ok;
}

/// --from-csv: the rows of an earlier run, read back and checked.
int reportFromCsv(const SimFlags& flags) {
    std::ifstream in(flags.fromCsv);
    if (!in) {
        std::fprintf(stderr, "yarvel sim: cannot read %s\n", flags.fromCsv.c_str());
        return 2;
    }
    std::string error;
    const std::optional<std::vector<SimSample>> samples = readSimCsv(in, error);
    if (!samples) {
        std::fprintf(stderr, "yarvel sim: %s: %s\n", flags.fromCsv.c_str(), error.c_str());
        return 2;
    }
    return writeOutputs(flags, *samples) ? 0 : 1;
}

/// The speed of the first and of the last whole hour of open play, when there were two or more.
void printSpeedEarlyAndLate(const std::vector<double>& wallAtHour) {
    if (wallAtHour.size() < 2) return;
    const auto speed = [](double wall) { return wall > 0.0 ? 3600.0 / wall : 0.0; };
    const std::size_t last = wallAtHour.size() - 1;
    std::fprintf(stderr,
                 "speed: %.0fx real time in the first hour of play, %.0fx in hour %zu, the last\n",
                 speed(wallAtHour[0]), speed(wallAtHour[last] - wallAtHour[last - 1]), last + 1);
}

int runSim(const SimFlags& flags) {
    if (const std::string why = outputProblem(flags); !why.empty()) {
        std::fprintf(stderr, "yarvel sim: %s; nothing played\n", why.c_str());
        return 2;
    }
    if (!flags.fromCsv.empty()) return reportFromCsv(flags);
    // Ctrl-C, SIGTERM and SIGHUP stop the play: what it has is written, the folder removed.
    eng::catchStopSignals();
    SimPlan plan = flags.plan;
    // The played store is written every frame and thrown away at the end: memory is its place.
    const eng::TemporaryFolder folder("yarvel-sim", eng::memoryFolder());
    if (folder.path().empty()) return 1;
    plan.dataDir = fs::path(folder.path()) / "";
    if (!flags.from.empty()) {
        const fs::path store = fs::path(flags.from) / "settings.db";
        std::error_code ec;
        if (!fs::is_regular_file(store) ||
            !fs::copy_file(store, plan.dataDir / "settings.db", ec)) {
            std::fprintf(stderr, "yarvel sim: no store to start from in %s\n", flags.from.c_str());
            return 2;
        }
    }
    // The game's own log lines would drown the progress line.
    eng::setLogLevel(eng::LogLevel::Warn);
    std::fprintf(stderr, "yarvel sim: %s play, %.4g hours of game time, seed %u\n",
                 simStrategyName(plan.strategy), plan.hours, plan.seed);
    const SimOutcome outcome = runSimulation(plan, printProgress);
    if (!outcome.started) {
        std::fprintf(stderr,
                     "\nyarvel sim: the game scene could not start (are the assets built?)\n");
        return 1;
    }
    const SimSample last = outcome.samples.empty() ? SimSample{} : outcome.samples.back();
    const std::string stopped = outcome.stoppedBy
                                    ? "stopped at " + gameTimeText(outcome.stoppedAt) + " of " +
                                          gameTimeText(plan.hours * 3600.0) + " by signal " +
                                          std::to_string(outcome.stoppedBy)
                                    : std::string();
    std::fprintf(stderr,
                 "\n%s: day %d stage %d, %s coins, %d rebirths; %.0f s of play in %.2f s wall "
                 "(%.0fx real time)\n",
                 stopped.empty() ? "done" : stopped.c_str(), last.day, last.stage,
                 last.coins.c_str(), last.rebirths, outcome.playedSeconds, outcome.wallSeconds,
                 outcome.wallSeconds > 0 ? outcome.playedSeconds / outcome.wallSeconds : 0.0);
    printSpeedEarlyAndLate(outcome.wallAtPlayedHour);

    bool saved = true;
    if (!flags.saveTo.empty()) {
        std::error_code ec;
        fs::create_directories(flags.saveTo, ec);
        saved = fs::copy_file(plan.dataDir / "settings.db", fs::path(flags.saveTo) / "settings.db",
                              fs::copy_options::overwrite_existing, ec);
        if (!saved)
            std::fprintf(stderr, "yarvel sim: cannot copy the played store into %s: %s\n",
                         flags.saveTo.c_str(), ec.message().c_str());
    }
    const std::string mark = stopped.empty() ? std::string()
                                             : "> **" + stopped +
                                                   "**: the figures below cover the play until "
                                                   "then.\n\n";
    const bool written = writeOutputs(flags, outcome.samples, mark);
    if (outcome.stoppedBy) return eng::exitCodeOfSignal(outcome.stoppedBy);
    return written && saved ? 0 : 1;
}

}  // namespace

void addSimCommand(eng::cli::Command& parent) {
    using eng::cli::notA;
    using eng::cli::numberIn;
    eng::cli::Command& sim =
        parent.subcommand("sim", "play the game with a bot, headless, and report its pacing");
    sim.describe(
        "Plays the real game with a bot, headless and without drawing, at the fixed 1/60 s step, "
        "as fast as the machine allows, printing its progress; then writes what happened.");
    sim.flag("--strategy", {"active|idle|mixed"},
             "how the bot plays (default active): active taps 6 a second, swipes every 15 s, picks "
             "up coins, buys what pays best per coin and is reborn when that pays; idle opens the "
             "game two minutes every 8 hours and taps while it looks; mixed plays active 15 "
             "minutes twice a day and looks in between only to collect and spend",
             [](const auto& v) {
                 return simStrategyNamed(v[0]) ? "" : notA("active, idle or mixed", v[0]);
             });
    sim.flag("--hours", {"H"}, "game time to play, the game closed included (default 1)",
             [](const auto& v) {
                 const auto h = numberIn<double>(v[0]);
                 return h && *h > 0 && *h <= 24.0 * 365
                            ? ""
                            : notA("a number of hours above 0 and at most a year", v[0]);
             });
    sim.flag("--seed", {"N"}, "every random draw repeatable (default 1)", [](const auto& v) {
        return numberIn<std::uint32_t>(v[0]) ? ""
                                             : notA("a whole number from 0 to 4294967295", v[0]);
    });
    sim.flag("--data-dir", {"DIR"},
             "start from the store in DIR (it is copied, never written); default a new player");
    sim.flag("--save-to", {"DIR"},
             "at the end, copy the played store into DIR (created if need be): a data folder the "
             "game or another run can start from");
    sim.flag("--csv", {"FILE"},
             "one row per game minute: minute, day, stage, coins, cubes, hero damage, income per "
             "second, rebirths, taps");
    sim.flag("--plot", {"FILE.png"},
             "best and current day, income and damage against game time (needs gnuplot); "
             "nothing but FILE.png is written");
    sim.flag("--report", {"FILE.md"},
             "time to days 10, 25, 50, 100, 200, 299, each rebirth and how soon it passed the day "
             "before it, the longest active stretch without a stage cleared and the longest wait "
             "for a new best day, and each pacing target met, missed or not measured (a run too "
             "short to judge it)");
    sim.flag("--from-csv", {"FILE"},
             "play nothing: the plot and the report of a CSV an earlier run wrote (--strategy "
             "names the targets to check)");
    sim.section("Exit status",
                "0 done, 1 the run or a file it writes failed (said; nothing half-written is "
                "left), 2 a mistake in the line, a CSV that is no run's or an output that is a "
                "link, a folder or a device. Ctrl-C, SIGTERM or SIGHUP stop the play: the rows so "
                "far and a report marked \"stopped at ...\" are written, and the exit status is "
                "128 + the signal.");
    sim.runs([](const eng::cli::Arguments& a) { return runSim(flagsOf(a)); });
}

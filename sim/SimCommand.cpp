#include "sim/SimCommand.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/files/TemporaryFolder.h"
#include "sim/SimPlot.h"
#include "sim/SimReport.h"
#include "sim/SimRun.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "Usage: yarvel sim [FLAGS]\n"
    "Plays the real game with a bot, headless and without drawing, at the fixed 1/60 s step, as\n"
    "fast as the machine allows, printing its progress; then writes what happened.\n"
    "\n"
    "  --strategy active|idle|mixed  how the bot plays (default active):\n"
    "                                active taps 6 a second, swipes every 15 s, picks up coins,\n"
    "                                buys what pays best per coin and is reborn when that pays;\n"
    "                                idle opens the game two minutes every 8 hours and plays\n"
    "                                so; mixed plays active 15 minutes twice a day and looks in\n"
    "                                between only to collect and spend\n"
    "  --hours H                     game time to play, the game closed included (default 1)\n"
    "  --seed N                      every random draw repeatable (default 1)\n"
    "  --data-dir DIR                start from the store in DIR (it is copied, never written);\n"
    "                                default a new player\n"
    "  --csv FILE                    one row per game minute: minute, day, stage, coins, cubes,\n"
    "                                hero damage, income per second, rebirths, taps\n"
    "  --plot FILE.png               best and current day, income and damage against game time\n"
    "                                (needs gnuplot)\n"
    "  --report FILE.md              time to days 10, 25, 50, 100, 200, 299, each rebirth and\n"
    "                                how soon it passed the day before it, the longest active\n"
    "                                stretch without a stage cleared and the longest wait for a\n"
    "                                new best day, and each pacing target met, missed or not\n"
    "                                measured (a run too short to judge it)\n"
    "  --from-csv FILE               play nothing: the plot and the report of a CSV an earlier\n"
    "                                run wrote (--strategy names the targets to check)\n"
    "  --help                        this text\n"
    "Flags take their value as --flag VALUE or --flag=VALUE.\n";

struct SimFlags {
    SimPlan plan;
    std::string from, csv, plot, report, fromCsv;
    bool help = false;
};

bool parseNumber(const std::string& text, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && out == out;
    } catch (const std::exception&) {
        return false;
    }
}

/// The flags, or nullopt with `error` set.
std::optional<SimFlags> parseFlags(int argc, char** argv, std::string& error) {
    SimFlags f;
    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i];
        std::optional<std::string> value;
        if (const std::size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != name.npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        if (name == "--help" || name == "-h") {
            f.help = true;
            continue;
        }
        if (!value) {
            if (i + 1 >= argc) {
                error = name + " needs a value";
                return std::nullopt;
            }
            value = argv[++i];
        }
        double number = 0.0;
        if (name == "--strategy") {
            const std::optional<SimStrategy> s = simStrategyNamed(*value);
            if (!s) {
                error = "--strategy takes active, idle or mixed, not \"" + *value + "\"";
                return std::nullopt;
            }
            f.plan.strategy = *s;
        } else if (name == "--hours") {
            if (!parseNumber(*value, number) || number <= 0.0 || number > 24.0 * 365) {
                error = "--hours takes a number of hours above 0 and at most a year";
                return std::nullopt;
            }
            f.plan.hours = number;
        } else if (name == "--seed") {
            if (!parseNumber(*value, number) || number < 0 || number > 4294967295.0 ||
                number != static_cast<double>(static_cast<std::uint64_t>(number))) {
                error = "--seed takes a whole number from 0 to 4294967295";
                return std::nullopt;
            }
            f.plan.seed = static_cast<std::uint32_t>(number);
        } else if (name == "--data-dir") {
            f.from = *value;
        } else if (name == "--csv") {
            f.csv = *value;
        } else if (name == "--plot") {
            f.plot = *value;
        } else if (name == "--report") {
            f.report = *value;
        } else if (name == "--from-csv") {
            f.fromCsv = *value;
        } else {
            error = "unknown flag " + name;
            return std::nullopt;
        }
    }
    return f;
}

bool writeFile(const std::string& path, const std::string& what,
               const std::function<void(std::ostream&)>& write) {
    std::ofstream out(path);
    if (out) write(out);
    if (!out) {
        std::fprintf(stderr, "yarvel sim: cannot write the %s to %s\n", what.c_str(), path.c_str());
        return false;
    }
    return true;
}

void printProgress(double game, int day, double wall) {
    const long minutes = static_cast<long>(game / 60.0);
    std::fprintf(stderr, "\r  game %ldh%02ld  day %3d  wall %6.1f s  %7.0fx real time ",
                 minutes / 60, minutes % 60, day, wall, wall > 0.0 ? game / wall : 0.0);
    if (!isatty(STDERR_FILENO)) std::fputc('\n', stderr);
}

/// The CSV, the report and the plot the flags ask for, of `samples`; false when one failed.
bool writeOutputs(const SimFlags& flags, const std::vector<SimSample>& samples) {
    bool ok = true;
    if (!flags.csv.empty())
        ok = writeFile(flags.csv, "CSV", [&](std::ostream& o) { writeSimCsv(o, samples); }) && ok;
    const std::string name = simStrategyName(flags.plan.strategy);
    if (!flags.report.empty()) {
        const std::string text = pacingReport(computePacing(samples), name);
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

}  // namespace

int runSimCommand(int argc, char** argv) {
    std::string error;
    const std::optional<SimFlags> flags = parseFlags(argc, argv, error);
    if (!flags) {
        std::fprintf(stderr, "yarvel sim: %s\nTry 'yarvel sim --help'.\n", error.c_str());
        return 2;
    }
    if (flags->help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!flags->fromCsv.empty()) return reportFromCsv(*flags);
    SimPlan plan = flags->plan;
    const eng::TemporaryFolder folder("yarvel-sim");
    if (folder.path().empty()) return 1;
    plan.dataDir = fs::path(folder.path()) / "";
    if (!flags->from.empty()) {
        const fs::path store = fs::path(flags->from) / "settings.db";
        std::error_code ec;
        if (!fs::is_regular_file(store) ||
            !fs::copy_file(store, plan.dataDir / "settings.db", ec)) {
            std::fprintf(stderr, "yarvel sim: no store to start from in %s\n", flags->from.c_str());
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
    std::fprintf(stderr,
                 "\ndone: day %d stage %d, %s coins, %d rebirths; %.0f s of play in %.2f s wall "
                 "(%.0fx real time)\n",
                 last.day, last.stage, last.coins.c_str(), last.rebirths, outcome.playedSeconds,
                 outcome.wallSeconds,
                 outcome.wallSeconds > 0 ? outcome.playedSeconds / outcome.wallSeconds : 0.0);

    return writeOutputs(*flags, outcome.samples) ? 0 : 1;
}

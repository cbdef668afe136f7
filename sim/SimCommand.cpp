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
#include "engine/files/AtomicWrite.h"
#include "engine/files/FileUtils.h"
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
    "                                active taps 6 a second, swipes every 15 s, picks up coins\n"
    "                                and buys the best upgrade per coin; idle never taps and\n"
    "                                opens the game two minutes every 8 hours; mixed plays\n"
    "                                active 15 minutes twice a day and idles between\n"
    "  --hours H                     game time to play, the game closed included (default 1)\n"
    "  --seed N                      every random draw repeatable (default 1)\n"
    "  --data-dir DIR                start from the store in DIR (it is copied, never written);\n"
    "                                default a new player\n"
    "  --save-to DIR                 at the end, copy the played store into DIR (created if\n"
    "                                need be): a data folder the game or another run can\n"
    "                                start from\n"
    "  --csv FILE                    one row per game minute: minute, day, stage, coins, cubes,\n"
    "                                hero damage, income per second, rebirths, taps\n"
    "  --plot FILE.png               day and income against game time (needs gnuplot)\n"
    "  --report FILE.md              time to days 10, 25, 50, 100, 200, 299, to the first\n"
    "                                rebirth, the longest active stretch without a stage\n"
    "                                cleared, and the pacing targets met or missed\n"
    "  --from-csv FILE               play nothing: the plot and the report of a CSV an earlier\n"
    "                                run wrote (--strategy names the targets to check)\n"
    "  --help                        this text\n"
    "Flags take their value as --flag VALUE or --flag=VALUE.\n";

struct SimFlags {
    SimPlan plan;
    std::string from, saveTo, csv, plot, report, fromCsv;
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
        } else if (name == "--save-to") {
            f.saveTo = *value;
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
    if (!plotSimCsv(csv, flags.plot, name + " play", plotError)) {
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
                 "speed: %.0fx real time in the first hour of play, %.0fx in the last (%zu)\n",
                 speed(wallAtHour[0]), speed(wallAtHour[last] - wallAtHour[last - 1]), last + 1);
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
    if (const std::string why = outputProblem(*flags); !why.empty()) {
        std::fprintf(stderr, "yarvel sim: %s; nothing played\n", why.c_str());
        return 2;
    }
    if (!flags->fromCsv.empty()) return reportFromCsv(*flags);
    // Ctrl-C, SIGTERM and SIGHUP stop the play: what it has is written, the folder removed.
    eng::catchStopSignals();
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
    if (!flags->saveTo.empty()) {
        std::error_code ec;
        fs::create_directories(flags->saveTo, ec);
        saved = fs::copy_file(plan.dataDir / "settings.db", fs::path(flags->saveTo) / "settings.db",
                              fs::copy_options::overwrite_existing, ec);
        if (!saved)
            std::fprintf(stderr, "yarvel sim: cannot copy the played store into %s: %s\n",
                         flags->saveTo.c_str(), ec.message().c_str());
    }
    const std::string mark = stopped.empty() ? std::string()
                                             : "> **" + stopped +
                                                   "**: the figures below cover the play until "
                                                   "then.\n\n";
    const bool written = writeOutputs(*flags, outcome.samples, mark);
    if (outcome.stoppedBy) return eng::exitCodeOfSignal(outcome.stoppedBy);
    return written && saved ? 0 : 1;
}

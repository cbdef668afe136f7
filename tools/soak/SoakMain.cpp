// SPDX-License-Identifier: MIT
// yarvel_soak kill N | long HOURS, with --game, --work and their flags; --help says more.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/cli/Command.h"
#include "engine/cli/Values.h"
#include "tools/soak/Soak.h"

namespace {

/// A number of seconds, runs or hours above 0 (and below ten million).
std::string positive(const std::vector<std::string>& v) {
    const auto n = eng::cli::numberIn<double>(v[0]);
    return n && *n > 0 && *n <= 1e7 ? "" : eng::cli::notA("a number above 0", v[0]);
}

/// What both soaks are told: the game, the folder and the seed.
struct Common {
    std::string game, work;
    unsigned seed = 0;
};

/// Empty game or work folder: said, and nullopt.
std::optional<Common> commonOf(const eng::cli::Arguments& a) {
    if (a.value("--game").empty() || a.value("--work").empty()) {
        std::cerr << a.commandName()
                  << ": --game and --work are needed (./yarvel soak gives them)\n";
        return std::nullopt;
    }
    const auto clockSeed = static_cast<unsigned>(
        std::chrono::system_clock::now().time_since_epoch().count() & 0xffffffffu);
    const auto seed = eng::cli::numberIn<std::uint32_t>(a.value("--seed"));
    return Common{a.value("--game"), a.value("--work"), seed ? *seed : clockSeed};
}

void defineSoak(eng::cli::Command& soak) {
    soak.about("kill the game at random moments, or play it for hours, and check what is lost");
    soak.describe(
        "Plays the built game over and over on one data folder, killing it at random "
        "moments, or for many hours under the sanitizers, and checks what the player "
        "would lose. ./yarvel soak builds the game and gives --game and --work.");
    soak.flag("--game", {"GAME"}, "the game executable to play").shared();
    soak.flag("--work", {"DIR"},
              "the soak's own folder: the player's data folder, the logs and "
              "the figures go in it")
        .shared();
    soak.flag("--seed", {"S"}, "the seed of every random choice (default: from the clock)",
              [](const auto& v) {
                  return eng::cli::numberIn<std::uint32_t>(v[0])
                             ? ""
                             : eng::cli::notA("a whole number from 0 to 4294967295", v[0]);
              })
        .shared();
    soak.section("Exit status", "0 when nothing went wrong, 1 when something did, 2 for bad use.");
    soak.subcommand("kill", "start the game N times, each killed with SIGKILL at a random moment")
        .argument("N", "how many runs",
                  [](const auto& v) {
                      const auto n = eng::cli::numberIn<int>(v[0]);
                      return n && *n > 0 ? "" : eng::cli::notA("a whole number of runs", v[0]);
                  })
        .flag("--latest", {"SECONDS"},
              "kill each run at most this long after its start "
              "(default 3)",
              positive)
        .describe(
            "N headless runs of GAME on one data folder (DIR/player, fresh), each killed "
            "with SIGKILL at a random moment up to SECONDS after its start while it taps "
            "the food. After each kill the store must open (yarvel store dump) with "
            "nothing moved aside and no more than one cut-short backup copy left, and the "
            "coins, the day and the stage must not have gone back. Progress every 10 "
            "runs; every kill is listed in DIR/kills.csv; the log of a run that went wrong "
            "is kept as DIR/problem-run-K.log.")
        .runs([](const eng::cli::Arguments& a) {
            const auto common = commonOf(a);
            if (!common) return 2;
            const double latest = eng::cli::numberIn<double>(a.value("--latest", "3")).value_or(3);
            return soak::runKillSoak({eng::cli::numberIn<int>(a["N"]).value_or(0), common->game,
                                      common->work, common->seed, latest});
        });
    soak.subcommand("long", "play one headless session of HOURS of game time")
        .argument("HOURS", "game time to play", positive)
        .flag("--every", {"SECONDS"}, "wall time between two memory samples (default 60)", positive)
        .describe(
            "One headless session of HOURS of game time (DIR/long-player, fresh) with a "
            "tap a second, buying damage every few minutes and drawing a frame every five, "
            "meant for the sanitizer build; every SECONDS of wall time it prints the game "
            "time reached, the day and the resident and peak memory, also written to "
            "DIR/long-memory.csv. Fails on a non-zero exit or a sanitizer report in "
            "DIR/long.log.")
        .runs([](const eng::cli::Arguments& a) {
            const auto common = commonOf(a);
            if (!common) return 2;
            const double every = eng::cli::numberIn<double>(a.value("--every", "60")).value_or(60);
            return soak::runLongSoak({eng::cli::numberIn<double>(a["HOURS"]).value_or(0),
                                      common->game, common->work, common->seed, every});
        });
}

}  // namespace

namespace soak {

// Whole seconds are cut, not rounded: 3723.9 becomes 3723, which gives 3723 / 3600 = 1 h, 62 % 60
// = 02 m and 3723 % 60 = 03 s. Under a minute the tenths are kept, and a negative or NaN input
// counts as zero.
std::string durationText(double seconds) {
    const long total = seconds > 0 ? static_cast<long>(seconds) : 0;
    char text[48];
    if (total >= 3600)
        std::snprintf(text, sizeof text, "%ld h %02ld m %02ld s", total / 3600, total / 60 % 60,
                      total % 60);
    else if (total >= 60)
        std::snprintf(text, sizeof text, "%ld m %02ld s", total / 60, total % 60);
    else
        std::snprintf(text, sizeof text, "%.1f s", seconds > 0 ? seconds : 0.0);
    return text;
}

// Deletes the folder with everything in it, so it must not be pointed at data worth keeping. The
// error_code overloads keep file system errors from being thrown.
bool makeFreshFolder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder, ec);
    if (ec) say("cannot make " + folder + ": " + ec.message());
    return !ec;
}

// std::endl flushes each line, so progress shows at once even when stdout is a pipe or a file.
void say(const std::string& line) {
    std::cout << "[soak] " << line << std::endl;
}

}  // namespace soak

int main(int argc, char** argv) {
    eng::cli::Command soak("yarvel soak");
    defineSoak(soak);
    return soak.execute(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}

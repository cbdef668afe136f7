// SPDX-License-Identifier: MIT
// yarvel_soak kill N | long HOURS, with --game, --work and their options; --help says more.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/soak/Soak.h"

namespace {

constexpr const char* kHelp = R"(Usage:
  yarvel_soak kill N --game GAME --work DIR [--seed S] [--latest SECONDS]
      N headless runs of GAME on one data folder (DIR/player, fresh), each killed with SIGKILL at
      a random moment up to SECONDS after its start (default 3) while it taps the food. After
      each kill the store must open (yarvel store dump) with nothing moved aside and no more
      than one cut-short backup copy left, and the coins, the day and the stage must not have
      gone back. Every kill is listed in DIR/kills.csv; the
      log of a run that went wrong is kept as DIR/problem-run-K.log.
  yarvel_soak long HOURS --game GAME --work DIR [--seed S] [--every SECONDS]
      One headless session of HOURS of game time (DIR/long-player, fresh) with a tap a second,
      meant for the sanitizer build; every SECONDS of wall time (default 60) it prints the game
      time reached, the day and the resident and peak memory, also written to
      DIR/long-memory.csv. Fails on a non-zero exit or a sanitizer report in DIR/long.log.
  yarvel_soak --help

Exit status: 0 when nothing went wrong, 1 when something did, 2 for bad use.
)";

std::optional<double> numberOf(std::string_view text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !(value > 0) || value > 1e7)
        return std::nullopt;
    return value;
}

int badUse(const std::string& why) {
    std::cerr << "yarvel_soak: " << why << "\n\n" << kHelp;
    return 2;
}

}  // namespace

namespace soak {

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

bool makeFreshFolder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder, ec);
    if (ec) say("cannot make " + folder + ": " + ec.message());
    return !ec;
}

void say(const std::string& line) {
    std::cout << "[soak] " << line << std::endl;
}

}  // namespace soak

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (const std::string& a : args)
        if (a == "--help" || a == "-h") {
            std::cout << kHelp;
            return 0;
        }
    if (args.size() < 2) return badUse("a mode (kill or long) and its count are needed");
    const std::string& mode = args[0];
    if (mode != "kill" && mode != "long") return badUse("unknown mode \"" + mode + "\"");
    const std::optional<double> count = numberOf(args[1]);
    if (!count) return badUse("\"" + args[1] + "\" is not a number above 0");

    std::string game, work;
    unsigned seed = static_cast<unsigned>(
        std::chrono::system_clock::now().time_since_epoch().count() & 0xffffffffu);
    double latest = 3.0, every = 60.0;
    for (std::size_t i = 2; i < args.size(); i += 2) {
        if (i + 1 >= args.size()) return badUse(args[i] + " needs a value");
        const std::string& name = args[i];
        const std::string& value = args[i + 1];
        if (name == "--game") {
            game = value;
        } else if (name == "--work") {
            work = value;
        } else if (name == "--seed") {
            const auto n = numberOf(value);
            if (!n || *n > 4294967295.0) return badUse("--seed takes a whole number");
            seed = static_cast<unsigned>(*n);
        } else if (name == "--latest" && mode == "kill") {
            const auto n = numberOf(value);
            if (!n) return badUse("--latest takes seconds above 0");
            latest = *n;
        } else if (name == "--every" && mode == "long") {
            const auto n = numberOf(value);
            if (!n) return badUse("--every takes seconds above 0");
            every = *n;
        } else {
            return badUse("unknown option \"" + name + "\" for " + mode);
        }
    }
    if (game.empty() || work.empty()) return badUse("--game and --work are needed");

    if (mode == "kill") {
        if (*count != static_cast<double>(static_cast<int>(*count)))
            return badUse("N is a whole number of runs");
        return soak::runKillSoak({static_cast<int>(*count), game, work, seed, latest});
    }
    return soak::runLongSoak({*count, game, work, seed, every});
}

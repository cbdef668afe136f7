// SPDX-License-Identifier: MIT
// One headless session of many hours of game time (meant for the sanitizer build), the player
// tapping all along; the game's memory is sampled at intervals and the game time read from the
// last tick it saved.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tools/common/ChildProcess.h"
#include "tools/soak/SavedProgress.h"
#include "tools/soak/Soak.h"
#include "tools/soak/TapScript.h"

namespace fs = std::filesystem;

namespace soak {

namespace {

using Clock = std::chrono::steady_clock;

// The session's wall clock starts here, so the saved tick tells how much game time has passed.
constexpr long long kClockStart = 1767000000;
// The player buys damage every few minutes, so the days go on over the hours; and a frame is
// drawn (and captured) every few minutes, so the drawing's memory is part of the account.
constexpr double kBuyEvery = 180.0;
constexpr double kShotEvery = 300.0;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string numberText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

std::string megabytes(long kb) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(kb) / 1024.0);
    return text;
}

// A sanitizer's report in the session's log.
bool logHasReport(const std::string& path) {
    std::ifstream log(path);
    for (std::string line; std::getline(log, line);)
        if (line.find("ERROR: AddressSanitizer") != std::string::npos ||
            line.find("ERROR: LeakSanitizer") != std::string::npos ||
            line.find("runtime error:") != std::string::npos)
            return true;
    return false;
}

}  // namespace

int runLongSoak(const LongOptions& o) {
    const fs::path work(o.work);
    const fs::path player = work / "long-player";
    if (!makeFreshFolder(player.string())) return 1;
    std::error_code ec;
    const double seconds = o.hours * 3600.0;
    const std::string script = (work / "long-taps.input").string();
    if (!writeTapScript(
            script,
            {.seconds = seconds, .tapEvery = 0.5, .swipeEvery = 30.0, .buyEvery = kBuyEvery})) {
        say("cannot write " + script);
        return 1;
    }
    const std::string log = (work / "long.log").string();
    const std::string dumpOut = (work / "long-dump.jsonl").string();
    const fs::path samplesPath = work / "long-memory.csv";
    std::ofstream samples(samplesPath, std::ios::trunc);
    samples << "wall_s,game_s,day,stage,resident_kb,peak_kb\n";

    fs::remove(log, ec);
    std::vector<std::string> args{"--headless",
                                  "--seconds",
                                  numberText(seconds),
                                  "--seed",
                                  std::to_string(o.seed),
                                  "--clock",
                                  std::to_string(kClockStart),
                                  "--data-dir",
                                  player.string(),
                                  "--input",
                                  script,
                                  "--no-analytics"};
    const std::string frame = (work / "long-frame.png").string();
    for (double at = kShotEvery; at < seconds; at += kShotEvery)
        args.insert(args.end(), {"--shot", numberText(at), frame});
    const pid_t pid = tools::startProcess(o.game, args, tools::ChildOutput::into(log, true));
    if (pid < 0) {
        say("cannot start " + o.game);
        return 1;
    }
    say("long soak: " + durationText(seconds) + " of game time in one session of " + o.game +
        ", memory every " + durationText(o.every) + "; log " + log);
    const Clock::time_point start = Clock::now();
    int code = -1;
    long peakKb = 0;
    long peakSampled = 0;
    while (code < 0) {
        const Clock::time_point sampleDue =
            Clock::now() +
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(o.every));
        while (Clock::now() < sampleDue && (code = tools::exitCodeIfEnded(pid, &peakKb)) < 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (code >= 0) break;
        const tools::Memory memory = tools::memoryOf(pid);
        peakSampled = std::max(peakSampled, memory.peakKb);
        std::string why;
        const std::optional<SavedProgress> saved =
            readSavedProgress(o.game, player.string(), dumpOut, why);
        const double gameSeconds =
            saved && saved->lastPlayTime > 0 ? saved->lastPlayTime - kClockStart : 0.0;
        samples << std::lround(secondsSince(start)) << ',' << std::lround(gameSeconds) << ','
                << (saved ? saved->day : 0) << ',' << (saved ? saved->stage : 0) << ','
                << memory.residentKb << ',' << memory.peakKb << std::endl;
        say("game " + durationText(gameSeconds) + " of " + durationText(seconds) + " (wall " +
            durationText(secondsSince(start)) + "), day " +
            (saved ? std::to_string(saved->day) + " stage " + std::to_string(saved->stage)
                   : "? (" + why + ")") +
            ", resident " + megabytes(memory.residentKb) + ", peak " + megabytes(memory.peakKb));
    }
    // The kernel's account at the end and the samples may differ by a page or two.
    peakKb = std::max(peakKb, peakSampled);
    const bool report = logHasReport(log);
    say(std::string(code == 0 && !report ? "done" : "FAILED") + ": the session exited with " +
        std::to_string(code) + (report ? " and a sanitizer report in " + log : "") + " after " +
        durationText(secondsSince(start)) + " of wall time; peak resident memory " +
        megabytes(peakKb) + "; samples in " + samplesPath.string() + ", the last frame in " +
        frame);
    return code == 0 && !report ? 0 : 1;
}

}  // namespace soak

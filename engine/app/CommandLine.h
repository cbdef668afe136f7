// SPDX-License-Identifier: MIT
#pragma once
// The executable's command line: the engine's own flags (headless runs, captures, replay, seed,
// clock, window, folders, language, --version) on the program's command, to which the app adds
// its own flags, keys and commands.
//
//   eng::CommandLine line("6");
//   line.root().toggle("--no-analytics", "keep analytics off", [&] { analytics = false; });
//   line.root().subcommand("store", "edit the store")...;
//   return eng::launch(argc, argv, 1, delegate, line);

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/cli/Command.h"

namespace eng {

/// A frame to capture: the one shown at game time `time` seconds.
struct ShotRequest {
    double time = 0.0;
    std::string file;
};

/// What the engine's flags asked for.
struct LaunchOptions {
    bool headless = false;
    /// Stop after this much game time (seconds) or this many frames; 0: run until the end.
    double seconds = 0.0;
    long frames = 0;
    std::string screenshot;
    std::vector<ShotRequest> shots;
    std::string inputFile;
    std::optional<std::uint32_t> seed;
    /// Unix time the virtual wall clock starts at.
    std::optional<double> clock;
    int windowWidth = 540;
    int windowHeight = 960;
    /// --window was given: its size wins over the one the window had in the last run.
    bool windowGiven = false;
    std::string dataDir;
    std::string language;
    std::string assets;
    /// --version: the version and the build's commit instead of a run.
    bool version = false;
    /// --man-page: the whole help as a manual page instead of a run.
    bool manPage = false;
};

class CommandLine {
  public:
    /// Knows the engine's flags already; `manSection` is the manual section --man-page writes
    /// ("1" for programs, "6" for games).
    explicit CommandLine(std::string manSection = "1");
    // The engine's flags write into this object: it stays where it was made.
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    /// The program's own command: the app adds its flags, sections and commands here.
    cli::Command& root() { return root_; }
    const cli::Command& root() const { return root_; }
    /// A key for the help's list of keys, after the engine's own: ("Space", "tap the food").
    void addKey(const std::string& key, const std::string& meaning);

    const LaunchOptions& options() const { return options_; }
    const std::string& manSection() const { return manSection_; }

  private:
    void addEngineFlags();

    LaunchOptions options_;
    std::string manSection_;
    cli::Command root_;
};

}  // namespace eng

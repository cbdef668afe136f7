// SPDX-License-Identifier: MIT
#pragma once
// The executable's flags: the engine's own (headless runs, captures, replay, seed, clock, window,
// folders, language) and any the game adds, all listed by --help; and its command words, each
// of which takes over the rest of the line.
//
//   eng::CommandLine flags;
//   flags.addSwitch("--no-analytics", "keep analytics off", [&] { analytics = false; });
//   flags.addCommand("store", "dump | set KEY TYPE VALUE", "edit the store", runStore);
//   return eng::launch(argc, argv, 1, delegate, flags);
//
// A flag's values follow it as words (--shot 2 a.png) or, for the first, after '='
// (--data-dir=saves); a value written as its own word never starts with "--", which is taken for a
// forgotten value.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
    bool help = false;
};

class CommandLine {
  public:
    /// Receives the flag's arguments; returns an error text, empty when they are fine.
    using Handler = std::function<std::string(const std::vector<std::string>& args)>;

    /// Knows the engine's flags already.
    CommandLine();
    // The engine's flags write into this object: it stays where it was made.
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    /// A flag taking `arguments` (their names for --help, for example {"S", "FILE"}).
    void addFlag(std::string name, std::vector<std::string> arguments, std::string help,
                 Handler handler);
    /// A flag without arguments.
    void addSwitch(std::string name, std::string help, std::function<void()> onSeen);

    /// Gets every word of the line but its own, the flags before it included, and returns the
    /// exit code.
    using CommandRun = std::function<int(const std::vector<std::string>& words)>;
    /// A command word; `arguments` is its usage for --help, for example "dump | set KEY VALUE".
    void addCommand(std::string word, std::string arguments, std::string help, CommandRun run);
    /// A key for --help's list of keys, after the engine's own: "Space = tap the food".
    void addKey(std::string key, std::string meaning);

    /// Reads argv[first..argc); false with `error` set at the first unknown flag or bad value.
    /// A command word ends the reading: `command` then says which one and with what.
    bool parse(int argc, char** argv, int first, std::string& error);
    const LaunchOptions& options() const { return options_; }
    /// Usage lines, every command and every flag with its help, one a line.
    std::string helpText(const std::string& program) const;

    /// The command word the line named, with its words; `run` is empty when it named none.
    struct CommandCall {
        CommandRun run;
        std::vector<std::string> words;
    };
    const CommandCall& command() const { return command_; }

  private:
    struct Flag {
        std::string name;
        std::vector<std::string> arguments;
        std::string help;
        Handler handler;
    };
    struct Command {
        std::string word;
        std::string arguments;
        std::string help;
        CommandRun run;
    };
    void addEngineFlags();
    const Flag* findFlag(const std::string& name) const;
    const Command* findCommand(const std::string& word) const;

    std::vector<Flag> flags_;
    std::vector<Command> commands_;
    std::vector<std::string> keys_;
    LaunchOptions options_;
    CommandCall command_;
};

}  // namespace eng

#pragma once
// The executable's flags: the engine's own (headless runs, captures, replay, seed, clock, window,
// folders, language) and any the game adds, all listed by --help.
//
//   eng::CommandLine flags;
//   flags.addSwitch("--no-analytics", "keep analytics off", [&] { analytics = false; });
//   return eng::launch(argc, argv, delegate, flags);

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

    /// Reads argv[first..argc); false with `error` set at the first unknown flag or bad value.
    bool parse(int argc, char** argv, int first, std::string& error);
    const LaunchOptions& options() const { return options_; }
    /// Usage line and every flag with its help, one a line.
    std::string helpText(const std::string& program) const;

  private:
    struct Flag {
        std::string name;
        std::vector<std::string> arguments;
        std::string help;
        Handler handler;
    };
    void addEngineFlags();

    std::vector<Flag> flags_;
    LaunchOptions options_;
};

}  // namespace eng

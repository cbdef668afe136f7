// SPDX-License-Identifier: MIT
#pragma once
// The real yarvel executable played headless on one player's data folder, and that player's
// settings store read back through `yarvel store dump`.

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/BigInteger.h"
#include "tests/engine/TempFolder.h"

namespace scenario {

/// A fixed start of the wall clock, 09:20 UTC: far from a full hour in every time zone, so no
/// hourly reward can come during a run of a few minutes.
inline constexpr long long kClock = 1767000000;
inline constexpr unsigned kSeed = 7;

/// One value of the store as `yarvel store dump` printed it.
struct StoredValue {
    std::string type;
    /// Numbers in decimal, texts as they are.
    std::string text;
    friend bool operator==(const StoredValue&, const StoredValue&) = default;
    friend std::ostream& operator<<(std::ostream& out, const StoredValue& v) {
        return out << v.type << " " << v.text;
    }
};

using StoreDump = std::map<std::string, StoredValue>;

/// An int key, or `absent` when it was never written.
int storedInt(const StoreDump& store, const std::string& key, int absent);
/// A text key holding an amount; 0 when it was never written.
BigInteger storedAmount(const StoreDump& store, const std::string& key);

/// Runs the executable with `args` (after its path), its output and errors to the two files (the
/// same file for both is fine); the exit code, 128 + the signal when it was killed.
int runExecutable(const std::vector<std::string>& args, const std::string& outPath,
                  const std::string& errPath);
/// The same for any program, started in `workingDir` (empty: this process's own folder).
int runProgram(const std::string& program, const std::vector<std::string>& args,
               const std::string& outPath, const std::string& errPath,
               const std::string& workingDir = {});

/// Bytes as `yarvel store` writes and reads them: two hex digits each.
std::string hexOf(const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> bytesOfHex(const std::string& text);

/// A place in the game: the day and the stage within it (10 is the boss).
struct Progress {
    int day = 1;
    int stage = 1;
    friend auto operator<=>(const Progress&, const Progress&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Progress& p) {
        return out << "day " << p.day << " stage " << p.stage;
    }
};

/// The saved day and stage, as the game reads them.
Progress storedProgress(const StoreDump& store);

/// One start of the game, played until `seconds` of game time (the logo included) have passed.
struct Session {
    explicit Session(double playSeconds, std::string inputScript = {})
        : seconds(playSeconds), script(std::move(inputScript)) {}

    double seconds;
    /// An input script, or empty for none.
    std::string script;
    long long clock = kClock;
    unsigned seed = kSeed;
    /// Frames to capture: game time and PNG path.
    std::vector<std::pair<double, std::string>> shots;
};

/// A player with a data folder of his own, empty until the first run.
class Player {
  public:
    /// Plays one headless run and returns the exit code; its output goes to run-N.log, and the
    /// end of it into the test's output when the run fails.
    int play(const Session& session);
    /// Writes one key with `yarvel store set`; the exit code.
    int set(const std::string& key, const std::string& type, const std::string& value);
    /// Every key of the store; a failed dump fails the test.
    StoreDump dump();
    /// Runs `yarvel WORDS... --data-dir DIR` on this player's folder; the exit code, with what
    /// it printed in `output`.
    int command(const std::vector<std::string>& words, std::string* output = nullptr);

    std::string dataDir() const { return folder_ / "player"; }
    std::string path(const std::string& name) const { return folder_ / name; }

  private:
    TempFolder folder_;
    int runs_ = 0;
    int commands_ = 0;
};

}  // namespace scenario

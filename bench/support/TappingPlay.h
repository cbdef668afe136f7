// SPDX-License-Identifier: MIT
#pragma once
// Ordinary play for the benchmarks: the real game started from a data folder as a launch starts
// it, undrawn at the fixed 1/60 s step, with a tap on the food ten times a second.

#include <filesystem>
#include <memory>

class SimSession;

namespace eng {
class InputReplay;
class AccelerometerFeed;
}  // namespace eng

class TappingPlay {
  public:
    /// Plays in `dataDir` (an empty folder is a new player); `ready()` is false when the game
    /// scene could not be made.
    explicit TappingPlay(const std::filesystem::path& dataDir);
    ~TappingPlay();
    TappingPlay(const TappingPlay&) = delete;
    TappingPlay& operator=(const TappingPlay&) = delete;

    bool ready() const { return ready_; }
    /// One frame: the taps due, then the world's step.
    void frame();

  private:
    std::unique_ptr<SimSession> session_;
    std::unique_ptr<eng::InputReplay> taps_;
    std::unique_ptr<eng::AccelerometerFeed> accelerometer_;
    bool ready_ = false;
    long frames_ = 0;
};

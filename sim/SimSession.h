// SPDX-License-Identifier: MIT
#pragma once
// The real game, run without a window or drawing at the fixed 1/60 s step: the engine set up as
// the app sets it up, a game scene started from the store, stepped frame by frame, and closed and
// reopened from the store as a player's return.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/render/FramesSeen.h"
#include "engine/store/SettingsStore.h"

class GameScene;

class SimSession {
  public:
    static constexpr double kStep = 1.0 / 60.0;

    /// Plays in `dataDir` (which holds the store, or nothing for a new player), with every random
    /// draw from `seed` and the wall clock starting at `clockStart` (Unix seconds).
    SimSession(const std::filesystem::path& dataDir, std::uint32_t seed, double clockStart);
    ~SimSession();
    SimSession(const SimSession&) = delete;
    SimSession& operator=(const SimSession&) = delete;

    /// Starts the game as a launch does; false when the scene could not be made.
    bool open();
    /// Ends the game as a closed app does: the scene goes, the store is closed.
    void close();
    /// The time the game stays closed: the wall clock moves, nothing runs.
    void passTime(double seconds);
    /// One frame of play.
    void step();

    GameScene* scene() const { return scene_; }
    /// Game seconds since the session was made, the closed time included.
    double elapsed() const { return elapsed_; }

  private:
    /// No one watches a simulated run: nothing only to be seen is made.
    eng::FramesUnseen unseen_;
    std::filesystem::path dataDir_;
    std::uint32_t seed_;
    GameScene* scene_ = nullptr;
    /// While the game is open the store writes once a frame, as in the app.
    std::optional<eng::SettingsStore::FrameFlushes> frames_;
    double elapsed_ = 0.0;
};

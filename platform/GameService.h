// SPDX-License-Identifier: MIT
#pragma once
// The game service the game calls: sign-in, saved-game slots, the leaderboard and achievements.
// One implementation is installed at launch; the default keeps everything on this machine.

#include <memory>
#include <string>
#include <vector>

/// The one listener the game registers (the game scene). Only the data callback acts.
class GameServiceListener {
  public:
    virtual ~GameServiceListener() = default;
    /// Answer to a load or save: action "load" or "save"; a non-empty error means it failed.
    virtual void onGameData(const std::string& action, const std::string& slot,
                            const std::string& data, const std::string& error) = 0;
    virtual void onConnectionStatusChanged(bool connected) {}
};

/// What the leaderboard and achievement screens show.
struct GameServiceBoard {
    std::string title;
    std::vector<std::string> lines;
};

class GameService {
  public:
    virtual ~GameService() = default;

    /// The installed service; a local one when nothing else was installed.
    static GameService& get();
    static void install(std::unique_ptr<GameService> service);

    virtual void signIn() = 0;
    virtual bool isSignedIn() const = 0;
    virtual bool isConnected() const = 0;

    /// Fire and forget; answered by a "save" data callback.
    virtual void saveGameData(const std::string& slot, const std::string& text) = 0;
    /// Answered later, on the main thread, by the data callback.
    virtual void loadGameData(const std::string& slot) = 0;

    /// Keeps the best score per leaderboard.
    virtual void submitScore(const std::string& leaderboard, long long score) = 0;
    virtual void showLeaderboard(const std::string& leaderboard) = 0;
    virtual void unlockAchievement(const std::string& name) = 0;
    virtual void showAchievements() = 0;

    /// Callbacks go to this listener only; none arrives after it is replaced or cleared.
    virtual void setListener(GameServiceListener* listener) = 0;
    /// Delivers the answers that are due; the frame loop calls it on the main thread.
    virtual void deliverPending() = 0;
};

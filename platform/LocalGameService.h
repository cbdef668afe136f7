// SPDX-License-Identifier: MIT
#pragma once
// The game service kept on this machine: a local profile, saved-game slots as files in the
// cloud/ folder of the player's data folder, the best score per leaderboard and the unlocked
// achievements in cloud/profile.json. Answers are queued and delivered on the main thread.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/GameService.h"

class LocalGameService final : public GameService {
  public:
    /// The achievements this game defines, in the order the achievement screen lists them.
    static const std::vector<std::string>& achievementCatalogue();

    /// `folder` holds the slot files and the profile; it is created when missing.
    explicit LocalGameService(std::string folder);

    void signIn() override;
    bool isSignedIn() const override { return signedIn_; }
    bool isConnected() const override { return signedIn_; }

    void saveGameData(const std::string& slot, const std::string& text) override;
    void loadGameData(const std::string& slot) override;

    void submitScore(const std::string& leaderboard, long long score) override;
    void showLeaderboard(const std::string& leaderboard) override;
    void unlockAchievement(const std::string& name) override;
    void showAchievements() override;

    void setListener(GameServiceListener* listener) override;
    void deliverPending() override;

    /// Who draws the leaderboard and achievement screens (the app installs an overlay).
    void setBoardPresenter(std::function<void(const GameServiceBoard&)> presenter) {
        presenter_ = std::move(presenter);
    }

    long long bestScore(const std::string& leaderboard) const;
    bool isUnlocked(const std::string& name) const { return unlocked_.count(name) != 0; }

  private:
    struct Answer {
        std::string action, slot, data, error;
    };

    std::string slotPath(const std::string& slot) const;
    void loadProfile();
    /// Moves a profile that cannot be read aside (as the store does), so no save overwrites it.
    void keepDamagedProfile(const std::string& path, const std::string& why);
    void saveProfile() const;
    void present(const GameServiceBoard& board) const;

    std::string folder_;
    bool signedIn_ = false;
    /// False when a damaged profile could not be moved aside: it is then never written over.
    bool profileWritable_ = true;
    std::map<std::string, long long> best_;
    std::set<std::string> unlocked_;
    GameServiceListener* listener_ = nullptr;
    std::vector<Answer> pending_;
    std::function<void(const GameServiceBoard&)> presenter_;
};

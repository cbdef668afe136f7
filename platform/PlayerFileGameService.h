// SPDX-License-Identifier: MIT
#pragma once
// A game service whose saved-game document also travels as a file of the player's: saving it
// keeps the slot as the wrapped service does and hands the same document to the player as a file
// (a web page downloads it); loading it asks the player for such a file instead, and the file's
// text is answered as the slot's. Every other slot and call goes to the wrapped service.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameService.h"

/// What the host does with the player's files.
struct PlayerFiles {
    /// Offers `text` to the player as a file named `name`.
    std::function<void(const std::string& name, const std::string& text)> offer;
    /// Asks the player for a file; its text comes back through `fileChosen`.
    std::function<void()> ask;
};

class PlayerFileGameService final : public GameService {
  public:
    /// The file name the document is offered under.
    static constexpr const char* kFileName = "yarvel-save.json";

    PlayerFileGameService(std::unique_ptr<GameService> kept, std::string documentSlot,
                          PlayerFiles files);

    /// The text of the file the player chose; answered with the next `deliverPending` as the
    /// document slot's load (an error when it is no text or too large to be a saved game).
    void fileChosen(std::string text);

    void signIn() override { kept_->signIn(); }
    bool isSignedIn() const override { return kept_->isSignedIn(); }
    bool isConnected() const override { return kept_->isConnected(); }
    void saveGameData(const std::string& slot, const std::string& text) override;
    void loadGameData(const std::string& slot) override;
    void submitScore(const std::string& board, long long score) override {
        kept_->submitScore(board, score);
    }
    void showLeaderboard(const std::string& board) override { kept_->showLeaderboard(board); }
    void unlockAchievement(const std::string& name) override { kept_->unlockAchievement(name); }
    void showAchievements() override { kept_->showAchievements(); }
    void setListener(GameServiceListener* listener) override;
    void deliverPending() override;

  private:
    struct Answer {
        std::string data, error;
    };

    std::unique_ptr<GameService> kept_;
    std::string documentSlot_;
    PlayerFiles files_;
    GameServiceListener* listener_ = nullptr;
    std::vector<Answer> chosen_;
};

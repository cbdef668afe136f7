// SPDX-License-Identifier: MIT
#pragma once
// The game service over a WebDAV folder: the save as one object written with conditional
// requests, the "Max Day" board as one small document per player in a board folder, the
// achievements beside it. Every request runs on a worker thread; answers wait in a queue until
// the frame loop delivers them, so the game never waits on the network. A failed save is tried
// again with growing pauses; the game hears of a failure once, as a "notice".

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/CloudSync.h"
#include "platform/GameService.h"
#include "platform/LocalGameService.h"

class WebDavGameService final : public GameService {
  public:
    struct Retry {
        std::chrono::milliseconds first{5000};
        std::chrono::milliseconds longest{300000};
    };

    /// `local` keeps the scores and achievements on this machine as well (the board on the
    /// server only ever rises from them).
    WebDavGameService(std::string dataDir, const cloud::Account& account,
                      std::unique_ptr<LocalGameService> local, Retry retry);
    ~WebDavGameService() override;

    void signIn() override;
    bool isSignedIn() const override { return signedIn_; }
    bool isConnected() const override { return signedIn_ && !loginRefused_; }

    void saveGameData(const std::string& slot, const std::string& text) override;
    void loadGameData(const std::string& slot) override;

    void submitScore(const std::string& leaderboard, long long score) override;
    void showLeaderboard(const std::string& leaderboard) override;
    void unlockAchievement(const std::string& name) override;
    void showAchievements() override;

    void setListener(GameServiceListener* listener) override;
    void deliverPending() override;

    void checkForNewerSave() override;
    void replaceCloudCopy() override;

    void setBoardPresenter(std::function<void(const GameServiceBoard&)> presenter);

    /// True when no request is queued, running or waiting to be tried again (for tests).
    bool idle() const;

  private:
    using Job = std::function<void(cloud::CloudSync&)>;
    struct BoardAnswer {
        std::string leaderboard;
        long long mine = 0;
        bool reached = false;
        std::vector<cloud::BoardEntry> entries;
    };
    struct Answer {
        std::string action, slot, data, error;
        std::optional<BoardAnswer> board;
    };

    GameServiceBoard boardOf(const BoardAnswer& answer) const;
    void enqueue(Job job);
    void answer(Answer a);
    void run();
    void push(cloud::CloudSync& sync, const cloud::SaveObject& object);
    void failed(const std::string& what, const cloud::Result& r);
    void succeeded();

    std::string player_;
    std::string device_;
    std::unique_ptr<LocalGameService> local_;
    Retry retry_;
    bool signedIn_ = false;
    std::atomic<bool> loginRefused_{false};
    double saveTime_ = 0;  // from the "savetime" slot, sent with the next save

    // Worker side.
    std::unique_ptr<cloud::CloudSync> sync_;
    std::string conflictEtag_;  // of the cloud copy last shown in a conflict
    std::string replacing_;     // set when the player chose to replace that copy
    std::optional<cloud::SaveObject> retryObject_;
    std::chrono::milliseconds backoff_{0};
    bool inFailure_ = false;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::chrono::steady_clock::time_point retryAt_{};
    bool busy_ = false;
    bool stopping_ = false;
    bool finishing_ = false;
    std::vector<Answer> answers_;
    GameServiceListener* listener_ = nullptr;
    std::function<void(const GameServiceBoard&)> presenter_;
    std::thread worker_;
};

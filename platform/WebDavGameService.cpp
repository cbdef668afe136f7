// SPDX-License-Identifier: MIT
#include "platform/WebDavGameService.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "platform/BoardText.h"

namespace {

constexpr const char* kTag = "cloud";
constexpr const char* kDocumentSlot = "gamedata";
constexpr const char* kSaveTimeSlot = "savetime";
constexpr std::size_t kBoardTop = 10;
constexpr std::chrono::seconds kFinishTime{3};

}  // namespace

WebDavGameService::WebDavGameService(std::string dataDir, const cloud::Account& account,
                                     std::unique_ptr<LocalGameService> local, Retry retry)
    : player_(account.player),
      device_(account.device),
      local_(std::move(local)),
      retry_(retry),
      sync_(std::make_unique<cloud::CloudSync>(std::move(dataDir), account)) {
    eng::logInfo(kTag, "saving to ", account.url, account.user.empty() ? "" : " as ", account.user);
    worker_ = std::thread([this] { run(); });
}

WebDavGameService::~WebDavGameService() {
    {
        // A save made just before quitting still goes out, if the server answers soon; a retry
        // waiting for a server that is down is not waited for.
        std::unique_lock lock(mutex_);
        finishing_ = true;
        wake_.notify_all();
        wake_.wait_for(lock, kFinishTime, [this] { return jobs_.empty() && !busy_; });
        stopping_ = true;
    }
    sync_->stop();
    wake_.notify_all();
    worker_.join();
}

void WebDavGameService::signIn() {
    if (signedIn_) return;
    signedIn_ = true;
    local_->signIn();
    if (listener_) listener_->onConnectionStatusChanged(true);
    checkForNewerSave();
}

void WebDavGameService::enqueue(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_all();
}

void WebDavGameService::answer(Answer a) {
    std::lock_guard lock(mutex_);
    answers_.push_back(std::move(a));
}

void WebDavGameService::saveGameData(const std::string& slot, const std::string& text) {
    if (slot == kSaveTimeSlot) {
        // Sent inside the next save object: the time and the save never drift apart.
        saveTime_ = cloud::saveTimeOf(text);
        answer({"save", slot, "", "", std::nullopt});
        return;
    }
    if (slot != kDocumentSlot) {
        answer({"save", slot, "", "unknown slot", std::nullopt});
        return;
    }
    cloud::SaveObject object{saveTime_, device_, text};
    enqueue([this, object](cloud::CloudSync& sync) { push(sync, object); });
}

void WebDavGameService::push(cloud::CloudSync& sync, const cloud::SaveObject& object) {
    const cloud::Result r = sync.push(object, std::exchange(replacing_, std::string()));
    {
        std::lock_guard lock(mutex_);
        retryObject_.reset();
    }
    switch (r.outcome) {
        case cloud::Outcome::done:
            succeeded();
            answer({"save", kDocumentSlot, "", "", std::nullopt});
            return;
        case cloud::Outcome::conflict:
            conflictEtag_ = r.etag;
            eng::logInfo(kTag, "another device saved since: ", r.cloud.device);
            answer({"conflict", kDocumentSlot, cloud::writeSaveObject(r.cloud), "", std::nullopt});
            return;
        case cloud::Outcome::damaged:
            // A damaged copy holds nothing to keep but itself; the player may replace it.
            conflictEtag_ = r.etag;
            failed("save", r);
            return;
        default:
            if (r.failure != cloud::Failure::login && r.failure != cloud::Failure::too_large) {
                std::lock_guard lock(mutex_);
                backoff_ =
                    backoff_.count() == 0 ? retry_.first : std::min(backoff_ * 2, retry_.longest);
                retryObject_ = object;
                retryAt_ = std::chrono::steady_clock::now() + backoff_;
            }
            failed("save", r);
    }
}

void WebDavGameService::failed(const std::string& action, const cloud::Result& r) {
    const std::string why = cloud::describe(r);
    eng::logWarn(kTag, action, " failed: ", why);
    if (r.failure == cloud::Failure::login) loginRefused_ = true;
    answer({action, kDocumentSlot, "", why, std::nullopt});
    // One notice for a run of failures, not one per retry.
    if (!inFailure_) answer({"notice", kDocumentSlot, "", why, std::nullopt});
    inFailure_ = true;
}

void WebDavGameService::succeeded() {
    if (inFailure_) eng::logInfo(kTag, "the server answers again");
    inFailure_ = false;
    loginRefused_ = false;
    std::lock_guard lock(mutex_);
    backoff_ = std::chrono::milliseconds(0);
}

void WebDavGameService::loadGameData(const std::string& slot) {
    if (slot != kDocumentSlot && slot != kSaveTimeSlot) {
        answer({"load", slot, "", "unknown slot", std::nullopt});
        return;
    }
    enqueue([this, slot](cloud::CloudSync& sync) {
        const cloud::Result r = sync.fetch(false);
        if (r.outcome == cloud::Outcome::missing) {
            succeeded();
            answer({"load", slot, "", "there is no cloud copy yet", std::nullopt});
        } else if (r.outcome != cloud::Outcome::done) {
            failed("load", r);
        } else if (slot == kSaveTimeSlot) {
            succeeded();
            answer({"load", slot, cloud::saveTimeDocument(r.cloud.savedAt), "", std::nullopt});
        } else {
            succeeded();
            // This folder now holds that copy: the next save replaces it, and only it.
            sync.adopt(r);
            answer({"load", slot, r.cloud.document, "", std::nullopt});
        }
    });
}

void WebDavGameService::checkForNewerSave() {
    enqueue([this](cloud::CloudSync& sync) {
        const cloud::Result r = sync.fetch(true);
        if (r.outcome == cloud::Outcome::unchanged || r.outcome == cloud::Outcome::missing) {
            succeeded();
        } else if (r.outcome == cloud::Outcome::done) {
            succeeded();
            eng::logInfo(kTag, "the cloud holds a copy this device has not seen, from ",
                         r.cloud.device);
            conflictEtag_ = r.etag;
            answer({"conflict", kDocumentSlot, cloud::writeSaveObject(r.cloud), "", std::nullopt});
        } else {
            failed("load", r);
        }
    });
}

void WebDavGameService::replaceCloudCopy() {
    enqueue([this](cloud::CloudSync&) { replacing_ = conflictEtag_; });
}

void WebDavGameService::submitScore(const std::string& leaderboard, long long score) {
    local_->submitScore(leaderboard, score);
    const long long best = local_->bestScore(leaderboard);
    enqueue([this, best](cloud::CloudSync& sync) {
        const cloud::Result r = sync.submitBest(player_, best);
        if (r.outcome == cloud::Outcome::failed)
            eng::logWarn(kTag, "the board did not take day ", best, ": ", cloud::describe(r));
    });
}

void WebDavGameService::showLeaderboard(const std::string& leaderboard) {
    const long long mine = local_->bestScore(leaderboard);
    enqueue([this, leaderboard, mine](cloud::CloudSync& sync) {
        BoardAnswer board{leaderboard, mine, true, {}};
        board.reached = sync.readBoard(board.entries).outcome != cloud::Outcome::failed;
        answer({"board", "", "", "", board});
    });
}

GameServiceBoard WebDavGameService::boardOf(const BoardAnswer& answer) const {
    // Written here, on the game's thread, in the language the player reads now.
    GameServiceBoard board{boardtext::title(answer.leaderboard), {}};
    if (!answer.reached) {
        board.lines = {boardtext::best(answer.mine), boardtext::unreachable()};
    } else {
        board.lines = boardtext::ranking(answer.entries, player_, kBoardTop);
    }
    return board;
}

void WebDavGameService::unlockAchievement(const std::string& name) {
    if (local_->isUnlocked(name)) return;
    local_->unlockAchievement(name);
    std::vector<std::string> unlocked;
    for (const std::string& a : LocalGameService::achievementCatalogue())
        if (local_->isUnlocked(a)) unlocked.push_back(a);
    enqueue([this, unlocked](cloud::CloudSync& sync) {
        const cloud::Result r = sync.saveAchievements(player_, unlocked);
        if (r.outcome == cloud::Outcome::failed)
            eng::logWarn(kTag, "the achievements were not sent: ", cloud::describe(r));
    });
}

void WebDavGameService::showAchievements() {
    local_->showAchievements();
}

void WebDavGameService::setBoardPresenter(std::function<void(const GameServiceBoard&)> presenter) {
    local_->setBoardPresenter(presenter);
    presenter_ = std::move(presenter);
}

void WebDavGameService::setListener(GameServiceListener* listener) {
    std::lock_guard lock(mutex_);
    if (listener != listener_) answers_.clear();
    listener_ = listener;
}

void WebDavGameService::deliverPending() {
    std::vector<Answer> due;
    {
        std::lock_guard lock(mutex_);
        due.swap(answers_);
    }
    for (const Answer& a : due) {
        if (a.board) {
            if (presenter_) presenter_(boardOf(*a.board));
            continue;
        }
        // A callback may clear or replace the listener: the rest then goes nowhere.
        if (!listener_) return;
        listener_->onGameData(a.action, a.slot, a.data, a.error);
    }
}

bool WebDavGameService::idle() const {
    std::lock_guard lock(mutex_);
    return jobs_.empty() && !busy_ && !retryObject_;
}

void WebDavGameService::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (jobs_.empty()) {
            if (retryObject_) {
                wake_.wait_until(lock, retryAt_);
                if (!stopping_ && jobs_.empty() && retryObject_ &&
                    std::chrono::steady_clock::now() >= retryAt_) {
                    const cloud::SaveObject object = *retryObject_;
                    busy_ = true;
                    lock.unlock();
                    push(*sync_, object);
                    lock.lock();
                    busy_ = false;
                }
            } else {
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            }
            continue;
        }
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        job(*sync_);
        lock.lock();
        busy_ = false;
        if (finishing_) wake_.notify_all();
    }
}

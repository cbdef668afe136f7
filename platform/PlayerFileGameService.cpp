// SPDX-License-Identifier: MIT
#include "platform/PlayerFileGameService.h"

#include "engine/base/Utf8.h"
#include "engine/files/FileUtils.h"

PlayerFileGameService::PlayerFileGameService(std::unique_ptr<GameService> kept,
                                             std::string documentSlot, PlayerFiles files)
    : kept_(std::move(kept)), documentSlot_(std::move(documentSlot)), files_(std::move(files)) {}

void PlayerFileGameService::saveGameData(const std::string& slot, const std::string& text) {
    kept_->saveGameData(slot, text);
    if (slot == documentSlot_ && files_.offer) files_.offer(kFileName, text);
}

void PlayerFileGameService::loadGameData(const std::string& slot) {
    if (slot == documentSlot_ && files_.ask)
        files_.ask();
    else
        kept_->loadGameData(slot);
}

void PlayerFileGameService::fileChosen(std::string text) {
    // The same limits as a slot kept on this machine: what could not be kept is no save.
    if (text.size() > eng::kMaxDocumentBytes)
        chosen_.push_back({"", "the file is larger than 4 MB"});
    else if (!eng::isUtf8(text) || text.find('\0') != std::string::npos)
        chosen_.push_back({"", "the file is not text"});
    else
        chosen_.push_back({std::move(text), ""});
}

void PlayerFileGameService::setListener(GameServiceListener* listener) {
    listener_ = listener;
    kept_->setListener(listener);
    chosen_.clear();
}

void PlayerFileGameService::deliverPending() {
    kept_->deliverPending();
    std::vector<Answer> due;
    due.swap(chosen_);
    if (!listener_) return;
    for (const Answer& answer : due)
        listener_->onGameData("load", documentSlot_, answer.data, answer.error);
}

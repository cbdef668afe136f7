#include "platform/LocalGameService.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "platform/Utf8.h"

namespace {

constexpr const char* kTag = "gameservice";
constexpr const char* kProfileFile = "profile.json";

// Slot names become file names: only plain names, so no slot can reach outside the folder.
bool isPlainName(const std::string& name) {
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}

}  // namespace

const std::vector<std::string>& LocalGameService::achievementCatalogue() {
    static const std::vector<std::string> names = {"10 Tap", "20 Tap", "30 Tap", "40 Tap",
                                                   "50 Tap", "Day 25", "Day 50", "Day 100"};
    return names;
}

LocalGameService::LocalGameService(std::string folder) : folder_(std::move(folder)) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) eng::logWarn(kTag, "cannot create ", folder_, ": ", ec.message());
    loadProfile();
}

void LocalGameService::signIn() {
    if (signedIn_) return;
    signedIn_ = true;
    eng::logInfo(kTag, "signed in with the local profile");
    if (listener_) listener_->onConnectionStatusChanged(true);
}

std::string LocalGameService::slotPath(const std::string& slot) const {
    return folder_ + "/" + slot + ".slot";
}

void LocalGameService::saveGameData(const std::string& slot, const std::string& text) {
    if (!isPlainName(slot)) {
        pending_.push_back({"save", slot, "", "invalid slot name"});
        return;
    }
    const bool ok = eng::writeFileAtomically(slotPath(slot), text);
    pending_.push_back({"save", slot, "", ok ? "" : "could not write slot " + slot});
}

void LocalGameService::loadGameData(const std::string& slot) {
    if (!isPlainName(slot)) {
        pending_.push_back({"load", slot, "", "invalid slot name"});
        return;
    }
    std::vector<std::uint8_t> bytes;
    if (!eng::readFileAt(slotPath(slot), bytes)) {
        pending_.push_back({"load", slot, "", "slot " + slot + " has never been saved"});
        return;
    }
    std::string text(bytes.begin(), bytes.end());
    if (!isValidUtf8(text) || text.find('\0') != std::string::npos) {
        eng::logWarn(kTag, "slot ", slot, " is damaged: not valid text");
        pending_.push_back({"load", slot, "", "slot " + slot + " is damaged"});
        return;
    }
    pending_.push_back({"load", slot, std::move(text), ""});
}

long long LocalGameService::bestScore(const std::string& leaderboard) const {
    auto it = best_.find(leaderboard);
    return it == best_.end() ? 0 : it->second;
}

void LocalGameService::submitScore(const std::string& leaderboard, long long score) {
    auto [it, inserted] = best_.try_emplace(leaderboard, score);
    if (!inserted && score <= it->second) return;
    it->second = score;
    saveProfile();
}

void LocalGameService::unlockAchievement(const std::string& name) {
    if (!unlocked_.insert(name).second) return;
    eng::logInfo(kTag, "achievement unlocked: ", name);
    saveProfile();
}

void LocalGameService::showLeaderboard(const std::string& leaderboard) {
    GameServiceBoard board{leaderboard, {}};
    board.lines.push_back("Best: " + std::to_string(bestScore(leaderboard)));
    present(board);
}

void LocalGameService::showAchievements() {
    GameServiceBoard board{"Achievements", {}};
    for (const std::string& name : achievementCatalogue())
        board.lines.push_back(name + (isUnlocked(name) ? "  - unlocked" : "  - locked"));
    present(board);
}

void LocalGameService::present(const GameServiceBoard& board) const {
    if (presenter_) {
        presenter_(board);
        return;
    }
    eng::logInfo(kTag, board.title);
    for (const std::string& line : board.lines) eng::logInfo(kTag, "  ", line);
}

void LocalGameService::setListener(GameServiceListener* listener) {
    if (listener != listener_) pending_.clear();
    listener_ = listener;
}

void LocalGameService::deliverPending() {
    std::vector<Answer> due;
    due.swap(pending_);
    for (const Answer& a : due) {
        // A callback may clear or replace the listener: the rest then goes nowhere.
        if (!listener_) return;
        listener_->onGameData(a.action, a.slot, a.data, a.error);
    }
}

void LocalGameService::loadProfile() {
    std::vector<std::uint8_t> bytes;
    if (!eng::readFileAt(folder_ + "/" + kProfileFile, bytes)) return;
    rapidjson::Document doc;
    doc.Parse(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        eng::logWarn(kTag, "profile ", folder_, "/", kProfileFile,
                     " is damaged; starting a new one");
        return;
    }
    if (auto it = doc.FindMember("best"); it != doc.MemberEnd() && it->value.IsObject()) {
        for (const auto& m : it->value.GetObject())
            if (m.value.IsInt64()) best_[m.name.GetString()] = m.value.GetInt64();
    }
    if (auto it = doc.FindMember("achievements"); it != doc.MemberEnd() && it->value.IsArray()) {
        for (const auto& v : it->value.GetArray())
            if (v.IsString()) unlocked_.insert(v.GetString());
    }
}

void LocalGameService::saveProfile() const {
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> w(out);
    w.StartObject();
    w.Key("best");
    w.StartObject();
    for (const auto& [board, score] : best_) {
        w.Key(board.c_str(), static_cast<rapidjson::SizeType>(board.size()));
        w.Int64(score);
    }
    w.EndObject();
    w.Key("achievements");
    w.StartArray();
    for (const std::string& name : unlocked_)
        w.String(name.c_str(), static_cast<rapidjson::SizeType>(name.size()));
    w.EndArray();
    w.EndObject();
    eng::writeFileAtomically(folder_ + "/" + kProfileFile,
                             std::string_view(out.GetString(), out.GetSize()));
}

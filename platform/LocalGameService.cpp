// SPDX-License-Identifier: MIT
#include "platform/LocalGameService.h"

#include "platform/BoardText.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/files/AtomicWrite.h"
#include "engine/files/FileUtils.h"

namespace {

constexpr const char* kTag = "gameservice";
constexpr const char* kProfileFile = "profile.json";

// Slot names become file names: only plain names, so no slot can reach outside the folder.
bool isPlainName(const std::string& name) {
    // Dots and slashes fail the test, so "../a" is refused, as is a name of 65 characters.
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}

}  // namespace

// The names and order the achievements screen shows. Unlocking a name that is not listed here is
// still stored in the profile, but the screen does not show it.
const std::vector<std::string>& LocalGameService::achievementCatalogue() {
    static const std::vector<std::string> names = {"10 Tap", "20 Tap", "30 Tap", "40 Tap",
                                                   "50 Tap", "Day 25", "Day 50", "Day 100"};
    return names;
}

// An existing folder is no error. A failure is only logged, and the service still runs.
LocalGameService::LocalGameService(std::string folder) : folder_(std::move(folder)) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) eng::logWarn(kTag, "cannot create ", folder_, ": ", ec.message());
    loadProfile();
}

// The status callback runs directly, not through the queue, and only for the call that changes the
// state.
void LocalGameService::signIn() {
    if (signedIn_) return;
    signedIn_ = true;
    eng::logInfo(kTag, "signed in with the local profile");
    if (listener_) listener_->onConnectionStatusChanged(true);
}

// Puts the slot name into the path unchanged, so callers check it with isPlainName() first.
std::string LocalGameService::slotPath(const std::string& slot) const {
    return folder_ + "/" + slot + ".slot";
}

void LocalGameService::saveGameData(const std::string& slot, const std::string& text) {
    if (!isPlainName(slot)) {
        pending_.push_back({"save", slot, "", "invalid slot name"});
        return;
    }
    if (text.size() > eng::kMaxDocumentBytes) {
        // It could never be read back.
        pending_.push_back({"save", slot, "", "slot " + slot + " would be larger than 4 MB"});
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
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(slotPath(slot), ec))) {
        pending_.push_back({"load", slot, "", "slot " + slot + " has never been saved"});
        return;
    }
    if (std::string why; !eng::readFileAt(slotPath(slot), bytes, eng::kMaxDocumentBytes, &why)) {
        eng::logWarn(kTag, "cannot read slot ", slotPath(slot), ": ", why);
        pending_.push_back({"load", slot, "", "slot " + slot + " cannot be read: " + why});
        return;
    }
    std::string text(bytes.begin(), bytes.end());
    if (!eng::isUtf8(text) || text.find('\0') != std::string::npos) {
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
    // A first score is stored whatever its value, even 0 or below. After that only a higher one
    // counts: with 10 stored, another 10 returns without touching the file, while 12 replaces it
    // and saves.
    auto [it, inserted] = best_.try_emplace(leaderboard, score);
    if (!inserted && score <= it->second) return;
    it->second = score;
    saveProfile();
}

void LocalGameService::unlockAchievement(const std::string& name) {
    // insert() reports false for a name already present, so a repeated unlock neither logs nor
    // writes.
    if (!unlocked_.insert(name).second) return;
    eng::logInfo(kTag, "achievement unlocked: ", name);
    saveProfile();
}

void LocalGameService::showLeaderboard(const std::string& leaderboard) {
    GameServiceBoard board{boardtext::title(leaderboard), {}};
    board.lines.push_back(boardtext::best(bestScore(leaderboard)));
    present(board);
}

void LocalGameService::showAchievements() {
    GameServiceBoard board{boardtext::title("Achievements"), {}};
    for (const std::string& name : achievementCatalogue())
        board.lines.push_back(boardtext::achievement(name, isUnlocked(name)));
    present(board);
}

// Without a presenter the board goes to the log.
void LocalGameService::present(const GameServiceBoard& board) const {
    if (presenter_) {
        presenter_(board);
        return;
    }
    eng::logInfo(kTag, board.title);
    for (const std::string& line : board.lines) eng::logInfo(kTag, "  ", line);
}

void LocalGameService::setListener(GameServiceListener* listener) {
    // Answers queued for the old listener must not reach the new one. Setting the same listener
    // again keeps the queue.
    if (listener != listener_) pending_.clear();
    listener_ = listener;
}

void LocalGameService::deliverPending() {
    std::vector<Answer> due;
    // The queue is emptied before the callbacks run. A callback that loads or saves adds to the
    // new pending_, which leaves this loop's vector untouched, and gets its answer at the next
    // call.
    due.swap(pending_);
    for (const Answer& a : due) {
        // A callback may clear or replace the listener: the rest then goes nowhere.
        if (!listener_) return;
        listener_->onGameData(a.action, a.slot, a.data, a.error);
    }
}

void LocalGameService::loadProfile() {
    const std::string path = folder_ + "/" + kProfileFile;
    std::error_code ec;
    // No file is the normal first start, not damage.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return;
    std::vector<std::uint8_t> bytes;
    std::string why;
    if (!eng::readFileAt(path, bytes, eng::kMaxDocumentBytes, &why)) {
        keepDamagedProfile(path, why);
        return;
    }
    rapidjson::Document doc;
    // Iterative: a hostile file nested a million deep cannot exhaust the stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(reinterpret_cast<const char*>(bytes.data()),
                                              bytes.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        keepDamagedProfile(path, doc.HasParseError() ? "not valid JSON" : "not a JSON object");
        return;
    }
    // What can be read is kept; anything else marks the file damaged, and it is kept aside
    // before a save writes only what was understood.
    bool damaged = false;
    const auto text = [](const rapidjson::Value& v) {
        return std::string(v.GetString(), v.GetStringLength());
    };
    // A missing member is not damage; a wrong kind is. From {"best": {"a": 5, "b": "x"}} the score
    // 5 for a is kept, b is skipped and the file is marked damaged. IsInt64() also turns down
    // fractions and numbers beyond the 64-bit range.
    if (auto it = doc.FindMember("best"); it != doc.MemberEnd()) {
        damaged |= !it->value.IsObject();
        if (it->value.IsObject()) {
            for (const auto& m : it->value.GetObject()) {
                damaged |= !m.value.IsInt64();
                if (m.value.IsInt64()) best_[text(m.name)] = m.value.GetInt64();
            }
        }
    }
    if (auto it = doc.FindMember("achievements"); it != doc.MemberEnd()) {
        damaged |= !it->value.IsArray();
        if (it->value.IsArray()) {
            for (const auto& v : it->value.GetArray()) {
                damaged |= !v.IsString();
                if (v.IsString()) unlocked_.insert(text(v));
            }
        }
    }
    // Comes after both members were read: the file is moved away, but the values understood stay
    // in memory and go into the next profile written.
    if (damaged) keepDamagedProfile(path, "a value of the wrong kind");
}

// Gets the damaged file out of the way so that the next save cannot overwrite it. An empty result
// from moveAside() is taken as failure.
void LocalGameService::keepDamagedProfile(const std::string& path, const std::string& why) {
    const std::string aside = eng::moveAside(path);
    if (aside.empty()) {
        // Never write over what could not be kept: this run's scores stay in memory.
        profileWritable_ = false;
        eng::logWarn(kTag, "profile ", path, " is damaged (", why,
                     ") and cannot be moved aside; it is left as it is and not written");
        return;
    }
    eng::logWarn(kTag, "profile ", path, " is damaged (", why, "); kept it as ", aside,
                 " and started a new one");
}

// Writes the whole profile from memory, with the two members loadProfile() looks for. A member
// added here has to be read there as well, or the first save of the next run drops it.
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
    if (!profileWritable_) return;
    eng::writeFileAtomically(folder_ + "/" + kProfileFile,
                             std::string_view(out.GetString(), out.GetSize()));
}

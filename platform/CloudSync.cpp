// SPDX-License-Identifier: MIT
#include "platform/CloudSync.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <ctime>

namespace cloud {

namespace {

constexpr const char* kAchievementFolder = "yarvel-achievements/";

bool sent(long status) {
    return status == 200 || status == 201 || status == 204;
}

Result outcome(Outcome o) {
    Result r;
    r.outcome = o;
    return r;
}

}  // namespace

std::string describe(const Result& result) {
    switch (result.outcome) {
        case Outcome::done:
            return "done";
        case Outcome::unchanged:
            return "the cloud copy has not changed";
        case Outcome::missing:
            return "there is no cloud copy yet";
        case Outcome::conflict:
            return "another device saved to the cloud since";
        case Outcome::damaged:
            return "the cloud copy is damaged";
        case Outcome::failed:
            break;
    }
    return std::string(describe(result.failure)) +
           (result.detail.empty() ? "" : " (" + result.detail + ")");
}

std::string playerFileName(const std::string& player) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : player) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '_' || (c == '.' && !out.empty())) {
            out += static_cast<char>(c);
        } else {
            // %25 in the path, so the server stores the name as written here.
            out += "%25";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return (out.empty() ? "player" : out.substr(0, 120)) + ".json";
}

std::string saveFileOf(const std::string& player) {
    return "yarvel-save-" + playerFileName(player);
}

CloudSync::CloudSync(std::string dataDir, const Account& account)
    : dataDir_(std::move(dataDir)),
      saveFile_(saveFileOf(account.player)),
      client_(Connection{account.url, account.user, account.password, account.insecure}),
      state_(loadSyncState(dataDir_)) {}

Result CloudSync::failedWith(const Response& r) const {
    Result result;
    result.outcome = Outcome::failed;
    result.failure = r.failure == Failure::none ? Failure::refused : r.failure;
    result.detail = r.detail.empty() ? "HTTP " + std::to_string(r.status) : r.detail;
    return result;
}

void CloudSync::remember(const std::string& etag, const std::string& body,
                         const SaveObject& object) {
    state_.etag = etag;
    state_.digest = digestOf(body);
    state_.lastSync = static_cast<double>(std::time(nullptr));
    state_.cloudSavedAt = object.savedAt;
    state_.cloudDevice = object.device;
    saveSyncState(dataDir_, state_);
}

Result CloudSync::push(const SaveObject& object, const std::string& replacing) {
    const std::string body = writeSaveObject(object);
    if (body.size() > client_.connection().maxBody) {
        Result r = outcome(Outcome::failed);
        r.failure = Failure::too_large;
        return r;
    }
    Condition when;
    if (!replacing.empty())
        when = {Condition::if_match, replacing};
    else if (state_.etag.empty())
        when = {Condition::create_only, ""};
    else
        when = {Condition::if_match, state_.etag};

    // A weak ETag never matches If-Match: when the server's copy is still byte for byte the
    // one this folder sent, the request is made once more with the tag it has now.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Response put = client_.put(saveFile_, body, when);
        if (put.failure != Failure::none) return failedWith(put);
        if (sent(put.status)) {
            std::string etag = put.etag;
            if (etag.empty() || isWeak(etag)) {
                const Response check = client_.get(saveFile_);
                if (check.failure == Failure::none && check.status == 200 && check.body == body)
                    etag = check.etag;
            }
            remember(etag, body, object);
            Result done = outcome(Outcome::done);
            done.cloud = object;
            done.etag = etag;
            return done;
        }
        if (put.status != 412) return failedWith(put);

        const Response current = client_.get(saveFile_);
        if (current.failure != Failure::none) return failedWith(current);
        if (current.status == 404 && when.kind == Condition::if_match && replacing.empty()) {
            // The copy this folder knew is gone: nothing to overwrite.
            when = {Condition::create_only, ""};
            continue;
        }
        if (current.status != 200) return failedWith(current);
        const bool ours =
            replacing.empty() && !state_.digest.empty() && digestOf(current.body) == state_.digest;
        if (ours && attempt == 0 && !current.etag.empty()) {
            when = {Condition::if_match, current.etag};
            continue;
        }
        Result conflict = outcome(Outcome::conflict);
        conflict.etag = current.etag;
        conflict.body = current.body;
        if (const auto copy = readSaveObject(current.body))
            conflict.cloud = *copy;
        else
            conflict.outcome = Outcome::damaged;
        return conflict;
    }
    return outcome(Outcome::conflict);
}

Result CloudSync::fetch(bool onlyIfChanged) {
    const Response r = client_.get(saveFile_, onlyIfChanged ? state_.etag : std::string());
    if (r.failure != Failure::none) return failedWith(r);
    if (r.status == 304) return outcome(Outcome::unchanged);
    if (r.status == 404) return outcome(Outcome::missing);
    if (r.status != 200) return failedWith(r);
    Result result = outcome(Outcome::done);
    result.etag = r.etag;
    result.body = r.body;
    const auto copy = readSaveObject(r.body);
    if (!copy) {
        result.outcome = Outcome::damaged;
        return result;
    }
    result.cloud = *copy;
    if (onlyIfChanged && !state_.digest.empty() && digestOf(r.body) == state_.digest) {
        // Only the tag changed (a weak one became strong): the same copy.
        state_.etag = r.etag;
        saveSyncState(dataDir_, state_);
        result.outcome = Outcome::unchanged;
    }
    return result;
}

void CloudSync::adopt(const Result& result) {
    remember(result.etag, result.body, result.cloud);
}

Result CloudSync::submitBest(const std::string& player, long long day) {
    const std::string path = std::string(kBoardFolder) + playerFileName(player);
    const Response old = client_.get(path);
    if (old.failure != Failure::none) return failedWith(old);
    if (old.status == 200) {
        rapidjson::Document doc;
        doc.Parse(old.body.data(), old.body.size());
        if (!doc.HasParseError() && doc.IsObject() && doc.HasMember("day") &&
            doc["day"].IsInt64() && doc["day"].GetInt64() >= day)
            return outcome(Outcome::unchanged);
    }
    return putPlayerDocument(kBoardFolder, player, [day](JsonWriter& w) {
        w.Key("day");
        w.Int64(day);
    });
}

Result CloudSync::putPlayerDocument(const std::string& folder, const std::string& player,
                                    const std::function<void(JsonWriter&)>& members) {
    rapidjson::StringBuffer out;
    JsonWriter w(out);
    w.StartObject();
    w.Key("player");
    w.String(player.c_str(), static_cast<rapidjson::SizeType>(player.size()));
    members(w);
    w.EndObject();
    const std::string path = folder + playerFileName(player);
    const std::string body(out.GetString(), out.GetSize());
    Response put = client_.put(path, body, {});
    if (put.failure == Failure::none && (put.status == 409 || put.status == 404)) {
        // The folder is missing: made here, or by another player at the same moment (whose
        // MKCOL then wins, and this one's answer does not matter).
        client_.makeFolder(folder);
        put = client_.put(path, body, {});
    }
    if (put.failure != Failure::none || !sent(put.status)) return failedWith(put);
    return outcome(Outcome::done);
}

Result CloudSync::readBoard(std::vector<BoardEntry>& entries, std::size_t limit) {
    entries.clear();
    std::vector<std::string> names;
    const Response listing = client_.list(kBoardFolder, names);
    if (listing.failure != Failure::none) return failedWith(listing);
    for (const std::string& name : names) {
        if (entries.size() >= limit) break;
        if (name.size() < 5 || name.compare(name.size() - 5, 5, ".json") != 0) continue;
        std::string escaped;
        for (char c : name) escaped += c == '%' ? std::string("%25") : std::string(1, c);
        const Response r = client_.get(std::string(kBoardFolder) + escaped);
        if (r.failure != Failure::none) return failedWith(r);
        rapidjson::Document doc;
        doc.Parse(r.body.data(), r.body.size());
        // A document that is not a board entry is skipped: one player cannot hide the board.
        if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("player") ||
            !doc["player"].IsString() || !doc.HasMember("day") || !doc["day"].IsInt64())
            continue;
        entries.push_back({std::string(doc["player"].GetString(), doc["player"].GetStringLength()),
                           doc["day"].GetInt64()});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const BoardEntry& a, const BoardEntry& b) {
        return a.day != b.day ? a.day > b.day : a.player < b.player;
    });
    return outcome(Outcome::done);
}

Result CloudSync::saveAchievements(const std::string& player,
                                   const std::vector<std::string>& names) {
    return putPlayerDocument(kAchievementFolder, player, [&names](JsonWriter& w) {
        w.Key("achievements");
        w.StartArray();
        for (const std::string& n : names)
            w.String(n.c_str(), static_cast<rapidjson::SizeType>(n.size()));
        w.EndArray();
    });
}

}  // namespace cloud

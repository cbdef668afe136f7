// SPDX-License-Identifier: MIT
#pragma once
// The exchanges of one data folder with its cloud copy, blocking, the same for the game's worker
// thread and the `yarvel cloud` commands: every write is conditional, so no device silently
// overwrites what another saved; what was exchanged last is kept in the sync state.

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/CloudAccount.h"
#include "platform/CloudSaveObject.h"
#include "platform/WebDavClient.h"

namespace cloud {

/// The file of a player's save object in the folder: "yarvel-save-NAME.json", one per player,
/// shared by every device the player connects under that name.
std::string saveFileOf(const std::string& player);
/// The board's folder; one small document per player.
inline constexpr const char* kBoardFolder = "yarvel-board/";

enum class Outcome {
    done,       // sent, or fetched and new
    unchanged,  // the cloud copy is the one this folder last exchanged (304)
    missing,    // there is no cloud copy yet
    conflict,   // another device saved since: `cloud` holds its copy
    damaged,    // the cloud copy is not a save object
    failed,     // see `failure`
};

struct Result {
    Outcome outcome = Outcome::failed;
    Failure failure = Failure::none;
    std::string detail;
    SaveObject cloud;  // fetched, or found in a conflict
    std::string etag;  // of `cloud`
    std::string body;  // `cloud` as stored
};

/// One line a player can read about a result.
std::string describe(const Result& result);

struct BoardEntry {
    std::string player;
    long long day = 0;
};

class CloudSync {
  public:
    CloudSync(std::string dataDir, const Account& account);

    /// Sends `object` with If-None-Match: * (nothing sent yet) or If-Match: the last ETag; with
    /// `replacing` set, If-Match: that ETag instead (the player chose to replace that copy).
    Result push(const SaveObject& object, const std::string& replacing = {});
    /// Fetches the cloud copy; with `onlyIfChanged`, If-None-Match: the last ETag.
    Result fetch(bool onlyIfChanged);
    /// Records that this folder now holds the copy of `result` (after a pull was applied).
    void adopt(const Result& result);

    /// Puts the player's best day on the board (only ever higher).
    Result submitBest(const std::string& player, long long day);
    /// Every player's best day, highest first (at most `limit` documents are read).
    Result readBoard(std::vector<BoardEntry>& entries, std::size_t limit = 200);
    /// Replaces the player's achievement list on the server.
    Result saveAchievements(const std::string& player, const std::vector<std::string>& names);

    const SyncState& state() const { return state_; }
    /// Ends a request in flight (from another thread).
    void stop() { client_.stop(); }

  private:
    using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;
    /// {"player": NAME, ...members} as FOLDER/NAME.json, the folder made when missing.
    Result putPlayerDocument(const std::string& folder, const std::string& player,
                             const std::function<void(JsonWriter&)>& members);
    Result failedWith(const Response& r) const;
    void remember(const std::string& etag, const std::string& body, const SaveObject& object);

    std::string dataDir_;
    std::string saveFile_;
    WebDavClient client_;
    SyncState state_;
};

/// A player's name as a file name on the server: letters, digits, '-', '_' and '.' kept, every
/// other byte as %XX, so no name reaches outside the board's folder.
std::string playerFileName(const std::string& player);

}  // namespace cloud

// SPDX-License-Identifier: MIT
#include "tools/soak/SavedProgress.h"

#include <rapidjson/document.h>

#include <fstream>
#include <tuple>

#include "tools/common/ChildProcess.h"

namespace soak {

std::optional<SavedProgress> readSavedProgress(const std::string& game, const std::string& dataDir,
                                               const std::string& scratchPath, std::string& why) {
    const int code = tools::runToEnd(game, {"store", "dump", "--data-dir", dataDir},
                                     tools::ChildOutput::into(scratchPath));
    if (code != 0) {
        why =
            "yarvel store dump exited with " + std::to_string(code) + " (see " + scratchPath + ")";
        return std::nullopt;
    }
    // Keys the dump lacks, or holds with another type, keep the defaults; a repeated key takes its
    // last value.
    SavedProgress progress;
    std::ifstream lines(scratchPath);
    for (std::string line; std::getline(lines, line);) {
        rapidjson::Document entry;
        entry.Parse(line.c_str(), line.size());
        // The order matters: HasMember and operator[] may be used only on an object, and only on
        // members known to exist.
        if (entry.HasParseError() || !entry.IsObject() || !entry.HasMember("key") ||
            !entry["key"].IsString() || !entry.HasMember("value")) {
            why = "not a line of the store: " + line;
            return std::nullopt;
        }
        const std::string key = entry["key"].GetString();
        const rapidjson::Value& value = entry["value"];
        if (key == "vux_CoinData" && value.IsString() && value.GetStringLength() > 0)
            progress.coins = value.GetString();
        else if (key == "vux_DayNumberData" && value.IsInt())
            progress.day = value.GetInt();
        else if (key == "vux_DayLevelData" && value.IsInt())
            progress.stage = value.GetInt();
        else if (key == "vux_LastPlayTimeData" && value.IsNumber())
            progress.lastPlayTime = value.GetDouble();
    }
    return progress;
}

// Without leading zeros the longer number is the larger, so "99" is below "100"; at equal length
// text order is number order.
bool amountBelow(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

std::string whatWentBack(const SavedProgress& before, const SavedProgress& after) {
    std::string back;
    if (amountBelow(after.coins, before.coins))
        back += "coins " + before.coins + " -> " + after.coins + "; ";
    // The day outranks the stage: day 3 stage 1 after day 2 stage 9 is progress.
    if (std::tie(after.day, after.stage) < std::tie(before.day, before.stage))
        back += "day " + std::to_string(before.day) + " stage " + std::to_string(before.stage) +
                " -> day " + std::to_string(after.day) + " stage " + std::to_string(after.stage) +
                "; ";
    if (!back.empty()) back.resize(back.size() - 2);
    return back;
}

}  // namespace soak

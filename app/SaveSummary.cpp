// SPDX-License-Identifier: MIT
#include "app/SaveSummary.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "core/BigInteger.h"
#include "core/BigNum.h"
#include "state/GameStats.h"
#include "state/SaveDocument.h"
#include "state/SaveKeys.h"

namespace {

template <class T>
T valueOr(const eng::SettingValues& values, const char* key, T fallback) {
    const auto it = values.find(key);
    if (it == values.end()) return fallback;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : fallback;
}

}  // namespace

std::string utcText(double unixSeconds) {
    if (!std::isfinite(unixSeconds) || unixSeconds <= 0.0 || unixSeconds > savekey::kLatestTime)
        return "never";
    const auto t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &tm);
    return text;
}

std::string describeStatistics(const eng::SettingValues& values) {
    const GameStats stats = GameStats::read([&values](const char* key) -> const eng::SettingValue* {
        const auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second;
    });
    const int rebirths = valueOr<std::int32_t>(values, savekey::kDaddyLevels[5], 1) - 1;
    // The figures in the save's own notation, as its statistics page shows them.
    const vuxutil::BigNum::Notation shown = vuxutil::BigNum::notation();
    vuxutil::BigNum::setNotation(
        vuxutil::BigNum::notationFromInt(valueOr<std::int32_t>(values, savekey::kNotation, 0)));
    const std::vector<StatLine> lines = statLines(stats, rebirths < 0 ? 0 : rebirths, TimeUnits{});
    vuxutil::BigNum::setNotation(shown);
    std::string text;
    for (const StatLine& line : lines) {
        std::string name = line.key + ":";
        name.resize(std::max<std::size_t>(name.size() + 1, 16), ' ');
        text += name + line.value + "\n";
    }
    text += "counted since   " + utcText(stats.since) + "\n";
    return text;
}

std::string describeSave(const eng::SettingValues& values) {
    const int day = valueOr<std::int32_t>(values, savekey::kDayNumber, savekey::kDefaultDayNumber);
    const int stage = valueOr<std::int32_t>(values, savekey::kDayLevel, savekey::kDefaultDayLevel);
    const std::string saved = valueOr<std::string>(values, savekey::kCoin, "");
    const std::string coins = saved.empty() ? std::string("0") : saved;
    // In the notation the player chose in that save.
    const auto notation =
        vuxutil::BigNum::notationFromInt(valueOr<std::int32_t>(values, savekey::kNotation, 0));
    const std::string shown = BigInteger::isDecimal(coins)
                                  ? vuxutil::BigNum::getString(BigInteger(coins), notation)
                                  : "unreadable";
    return "day " + std::to_string(day) + " stage " + std::to_string(stage) + ", coins " + shown +
           ", last played " + utcText(valueOr<double>(values, savekey::kLastPlayTime, 0.0));
}

std::string describeDocument(const std::string& document) {
    const auto values = ReadSaveDocument(document, savekey::kAllKeys);
    if (!values) return "a damaged save";
    eng::SettingValues map;
    for (const auto& [key, value] : *values) map[key] = value;
    return describeSave(map);
}

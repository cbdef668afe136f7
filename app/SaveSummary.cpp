// SPDX-License-Identifier: MIT
#include "app/SaveSummary.h"

#include <cmath>
#include <ctime>

#include "core/BigInteger.h"
#include "core/BigNum.h"
#include "state/SaveKeys.h"

namespace {

// The stored type must match T exactly: an integer under a key read as double gives the fallback
// and is not converted.
template <class T>
T valueOr(const eng::SettingValues& values, const char* key, T fallback) {
    const auto it = values.find(key);
    if (it == values.end()) return fallback;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : fallback;
}

}  // namespace

std::string utcText(double unixSeconds) {
    // Also keeps NaN, infinity and huge values away from the cast below, which is undefined for a
    // double that time_t cannot hold.
    if (!std::isfinite(unixSeconds) || unixSeconds <= 0.0 || unixSeconds > savekey::kLatestTime)
        return "never";
    const auto t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &tm);
    return text;
}

std::string describeSave(const eng::SettingValues& values) {
    const int day = valueOr<std::int32_t>(values, savekey::kDayNumber, savekey::kDefaultDayNumber);
    const int stage = valueOr<std::int32_t>(values, savekey::kDayLevel, savekey::kDefaultDayLevel);
    const std::string saved = valueOr<std::string>(values, savekey::kCoin, "");
    const std::string coins = saved.empty() ? std::string("0") : saved;
    // Text is checked before a BigInteger is made from it; an empty value was already turned into
    // "0" above.
    const std::string shown =
        BigInteger::isDecimal(coins) ? vuxutil::BigNum::getString(BigInteger(coins)) : "unreadable";
    return "day " + std::to_string(day) + " stage " + std::to_string(stage) + ", coins " + shown +
           ", last played " + utcText(valueOr<double>(values, savekey::kLastPlayTime, 0.0));
}

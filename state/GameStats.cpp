// SPDX-License-Identifier: MIT
#include "state/GameStats.h"

#include <cmath>
#include <string>

#include "core/BigNum.h"
#include "engine/store/SettingsStore.h"
#include "state/SaveKeys.h"

namespace {

std::int32_t readCount(const GameStats::Lookup& lookup, const char* key) {
    const eng::SettingValue* value = lookup(key);
    const std::int32_t* count = value ? std::get_if<std::int32_t>(value) : nullptr;
    return count && *count > 0 ? *count : 0;
}

BigInteger readAmount(const GameStats::Lookup& lookup, const char* key) {
    const eng::SettingValue* value = lookup(key);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    if (!text || !BigInteger::isDecimal(*text)) return 0;
    BigInteger amount(*text);
    return amount.isNegative() ? BigInteger(0) : amount;
}

double readSeconds(const GameStats::Lookup& lookup, const char* key) {
    const eng::SettingValue* value = lookup(key);
    const double* seconds = value ? std::get_if<double>(value) : nullptr;
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0.0) return 0.0;
    return *seconds;
}

std::string count(std::int32_t n) {
    return std::to_string(n);
}

std::string amount(const BigInteger& a) {
    return vuxutil::BigNum::getString(a);
}

}  // namespace

GameStats GameStats::read(const Lookup& lookup) {
    GameStats s;
    s.tapsLife = readCount(lookup, savekey::kStatTapsLife);
    s.tapsAll = readCount(lookup, savekey::kStatTapsAll);
    s.coinsLife = readAmount(lookup, savekey::kStatCoinsLife);
    s.coinsAll = readAmount(lookup, savekey::kStatCoinsAll);
    s.cubesLife = readAmount(lookup, savekey::kStatCubesLife);
    s.cubesAll = readAmount(lookup, savekey::kStatCubesAll);
    s.bestDay = readCount(lookup, savekey::kStatBestDay);
    s.playSeconds = readSeconds(lookup, savekey::kStatPlaySeconds);
    s.offlineCoins = readAmount(lookup, savekey::kStatOfflineCoins);
    s.presents = readCount(lookup, savekey::kStatPresents);
    s.bosses = readCount(lookup, savekey::kStatBosses);
    s.since = readSeconds(lookup, savekey::kStatSince);
    if (s.since > savekey::kLatestTime) s.since = 0.0;
    return s;
}

GameStats GameStats::load(const eng::SettingsStore& store) {
    return read([&store](const char* key) { return store.find(key); });
}

void GameStats::save(eng::SettingsStore& store) const {
    store.setInt(savekey::kStatTapsLife, tapsLife);
    store.setInt(savekey::kStatTapsAll, tapsAll);
    store.setText(savekey::kStatCoinsLife, coinsLife.toString());
    store.setText(savekey::kStatCoinsAll, coinsAll.toString());
    store.setText(savekey::kStatCubesLife, cubesLife.toString());
    store.setText(savekey::kStatCubesAll, cubesAll.toString());
    store.setInt(savekey::kStatBestDay, bestDay);
    store.setDouble(savekey::kStatPlaySeconds, playSeconds);
    store.setText(savekey::kStatOfflineCoins, offlineCoins.toString());
    store.setInt(savekey::kStatPresents, presents);
    store.setInt(savekey::kStatBosses, bosses);
    store.setDouble(savekey::kStatSince, since);
}

void GameStats::saveChanged(eng::SettingsStore& store, GameStats& saved) const {
    auto count = [&store](std::int32_t now, std::int32_t& was, const char* key) {
        if (now == was) return;
        was = now;
        store.setInt(key, now);
    };
    auto amount = [&store](const BigInteger& now, BigInteger& was, const char* key) {
        if (now == was) return;
        was = now;
        store.setText(key, now.toString());
    };
    auto seconds = [&store](double now, double& was, const char* key) {
        if (now == was) return;
        was = now;
        store.setDouble(key, now);
    };
    count(tapsLife, saved.tapsLife, savekey::kStatTapsLife);
    count(tapsAll, saved.tapsAll, savekey::kStatTapsAll);
    amount(coinsLife, saved.coinsLife, savekey::kStatCoinsLife);
    amount(coinsAll, saved.coinsAll, savekey::kStatCoinsAll);
    amount(cubesLife, saved.cubesLife, savekey::kStatCubesLife);
    amount(cubesAll, saved.cubesAll, savekey::kStatCubesAll);
    count(bestDay, saved.bestDay, savekey::kStatBestDay);
    seconds(playSeconds, saved.playSeconds, savekey::kStatPlaySeconds);
    amount(offlineCoins, saved.offlineCoins, savekey::kStatOfflineCoins);
    count(presents, saved.presents, savekey::kStatPresents);
    count(bosses, saved.bosses, savekey::kStatBosses);
    seconds(since, saved.since, savekey::kStatSince);
}

void GameStats::startNewLife() {
    tapsLife = 0;
    coinsLife = 0;
    cubesLife = 0;
}

std::vector<StatLine> statLines(const GameStats& s, int rebirths, const TimeUnits& units) {
    return {
        {"taps life", count(s.tapsLife)},
        {"taps all", count(s.tapsAll)},
        {"coins life", amount(s.coinsLife)},
        {"coins all", amount(s.coinsAll)},
        {"cubes life", s.cubesLife.toString()},
        {"cubes all", s.cubesAll.toString()},
        {"best day", count(s.bestDay)},
        {"rebirths", count(rebirths)},
        {"play time", durationText(s.playSeconds, units)},
        {"offline coins", amount(s.offlineCoins)},
        {"presents", count(s.presents)},
        {"bosses", count(s.bosses)},
    };
}

std::string durationText(double seconds, const TimeUnits& units) {
    // Past any real play time a damaged figure would overflow the cast.
    constexpr double kLongest = 1e15;
    const long long whole =
        seconds > 0.0 ? static_cast<long long>(seconds < kLongest ? seconds : kLongest) : 0;
    const long long h = whole / 3600;
    const long long m = whole % 3600 / 60;
    if (h > 0 && m == 0) return std::to_string(h) + " " + units.hours;
    if (h > 0)
        return std::to_string(h) + " " + units.hours + " " + std::to_string(m) + " " +
               units.minutes;
    if (m > 0) return std::to_string(m) + " " + units.minutes;
    return std::to_string(whole) + " " + units.seconds;
}

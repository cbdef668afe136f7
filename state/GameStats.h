// SPDX-License-Identifier: MIT
#pragma once
// The player's statistics: taps, coins and cubes earned (this life and all time), the best day,
// play time, offline earnings, presents opened and bosses beaten, counted from the first start
// that knew them, and saved with the rest of the game.

#include <functional>
#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "engine/store/SettingValue.h"

namespace eng {
class SettingsStore;
}

struct GameStats {
    std::int32_t tapsLife = 0;
    std::int32_t tapsAll = 0;
    BigInteger coinsLife;
    BigInteger coinsAll;
    BigInteger cubesLife;
    BigInteger cubesAll;
    std::int32_t bestDay = 0;
    double playSeconds = 0.0;
    BigInteger offlineCoins;
    std::int32_t presents = 0;
    std::int32_t bosses = 0;
    /// When the counting began (seconds since the epoch); 0 until the game first starts.
    double since = 0.0;

    /// A saved value by key, or nullptr when it was never written.
    using Lookup = std::function<const eng::SettingValue*(const char* key)>;
    /// The saved figures; a damaged or foreign value counts as never written.
    static GameStats read(const Lookup& lookup);
    static GameStats load(const eng::SettingsStore& store);
    /// Every figure into the store (no flush: the store writes once a frame).
    void save(eng::SettingsStore& store) const;
    /// Only the figures that differ from `saved`, which then holds them too: the once-a-second
    /// save writes what changed and makes nothing new in a frame where nothing did.
    void saveChanged(eng::SettingsStore& store, GameStats& saved) const;

    /// A rebirth: the figures of this life start over.
    void startNewLife();
};

/// One line of the statistics page: what is counted, and the figure as shown.
struct StatLine {
    std::string key;
    std::string value;
};

/// The words a time is written with: "h", "min", "s" in English.
struct TimeUnits {
    std::string hours = "h";
    std::string minutes = "min";
    std::string seconds = "s";
};

/// "3 h 25 min", "42 min", "12 s": play and offline times as a player reads them.
std::string durationText(double seconds, const TimeUnits& units);

/// The page's lines, amounts in the chosen notation, `rebirths` from the saved rebirth level;
/// `key` is the text table's key in "stats" / "name" (the command line shows it as it stands).
std::vector<StatLine> statLines(const GameStats& stats, int rebirths, const TimeUnits& units);

// SPDX-License-Identifier: MIT
#pragma once
// What a player would miss after a bad ending: the coins, the day and the stage, as the game's
// own `yarvel store dump` reads them from the data folder.

#include <optional>
#include <string>

namespace soak {

struct SavedProgress {
    /// Plain decimal digits, as the store holds the amount ("0" when never saved).
    std::string coins = "0";
    int day = 1;
    int stage = 1;
    /// The wall clock of the last saved tick (Unix seconds), 0 when never saved.
    double lastPlayTime = 0.0;
};

/// The progress the store in `dataDir` holds, read by `game store dump`; nullopt (with the
/// reason in `why`) when the dump fails or prints what is not a store.
std::optional<SavedProgress> readSavedProgress(const std::string& game, const std::string& dataDir,
                                               const std::string& scratchPath, std::string& why);

/// True when amount `a` is less than `b` (both plain decimal digits without leading zeros).
bool amountBelow(const std::string& a, const std::string& b);

/// What went back from `before` to `after`, or empty when nothing did.
std::string whatWentBack(const SavedProgress& before, const SavedProgress& after);

}  // namespace soak

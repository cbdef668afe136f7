// SPDX-License-Identifier: MIT
#pragma once
// Paying for the time the game was closed: half of what the gold boxes would have made, shown in
// the offline popup and paid out of it as a shower of coins, each credited when it reaches the
// coin counter.

#include <string>

#include "core/BigInteger.h"
#include "engine/base/Types.h"
#include "state/GameStats.h"

/// An absence of this many seconds or less pays nothing and leaves the rental shop as it was.
inline constexpr int kOfflineMinSeconds = 300;

/// Coins owed for `seconds` away at `perSecond` income: perSecond × seconds / 2, or 0 when there
/// is no income or the absence is 300 s or less (a clock set back included).
BigInteger GetOfflineEarningAmount(const BigInteger& perSecond, int seconds);

/// The popup's text: the localised "Offline Earning" with the amount in its short form.
std::string GetOfflineEarningText(const BigInteger& amount);

/// The popup's second line: how long the player was away, that boxes earn at half speed while the
/// game is closed, and, when the absence passed what is paid for, both times.
std::string GetOfflineAwayText(double awaySeconds, int paidSeconds);

/// Hours, minutes and seconds in the current language's words.
TimeUnits LocalTimeUnits();

/// How many coins carry the payout: `draw` (15 to 20) plus one per whole hour away.
int GetOfflineCoinCount(int draw, int seconds);

/// What the offline popup's OK pays: `amount` for `seconds` away, flying out of `position`
/// (design units).
struct OfflinePayout {
    BigInteger amount;
    int seconds = 0;
    eng::Vec2 position;
};

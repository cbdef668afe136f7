// SPDX-License-Identifier: MIT
#include "state/OfflineEarning.h"

#include "core/BigNum.h"
#include "core/FillText.h"
#include "core/TextManager.h"

namespace {
constexpr int kSecondsPerHour = 3600;
}  // namespace

BigInteger GetOfflineEarningAmount(const BigInteger& perSecond, int seconds) {
    if (perSecond.sign() <= 0 || seconds <= kOfflineMinSeconds) return 0;
    // Multiplying before halving loses at most half a coin: 3 per second over 301 seconds is 903,
    // which pays 451.
    return perSecond * seconds / 2;
}

TimeUnits LocalTimeUnits() {
    const TextManager& texts = *TextManager::getInstance();
    return {texts.GetString("stats", "unit", "h"), texts.GetString("stats", "unit", "min"),
            texts.GetString("stats", "unit", "s")};
}

std::string GetOfflineAwayText(double awaySeconds, int paidSeconds) {
    const TimeUnits units = LocalTimeUnits();
    const TextManager& texts = *TextManager::getInstance();
    const std::string away = durationText(awaySeconds, units);
    const std::string halfSpeed = texts.GetString("notice", "message", "Offline Half Speed");
    if (awaySeconds >= paidSeconds + 1.0)
        return fillText(texts.GetString("notice", "message", "Offline Capped"),
                        {away, durationText(paidSeconds, units)}) +
               " " + halfSpeed;
    return fillText(texts.GetString("notice", "message", "Offline Away"), {away}) + " " + halfSpeed;
}

std::string GetOfflineEarningText(const BigInteger& amount) {
    const std::string format =
        TextManager::getInstance()->GetString("notice", "message", "Offline Earning");
    return fillText(format, {vuxutil::BigNum::getString(amount)});
}

int GetOfflineCoinCount(int draw, int seconds) {
    return draw + seconds / kSecondsPerHour;
}

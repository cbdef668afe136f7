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
    return perSecond * seconds / 2;
}

std::string GetOfflineEarningText(const BigInteger& amount) {
    const std::string format =
        TextManager::getInstance()->GetString("notice", "message", "Offline Earning");
    return fillText(format, {vuxutil::BigNum::getString(amount)});
}

int GetOfflineCoinCount(int draw, int seconds) {
    return draw + seconds / kSecondsPerHour;
}

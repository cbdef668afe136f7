// SPDX-License-Identifier: MIT
#include "state/OfflineEarning.h"

#include "battle/CoinManager.h"
#include "core/BigNum.h"
#include "core/FillText.h"
#include "core/Random.h"
#include "core/SplitAmount.h"
#include "core/TextManager.h"
#include "state/GameEvents.h"

namespace {
constexpr int kSecondsPerHour = 3600;
constexpr int kFewestCoins = 15;
constexpr int kMostCoins = 20;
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

void PayOfflineEarning(const BigInteger& amount, int seconds, eng::Vec2 position) {
    const int draw = vuxutil::Random::getInt(kFewestCoins, kMostCoins);
    CoinManager& coins = *CoinManager::getInstance();
    for (const BigInteger& value : splitAmount(amount, GetOfflineCoinCount(draw, seconds)))
        coins.Show(coin_source::coin_offline, position, value);
    gameevent::dispatch(gameevent::kOfflinePopupClose);
}

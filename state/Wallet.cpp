// SPDX-License-Identifier: MIT
// The wallet: the four balance operations, each saved at once, the one way a purchase pays, and
// the balance texts.
#include <string>

#include "core/BigNum.h"
#include "engine/store/SettingsStore.h"
#include "state/DataManager.h"
#include "state/GameEvents.h"
#include "state/SaveKeys.h"

namespace {
void saveAmount(const char* key, const BigInteger& amount) {
    // Kept between saves: the coin total is written on almost every frame.
    static std::string digits;
    amount.toString(digits);
    eng::SettingsStore& store = eng::SettingsStore::shared();
    store.setText(key, digits);
    store.flush();
}

void add(BigInteger& balance, const BigInteger& amount, const char* key) {
    balance += amount;
    saveAmount(key, balance);
}

// Never more than the balance holds.
bool use(BigInteger& balance, const BigInteger& amount, const char* key) {
    // Spending the exact balance is allowed and leaves 0. A refusal changes and saves nothing, so
    // callers must check the result before handing over what was bought.
    if (amount > balance) return false;
    balance -= amount;
    saveAmount(key, balance);
    return true;
}
}  // namespace

void DataManager::AddCoin(const BigInteger& amount) {
    add(coins_, amount, savekey::kCoin);
    // Counted here, saved by the once-a-second saver.
    stats_.coinsLife += amount;
    stats_.coinsAll += amount;
}

bool DataManager::UseCoin(const BigInteger& amount) {
    return use(coins_, amount, savekey::kCoin);
}

void DataManager::AddCube(const BigInteger& amount) {
    add(cubes_, amount, savekey::kCube);
    stats_.cubesLife += amount;
    stats_.cubesAll += amount;
}

bool DataManager::UseCube(const BigInteger& amount) {
    return use(cubes_, amount, savekey::kCube);
}

bool DataManager::Pay(paytype currency, const BigInteger& price) {
    BigInteger paid = price;
    switch (currency) {
        case paytype::pay_coin:
            if (!UseCoin(price)) return false;
            gameevent::dispatch(gameevent::kCoinUse, paid);
            return true;
        case paytype::pay_cube:
            if (!UseCube(price)) return false;
            gameevent::dispatch(gameevent::kCubeUse, paid);
            return true;
        case paytype::pay_video:
        case paytype::pay_day:
        case paytype::pay_none:
            return true;
    }
    return false;
}

std::string DataManager::GetCurrentCoinInFormatString() const {
    return vuxutil::BigNum::getString(coins_);
}

// Writes the balance as it stands, for callers that have not just changed it through AddCoin or
// UseCoin.
void DataManager::SaveCoinData() const {
    saveAmount(savekey::kCoin, coins_);
}

void DataManager::SaveCubeData() const {
    saveAmount(savekey::kCube, cubes_);
}

// The wallet: the four balance operations, each saved at once, and the balance texts.
#include "core/BigNum.h"
#include "engine/store/SettingsStore.h"
#include "state/DataManager.h"
#include "state/SaveKeys.h"

namespace {
void saveAmount(const char* key, const BigInteger& amount) {
    eng::SettingsStore& store = eng::SettingsStore::shared();
    store.setText(key, amount.toString());
    store.flush();
}
}  // namespace

void DataManager::AddCoin(const BigInteger& amount) {
    coins_ += amount;
    SaveCoinData();
}

bool DataManager::UseCoin(const BigInteger& amount) {
    if (amount > coins_) return false;
    coins_ -= amount;
    SaveCoinData();
    return true;
}

void DataManager::AddCube(const BigInteger& amount) {
    cubes_ += amount;
    SaveCubeData();
}

bool DataManager::UseCube(const BigInteger& amount) {
    if (amount > cubes_) return false;
    cubes_ -= amount;
    SaveCubeData();
    return true;
}

std::string DataManager::GetCurrentCoinInFormatString() const {
    return vuxutil::BigNum::getString(coins_);
}

void DataManager::SaveCoinData() const {
    saveAmount(savekey::kCoin, coins_);
}

void DataManager::SaveCubeData() const {
    saveAmount(savekey::kCube, cubes_);
}

// The wallet and the levels: loading, the four balance operations and their savers.
#include <algorithm>

#include "engine/base/Log.h"
#include "engine/store/SettingsStore.h"
#include "state/DataManager.h"
#include "state/SaveKeys.h"

namespace {
eng::SettingsStore& store() {
    return eng::SettingsStore::shared();
}
constexpr const char* kTag = "data";

// A key never written holds the empty text, which is 0; anything else that is not a decimal
// amount is damage, mended to 0 with a log line naming the key.
BigInteger savedAmount(const char* key) {
    const std::string text = store().getText(key);
    if (text.empty()) return 0;
    BigInteger amount = BigInteger::parseOr(text, 0, key);
    if (amount.isNegative()) {
        eng::logWarn(kTag, key, " holds a negative amount; using 0");
        return 0;
    }
    return amount;
}
}  // namespace

void DataManager::Init(GameScene* scene) {
    SceneManager::Init(scene);
    coins_ = 0;
    cubes_ = 0;
    daddyLevels_.fill(1);
    friendLevels_.fill(0);
    questUnlockCounts_.clear();
    LoadAllData();
    eng::logDebug(kTag, "load all data");
}

void DataManager::LoadAllData() {
    coins_ = savedAmount(savekey::kCoin);
    cubes_ = savedAmount(savekey::kCube);
    eng::logDebug(kTag, "coin & cube");
    for (int i = 0; i < kDaddyRowCount; ++i)
        daddyLevels_[i] = std::max(store().getInt(savekey::kDaddyLevels[i], 1), 1);
    eng::logDebug(kTag, "daddy!!!");
    for (int i = 0; i < kFriendCount; ++i) {
        friendLevels_[i] = std::max(store().getInt(savekey::kFriendLevels[i], 0), 0);
        eng::logDebug(kTag, i, " friend level = ", friendLevels_[i]);
    }
    if (scene_) LoadBuffData();
}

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

int DataManager::GetFriendLevel(int friendIndex) const {
    if (friendIndex < 0 || friendIndex >= kFriendCount) return 0;
    return friendLevels_[friendIndex];
}

void DataManager::SaveCoinData() const {
    store().setText(savekey::kCoin, coins_.toString());
    store().flush();
}

void DataManager::SaveCubeData() const {
    store().setText(savekey::kCube, cubes_.toString());
    store().flush();
}

void DataManager::SaveDaddyLevelsData() const {
    for (int i = 0; i < kDaddyRowCount; ++i)
        store().setInt(savekey::kDaddyLevels[i], daddyLevels_[i]);
    store().flush();
}

void DataManager::SaveFriendLevelsData() const {
    for (int i = 0; i < kFriendCount; ++i)
        store().setInt(savekey::kFriendLevels[i], friendLevels_[i]);
    store().flush();
}

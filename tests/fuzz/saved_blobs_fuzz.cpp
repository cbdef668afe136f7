// SPDX-License-Identifier: MIT
// The saved blobs: the gold boxes' levels and times and the hero's buff records as any bytes in
// the store, loaded by the running game with its mending, counted down a little, and saved back.
// What a load saves must load again unchanged: mending is done once, not at every start.
// Input: one byte N, N bytes of box levels, one byte M, M bytes of box times, the rest buffs.
#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/GameScene.h"
#include "battle/CoinManager.h"
#include "battle/Daddy.h"
#include "engine/store/SettingsStore.h"
#include "rewards/GoldBoxManager.h"
#include "state/DataManager.h"
#include "state/SaveKeys.h"
#include "tests/fuzz/FuzzPlayer.h"

namespace {

// The next piece of the input: its length from one byte, cut short where the input ends.
std::string_view takePiece(std::string_view& rest) {
    if (rest.empty()) return {};
    const std::size_t length =
        std::min<std::size_t>(static_cast<unsigned char>(rest[0]), rest.size() - 1);
    const std::string_view piece = rest.substr(1, length);
    rest.remove_prefix(1 + length);
    return piece;
}

std::span<const std::uint8_t> bytesOf(std::string_view piece) {
    return {reinterpret_cast<const std::uint8_t*>(piece.data()), piece.size()};
}

struct Saved {
    eng::SettingBytes levels, remaining, buffs;
    bool operator==(const Saved&) const = default;
};

Saved loadThenSave() {
    DataManager& manager = *DataManager::getInstance();
    manager.LoadAllData();
    manager.SaveGoldBoxData();
    manager.SaveBuffData(fuzz::gameScene().getDaddy()->GetBuffs());
    const eng::SettingsStore& store = eng::SettingsStore::shared();
    return {store.getBytes(savekey::kGoldBoxLevel), store.getBytes(savekey::kGoldBoxRemain),
            store.getBytes(savekey::kBuffInfo)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::preparePlayer();
    Daddy& hero = *fuzz::gameScene().getDaddy();
    fuzz::forgetSavedGame();
    std::string_view rest = fuzz::textOf(data, size);
    const std::string_view levels = takePiece(rest);
    const std::string_view remaining = takePiece(rest);
    eng::SettingsStore& store = eng::SettingsStore::shared();
    store.setBytes(savekey::kGoldBoxLevel, bytesOf(levels));
    store.setBytes(savekey::kGoldBoxRemain, bytesOf(remaining));
    store.setBytes(savekey::kBuffInfo, bytesOf(rest));
    const Saved first = loadThenSave();
    if (loadThenSave() != first) std::abort();
    GoldBoxManager& boxes = *GoldBoxManager::getInstance();
    for (float dt : {1.f / 60.f, 1.f, 3600.f}) {
        boxes.Update(dt);
        hero.updateBuff(dt);
    }
    hero.InitBuff();
    // The boxes' payouts fly as coins that only frames would land; they go back to the pool here,
    // so that no input is slowed by the coins of the ones before it.
    CoinManager& coins = *CoinManager::getInstance();
    coins.OnDataReload();
    for (std::size_t n = coins.GetPoolSize(); n > CoinManager::kPoolSize; --n)
        coins.CheckCoinList(1.f);
    fuzz::endInput();
    return 0;
}

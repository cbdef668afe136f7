// SPDX-License-Identifier: MIT
// The settings store's cost per saver call: ten keys written and flushed in one transaction, as
// DataManager does after each group of writes (WAL journal, in a fresh temporary folder).
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/SettingsStore.h"
#include "engine/store/StoreCheck.h"
#include "tests/engine/TempFolder.h"

namespace {

void BM_SettingsFlush10Keys(benchmark::State& state) {
    TempFolder folder;
    eng::SettingsStore store(folder / "settings.db");
    const std::string keys[10] = {"vux_CoinData",        "vux_CubeData",
                                  "vux_DaddyDmgData",    "vux_DaddyCriChanceData",
                                  "vux_DaddyCriDmgData", "vux_DaddyDashDmgData",
                                  "vux_DaddyAirDmgData", "vux_LastPlayTimeData",
                                  "vux_SnowTimeData",    "vux_GoldBoxRemainData"};
    std::int32_t n = 0;
    for (auto _ : state) {
        ++n;
        store.setText(keys[0], std::to_string(1000000007LL * n));
        store.setText(keys[1], std::to_string(n));
        for (int i = 2; i < 7; ++i) store.setInt(keys[i], n + i);
        store.setDouble(keys[7], 1766448000.0 + n);
        store.setFloat(keys[8], 300.f - static_cast<float>(n % 300));
        const std::uint8_t remain[124] = {static_cast<std::uint8_t>(n)};
        store.setBytes(keys[9], remain);
        if (!store.flush()) state.SkipWithError("flush failed");
    }
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_SettingsFlush10Keys)->Unit(benchmark::kMicrosecond);

/// A store like a player's (every key of a long game, about 100 of them, the blobs included)
/// grown with filler keys to `bytes` or more.
std::string storeOfSize(const TempFolder& folder, std::size_t bytes) {
    const std::string path = folder / "settings.db";
    {
        eng::SettingsStore store(path);
        for (int i = 0; i < 100; ++i) store.setText("vux_Key" + std::to_string(i), "123456789012");
        store.setBytes("vux_GoldBoxRemainData", std::vector<std::uint8_t>(124, 7));
        for (std::size_t i = 0, filled = 0; filled < bytes; ++i, filled += 1100)
            store.setText("filler" + std::to_string(i), std::string(1000, 'x'));
        store.flush();
    }
    return path;
}

/// The start's check of the store file: SQLite's integrity check and the schema check, as the
/// game runs them before it trusts a store; the quick check it used to run beside them.
void BM_StoreFullCheck(benchmark::State& state) {
    TempFolder folder;
    const std::string path = storeOfSize(folder, static_cast<std::size_t>(state.range(0)));
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (auto _ : state)
        if (!eng::checkStore(db).ok()) state.SkipWithError("the store fails its check");
    sqlite3_close(db);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_StoreFullCheck)->Arg(0)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

void BM_StoreQuickCheck(benchmark::State& state) {
    TempFolder folder;
    const std::string path = storeOfSize(folder, static_cast<std::size_t>(state.range(0)));
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (auto _ : state) sqlite3_exec(db, "PRAGMA quick_check", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}
BENCHMARK(BM_StoreQuickCheck)->Arg(0)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

/// A whole open at start: the checks, the settings table read into memory.
void BM_StoreOpen(benchmark::State& state) {
    TempFolder folder;
    const std::string path = storeOfSize(folder, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        eng::SettingsStore store(path);
        if (!store.isPersistent()) state.SkipWithError("the store did not open");
    }
}
BENCHMARK(BM_StoreOpen)->Arg(0)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

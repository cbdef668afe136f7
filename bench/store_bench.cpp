// SPDX-License-Identifier: MIT
// The settings store's cost per saver call: ten keys written and flushed in one transaction, as
// DataManager does after each group of writes (WAL journal, in a fresh temporary folder).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/store/SettingsStore.h"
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

}  // namespace

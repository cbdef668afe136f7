// SPDX-License-Identifier: MIT
// The Food table's row reader: a plain table text as the packed Food table, read by the data
// manager, then each row's day asked for its food's hit points and reward at every stage.
#include "state/DataManager.h"
#include "tests/fuzz/FuzzPlayer.h"
#include "tests/fuzz/TableInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::preparePlayer();
    const ParsedTable table = fuzz::putTable("Yarvel Data - Food.vux", fuzz::textOf(data, size));
    const eng::Ref<DataManager> own = eng::make<DataManager>();
    DataManager& manager = *own;
    manager.readFoodCSV();
    std::size_t asked = 0;
    for (const TableRow& row : table.rows) {
        if (++asked > fuzz::kRowsLookedUp) break;
        const int day = number(row, "Day");
        for (int level = 0; level <= 10; ++level) {
            manager.GetFoodHP(day, level);
            manager.GetFoodReward(day, level);
        }
    }
    return 0;
}

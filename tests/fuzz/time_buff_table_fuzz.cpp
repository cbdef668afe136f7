// SPDX-License-Identifier: MIT
// The Time Buff table's row reader: a plain table text as the packed table, read by the hero, then
// the hourly reward of every hour held by him and its effect asked for and summed.
#include "app/GameScene.h"
#include "battle/Daddy.h"
#include "state/BuffTypes.h"
#include "state/DataManager.h"
#include "tests/fuzz/FuzzPlayer.h"
#include "tests/fuzz/TableInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::preparePlayer();
    Daddy& hero = *fuzz::gameScene().getDaddy();
    const ParsedTable table =
        fuzz::putTable("Yarvel Data - Time Buff.vux", fuzz::textOf(data, size));
    hero.readTimeBuffCSV();
    const DataManager& manager = *DataManager::getInstance();
    std::size_t asked = 0;
    for (const TableRow& row : table.rows) {
        if (++asked > fuzz::kRowsLookedUp) break;
        hero.InitBuff();
        hero.AddBuff({static_cast<std::int32_t>(bufftype::time_buff), number(row, "time"), 1200.f});
        hero.GetCurrentTimeBuffEffect();
        const int value = hero.GetCurrentTimeBuffValue();
        // Every effect the game knows, and one past them.
        for (int effect = 0; effect <= static_cast<int>(buffeffect::tap_coins) + 1; ++effect) {
            manager.GetTotalBuffEffectValue(static_cast<buffeffect>(effect));
            manager.GetBuffDescription(effect, value, true);
        }
    }
    hero.InitBuff();
    fuzz::endInput();
    return 0;
}

// SPDX-License-Identifier: MIT
// The Rental Items table's row reader: a plain table text as the packed table, read by the rental
// shop on a running game, then an offer made from it and every item on offer rented by the hero
// and its effects summed.
#include "app/GameScene.h"
#include "battle/Daddy.h"
#include "rewards/RentalManager.h"
#include "state/BuffTypes.h"
#include "state/DataManager.h"
#include "tests/fuzz/FuzzPlayer.h"
#include "tests/fuzz/TableInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::preparePlayer();
    Daddy& hero = *fuzz::gameScene().getDaddy();
    fuzz::putTable("Yarvel Data - Rental Items.vux", fuzz::textOf(data, size));
    RentalManager& shop = *RentalManager::getInstance();
    shop.readCSV();
    shop.shuffleCategoryList();
    shop.isCategoryListValid();
    const DataManager& manager = *DataManager::getInstance();
    const int offered = static_cast<int>(shop.GetOffer().size());
    for (int position = 1; position <= offered && position <= 16; ++position) {
        const int item = shop.GetRentalItemIndexFromPosition(position);
        shop.GetItemName(item);
        const float seconds = static_cast<float>(shop.GetItemDurationTimeInMinute(item) * 60);
        hero.InitBuff();
        hero.AddBuff({static_cast<std::int32_t>(bufftype::rental_item), item, seconds});
        shop.SetCurrentItemIndex(item);
        for (int effect = 0; effect <= static_cast<int>(buffeffect::tap_coins) + 1; ++effect)
            manager.GetTotalBuffEffectValue(static_cast<buffeffect>(effect));
        manager.GetBuffDescription(shop.GetBuffEffect1(item), shop.GetBuffEffectValue1(item), true);
        manager.GetBuffDescription(shop.GetBuffEffect2(item), shop.GetBuffEffectValue2(item),
                                   false);
    }
    hero.InitBuff();
    shop.SetCurrentItemIndex(-1);
    fuzz::endInput();
    return 0;
}

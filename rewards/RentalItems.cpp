// SPDX-License-Identifier: MIT
// The rental items as the table gives them.
#include <algorithm>
#include <string_view>

#include "core/ScrambledTable.h"
#include "core/TextManager.h"
#include "engine/base/Log.h"
#include "rewards/RentalManager.h"

namespace {

// Loads the rental table and answers questions about single items by their index. Init reads the
// rows before it makes the first offer, because the offer is made from them. The getters look
// items up through find, so an unknown index yields a fallback such as 0 or an empty name.
constexpr std::string_view kRentalFile = "Yarvel Data - Rental Items.vux";
// readCSV asks for the columns by these same spellings, so a renamed column must change in both
// places.
constexpr std::string_view kColumns[] = {"index",          "name",           "effect index 1",
                                         "effect value 1", "effect index 2", "effect value 2",
                                         "category",       "day limit low",  "day limit high"};

}  // namespace

void RentalManager::Init(SceneStage* scene) {
    SceneManager::Init(scene);
    refreshTimer_ = 0.f;
    readCSV();
    initCategoryList();
}

void RentalManager::readCSV() {
    // Emptied first, so reading again replaces the rows instead of doubling them.
    items_.clear();
    for (const TableRow& row : readScrambledCSV(kRentalFile, kColumns)) {
        itemdata item;
        item.index = number(row, "index");
        item.name = field(row, "name");
        item.effectIndex1 = number(row, "effect index 1");
        item.effectValue1 = number(row, "effect value 1");
        item.effectIndex2 = number(row, "effect index 2");
        item.effectValue2 = number(row, "effect value 2");
        item.category = number(row, "category");
        item.dayLimitLow = number(row, "day limit low");
        item.dayLimitHigh = number(row, "day limit high");
        items_.push_back(std::move(item));
    }
    eng::logDebug("rental", "rental items: ", items_.size());
}

const itemdata* RentalManager::find(int item) const {
    if (item < 0 || item >= static_cast<int>(items_.size())) return nullptr;
    // The table lists its items in order, so an item is mostly at its own index: every hit asks
    // for the rental buffs' effects.
    if (const itemdata& at = items_[static_cast<std::size_t>(item)]; at.index == item) return &at;
    const auto it = std::find_if(items_.begin(), items_.end(),
                                 [item](const itemdata& d) { return d.index == item; });
    return it == items_.end() ? nullptr : &*it;
}

bool RentalManager::isValidIndex(int item) const {
    return find(item) != nullptr;
}

int RentalManager::fieldOf(int item, int itemdata::*field) const {
    const itemdata* d = find(item);
    return d ? d->*field : 0;
}

int RentalManager::GetItemDurationTimeInMinute(int item) const {
    // An item that is not found has category 0 and so gets 40 minutes too.
    switch (GetItemCategory(item)) {
        case 1:
            return 30;
        case 2:
            return 20;
        case 3:
            return 10;
        default:
            return 40;
    }
}

std::string RentalManager::GetItemName(int item) const {
    if (!isValidIndex(item)) return {};
    // The key is built from the index, such as "item 7"; the row's own name is not used.
    return TextManager::getInstance()->GetString("item", "name", "item " + std::to_string(item));
}

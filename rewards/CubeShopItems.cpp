// SPDX-License-Identifier: MIT
// The cube shop's items: prices, titles, descriptions and the size of the coin bag.
#include "core/BigNum.h"
#include "core/FillText.h"
#include "core/SceneStage.h"
#include "core/TextManager.h"
#include "rewards/CubeShopManager.h"
#include "rewards/GoldBoxManager.h"
#include "state/BuffTypes.h"
#include "state/DataManager.h"

namespace {

// Cube prices indexed by the enum's value: 15 for the coin bag, 10 for either boost, 13 for the
// blow. Renumbering the items means reordering this row too.
constexpr int kPrices[CubeShopManager::kItemCount] = {15, 10, 10, 13};
// The blow takes half of the food's hit points.
constexpr int kDoodoongPercent = 50;

// An enum with a fixed int base can hold values outside its named ones, such as -1 or 7, so this
// test has to come before the value indexes kPrices.
bool isItem(cubeshopitem item) {
    const int i = static_cast<int>(item);
    return i >= 0 && i < CubeShopManager::kItemCount;
}

std::string itemKey(cubeshopitem item) {
    return "cube " + std::to_string(static_cast<int>(item));
}

/// What a buff of that type grants of one effect, as the buff list counts it.
int boostValue(bufftype type, buffeffect effect) {
    return DataManager::getInstance()->GetBuffEffectValue({static_cast<std::int32_t>(type)},
                                                          effect);
}

}  // namespace

void CubeShopManager::Init(SceneStage* scene) {
    SceneManager::Init(scene);
    visibleWidth_ = scene ? scene->getVisibleWidth() : 0.f;
    visibleHeight_ = scene ? scene->getVisibleHeight() : 0.f;
}

int CubeShopManager::GetCubeItemPrice(cubeshopitem item) const {
    return isItem(item) ? kPrices[static_cast<int>(item)] : 0;
}

std::string CubeShopManager::GetCubeItemName(cubeshopitem item) const {
    return TextManager::getInstance()->GetString("cubeshop", "item title", itemKey(item));
}

std::string CubeShopManager::GetCubeItemDescription(cubeshopitem item) const {
    if (!isItem(item)) return {};
    std::string amount;
    switch (item) {
        case cubeshopitem::cubeitem_coin:
            // Worked out anew on each call by the function the purchase also pays from, so the
            // text follows the current box levels.
            amount = vuxutil::BigNum::getString(GetCoinAmountByCubeNow());
            break;
        case cubeshopitem::cubeitem_autoattack:
            amount = std::to_string(boostValue(bufftype::cube_autoattack, buffeffect::auto_attack));
            break;
        case cubeshopitem::cubeitem_goldboost:
            amount = std::to_string(boostValue(bufftype::cube_goldbox, buffeffect::goldbox_speed));
            break;
        case cubeshopitem::cubeitem_doodoong:
            // Only the text uses this figure. The blow itself divides the hit points by 2 in
            // rewardDoodoong, so the two must be changed together.
            amount = std::to_string(kDoodoongPercent);
            break;
    }
    return fillText(TextManager::getInstance()->GetString("cubeshop", "item desc", itemKey(item)),
                    {amount});
}

BigInteger CubeShopManager::GetCoinAmountByCubeNow() const {
    const BigInteger amount =
        GoldBoxManager::getInstance()->GetCoinGainPerSecond() * kCoinBagSeconds;
    // With box 0 alone at level 1 the income is 5, giving 45000 coins. With no box owned it is 0,
    // and the bag falls back to 9000, or 150 for each of its 60 coins.
    return amount > 0 ? amount : BigInteger(kCoinBagSeconds);
}

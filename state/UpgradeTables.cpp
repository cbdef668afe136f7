// SPDX-License-Identifier: MIT
// The hero's six upgrade rows and the five friends: values, prices and maxima by level.
#include <algorithm>

#include "engine/base/Log.h"
#include "state/DataManager.h"
#include "state/UpgradeLimits.h"

namespace {

// Levels 1 to 5 are given outright and start the growth of all later levels. Both seed arrays need
// kCycle entries, since the level indexes them.
constexpr int kSeedDamage[] = {1, 2, 3, 4, 5};
constexpr int kSeedPrice[] = {5, 8, 10, 14, 20};
constexpr int kCycle = 5;
constexpr int kFriendPrices[] = {20, 50, 100, 300, 999};

int row(daddy_button_type r) {
    return static_cast<int>(r);
}

}  // namespace

// Fills both tables for levels 1 to 500, each level built on the one before. Clearing first lets
// it run again without doubling the entries.
void DataManager::initDaddyData() {
    damageTable_.clear();
    damagePriceTable_.clear();
    damageTable_.reserve(kMaxBasicDamageLevel);
    damagePriceTable_.reserve(kMaxBasicDamageLevel);
    BigInteger damageAnchor;
    BigInteger priceAnchor;
    for (int level = 1; level <= kMaxBasicDamageLevel; ++level) {
        // The anchors are overwritten at each seed level, so they leave level 5 holding damage 5
        // and price 20.
        if (level <= kCycle) {
            damageTable_.emplace_back(kSeedDamage[level - 1]);
            damagePriceTable_.emplace_back(kSeedPrice[level - 1]);
            damageAnchor = damageTable_.back();
            priceAnchor = damagePriceTable_.back();
        } else if (level % kCycle == 0) {
            // The fifth level of a cycle jumps, and the jump becomes the next cycle's step base.
            damageAnchor *= 3;
            priceAnchor *= 6;
            damageTable_.push_back(damageAnchor);
            damagePriceTable_.push_back(priceAnchor);
        } else {
            // Steps use the anchor of the last full cycle. Levels 6 to 9 give damage 6, 7, 8, 9
            // and prices 30, 40, 50, 60; level 10 jumps to 15 and 120, and level 11 goes on with
            // 18 and 180. Both divisions stay exact, as the damage anchor is 5 times a power of 3
            // and the price anchor is even.
            damageTable_.push_back(damageTable_.back() + damageAnchor / 5);
            damagePriceTable_.push_back(damagePriceTable_.back() + priceAnchor / 2);
        }
    }
    // Puts every row back to level 1, so saved levels have to be loaded after this call.
    daddyLevels_.fill(1);
}

int DataManager::GetDaddyLevel(daddy_button_type r) const {
    const int i = row(r);
    return i >= 0 && i < kDaddyRowCount ? daddyLevels_[i] : 0;
}

int DataManager::GetFriendLevel(int friendIndex) const {
    if (friendIndex < 0 || friendIndex >= kFriendCount) return 0;
    return friendLevels_[friendIndex];
}

BigInteger DataManager::getDaddyDmgByLevel(int level) const {
    // Entry L is level L: the table is kept from level 1, so level 500 is its last entry.
    if (level < 1 || level > static_cast<int>(damageTable_.size())) return 0;
    return damageTable_[level - 1];
}

// The rebirth row takes no notice of `level` and answers with its current level, so its current
// and next values are the same.
BigInteger DataManager::getDaddyValueByLevel(daddy_button_type r, int level) const {
    switch (r) {
        case daddy_button_type::basic_damage:
            return getDaddyDmgByLevel(level);
        case daddy_button_type::cri_chance:
            return level;
        case daddy_button_type::cri_damage:
            return BigInteger(50) * level + 350;
        case daddy_button_type::dash_damage:
        case daddy_button_type::air_damage:
            return BigInteger(50) * level + 50;
        case daddy_button_type::rebirth:
            return GetDaddyLevel(daddy_button_type::rebirth);
    }
    return 0;
}

BigInteger DataManager::GetCurrentDaddyValue(daddy_button_type r) const {
    return getDaddyValueByLevel(r, GetDaddyLevel(r));
}

// At level 500 basic_damage asks for level 501, which is past the table, and gets 0. Ask
// IsDaddyLevelMax before showing a next value.
BigInteger DataManager::GetNextDaddyValue(daddy_button_type r) const {
    return getDaddyValueByLevel(r, GetDaddyLevel(r) + 1);
}

// `level` is the level being left: basic_damage at level 1 costs 5. A level outside the row's
// range gives 0, which means no price rather than free.
BigInteger DataManager::GetDaddyLevelUpPrice(daddy_button_type r, int level) const {
    switch (r) {
        case daddy_button_type::basic_damage:
            if (level < 1 || level > static_cast<int>(damagePriceTable_.size())) return 0;
            return damagePriceTable_[level - 1];
        case daddy_button_type::cri_chance:
            if (level < 1 || level > kMaxCriChanceLevel) return 0;
            // The price grows a thousandfold per level: 7777 at level 1, 7777000 at level 2. The
            // check above keeps the exponent from going below zero before the unsigned cast.
            return BigInteger(7777) * BigInteger::pow(1000, static_cast<unsigned long>(level - 1));
        case daddy_button_type::cri_damage:
        case daddy_button_type::dash_damage:
        case daddy_button_type::air_damage:
            return 5;
        case daddy_button_type::rebirth:
            return 0;
    }
    return 0;
}

paytype DataManager::GetDaddyPayType(daddy_button_type r) const {
    switch (r) {
        case daddy_button_type::basic_damage:
        case daddy_button_type::cri_chance:
            return paytype::pay_coin;
        case daddy_button_type::cri_damage:
        case daddy_button_type::dash_damage:
        case daddy_button_type::air_damage:
            return paytype::pay_cube;
        case daddy_button_type::rebirth:
            return paytype::pay_none;
    }
    return paytype::pay_none;
}

bool DataManager::IsDaddyLevelMax(daddy_button_type r) const {
    const int level = GetDaddyLevel(r);
    switch (r) {
        case daddy_button_type::basic_damage:
            return level >= kMaxBasicDamageLevel;
        case daddy_button_type::cri_chance:
            return level >= kMaxCriChanceLevel;
        case daddy_button_type::cri_damage:
            // These rows stop by value, not level: level 92 gives 4950 and may go on, level 93
            // gives 5000 and is the maximum. maxSavedDaddyLevel turns the same formula round, so
            // the two must change together.
            return GetCurrentDaddyValue(r) >= kMaxCriDamageValue;
        case daddy_button_type::dash_damage:
        case daddy_button_type::air_damage:
            return GetCurrentDaddyValue(r) >= kMaxDashAirValue;
        case daddy_button_type::rebirth:
            return false;
    }
    return false;
}

// Friend levels start at 0, unlike the hero's: level 0 costs 20, level 4 costs 999, and level 5 is
// the maximum and gives 0. All friends share the one price list.
BigInteger DataManager::GetFriendLevelupPrice(friendtype, int level) const {
    if (level < 0 || level >= kMaxFriendLevel) return 0;
    return kFriendPrices[level];
}

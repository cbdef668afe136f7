// SPDX-License-Identifier: MIT
// The Food table: one row per day, read once at start, and the two stage formulas over it.
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/ScrambledTable.h"
#include "engine/base/Log.h"
#include "state/DataManager.h"

namespace {

constexpr const char* kTag = "data";
constexpr std::string_view kFoodFile = "Yarvel Data - Food.vux";
constexpr std::string_view kColumns[] = {"Day", "HP-1", "Coin", "Hp Factor"};

// A day that does not read as a whole number cannot key a row.
bool readDay(const std::string& text, int& day) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), day);
    return error == std::errc() && end == text.data() + text.size();
}

// A missing day counts as a row of zeros.
const fooddata& rowOrZeros(const std::unordered_map<int, fooddata>& table, int day) {
    static const fooddata zeros;
    const auto it = table.find(day);
    return it == table.end() ? zeros : it->second;
}

}  // namespace

void DataManager::readFoodCSV() {
    foodTable_.clear();
    for (const TableRow& row : readScrambledCSV(kFoodFile, kColumns)) {
        int day = 0;
        if (!readDay(field(row, "Day"), day)) {
            eng::logWarn(kTag, "food table: day \"", field(row, "Day"), "\" skipped");
            continue;
        }
        fooddata food;
        food.baseCoin = BigInteger::parseOr(field(row, "Coin"), 0, "food table Coin");
        food.hpFactor = std::strtof(field(row, "Hp Factor").c_str(), nullptr);
        food.baseHP = BigInteger::parseOr(field(row, "HP-1"), 0, "food table HP-1");
        foodTable_[day] = std::move(food);
    }
    eng::logDebug(kTag, "food table: ", foodTable_.size(), " days");
}

BigInteger DataManager::GetFoodHP(int day, int dayLevel) const {
    return foodHitPoints(rowOrZeros(foodTable_, day), day, dayLevel);
}

BigInteger DataManager::GetFoodReward(int day, int dayLevel) const {
    return foodReward(rowOrZeros(foodTable_, day), day, dayLevel);
}

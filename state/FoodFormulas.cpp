// SPDX-License-Identifier: MIT
#include <cmath>
#include <cstdint>
#include <limits>

#include "state/FoodData.h"

namespace {

constexpr int kBossLevel = 10;
constexpr int kLastEasyDay = 100;

// g × 10000 truncated toward zero into 32 bits. Values past the range (a huge factor, a damaged
// table) saturate instead of wrapping, which the conversion alone would leave undefined.
std::int32_t scaledFactor(double g) {
    const double k = std::trunc(g * 10000.0);
    if (std::isnan(k)) return 0;
    if (k >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (k <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(k);
}

int bossMultiplier(int day, int dayLevel) {
    const bool late = day > kLastEasyDay;
    if (dayLevel == kBossLevel) return late ? 6 : 5;
    if (dayLevel == kBossLevel - 1) return late ? 3 : 2;
    return 1;
}

}  // namespace

BigInteger foodHitPoints(const fooddata& row, int day, int dayLevel) {
    const double g = std::pow(static_cast<double>(row.hpFactor), dayLevel);
    const std::int32_t k = scaledFactor(g);
    return row.baseHP * k * bossMultiplier(day, dayLevel) / 10000;
}

BigInteger foodReward(const fooddata& row, int day, int dayLevel) {
    const std::int32_t k = day == 1 ? 10000 : scaledFactor(std::pow(1.15, dayLevel));
    const int boss = dayLevel == kBossLevel ? 4 : 1;
    return row.baseCoin * k * boss / 10000;
}

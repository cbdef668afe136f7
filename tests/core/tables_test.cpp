// SPDX-License-Identifier: MIT
// The shipped design tables hold what the game needs from them: a food for every stage of every
// day that neither overflows nor vanishes in the stage formulas, a buff for every hour, lines for
// every flavour occasion, and a full rental shop on every day.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "state/FoodData.h"
#include "tests/core/TableSources.h"

namespace {

// Both limits are inclusive: the loops below run to kLastDay itself, so the food table must hold
// 299 - 1 + 1 = 299 rows.
constexpr int kFirstDay = 1;
constexpr int kLastDay = 299;

// The effect numbers a buff may carry; 0, 9 and 10 do nothing.
bool isKnownEffect(int effect) {
    // Nine numbers pass: 1 to 8 and 11. An unused second rental effect is written as 0, which
    // fails here, so the rental test handles 0 before it calls this.
    return (effect >= 1 && effect <= 8) || effect == 11;
}

// ---- Food ---------------------------------------------------------------------------------

std::map<int, fooddata> readFoodRows() {
    std::map<int, fooddata> rows;
    for (const TableRow& row : readTableSource(tableSourcePath("food.csv")).rows) {
        const std::optional<int> day = wholeField(row, "Day");
        const std::string hp = field(row, "HP-1");
        const std::string coin = field(row, "Coin");
        if (!day || !BigInteger::isDecimal(hp) || !BigInteger::isDecimal(coin)) {
            ADD_FAILURE() << "food row with day '" << field(row, "Day") << "' does not read";
            continue;
        }
        EXPECT_FALSE(rows.contains(*day)) << "day " << *day << " twice";
        rows[*day] = {BigInteger(hp), BigInteger(coin), std::stof(field(row, "Hp Factor"))};
    }
    return rows;
}

// The stage formula's own scale factor k (the hit-point factor raised to the stage, times 10000,
// in 32 bits), read off the game's formula: with a base of 10000 it gives k times the boss
// multiplier, and with a factor of 1 it gives 10000 times the multiplier alone.
long long stageScale(float factor, int day, int dayLevel) {
    const BigInteger withFactor = foodHitPoints({BigInteger(10000), 0, factor}, day, dayLevel);
    const BigInteger flat = foodHitPoints({BigInteger(10000), 0, 1.f}, day, dayLevel);
    return std::stoll((withFactor * 10000 / flat).toString());
}

TEST(FoodTable, HasOneRowForEveryDay) {
    const std::map<int, fooddata> rows = readFoodRows();
    for (int day = kFirstDay; day <= kLastDay; ++day) {
        EXPECT_TRUE(rows.contains(day)) << "no food for day " << day;
    }
    EXPECT_EQ(rows.size(), static_cast<std::size_t>(kLastDay - kFirstDay + 1));
}

TEST(FoodTable, StageScalingNeitherOverflowsNorDropsBelowTheBase) {
    for (const auto& [day, row] : readFoodRows()) {
        for (int dayLevel = 1; dayLevel <= 10; ++dayLevel) {
            const long long scale = stageScale(row.hpFactor, day, dayLevel);
            EXPECT_LT(scale, std::numeric_limits<std::int32_t>::max())
                << "day " << day << " stage " << dayLevel;
            EXPECT_GE(scale, 10000) << "day " << day << " stage " << dayLevel
                                    << ": a factor below 1 shrinks the later stages";
        }
    }
}

TEST(FoodTable, HitPointsArePositiveAndRiseWithStageAndDay) {
    const std::map<int, fooddata> rows = readFoodRows();
    ASSERT_FALSE(rows.empty());
    for (const auto& [day, row] : rows) {
        for (int dayLevel = 1; dayLevel <= 10; ++dayLevel) {
            const BigInteger hp = foodHitPoints(row, day, dayLevel);
            EXPECT_GT(hp, 0) << "day " << day << " stage " << dayLevel;
            // Small early amounts may truncate to the same value for two stages, never less.
            if (dayLevel > 1) {
                EXPECT_GE(hp, foodHitPoints(row, day, dayLevel - 1))
                    << "day " << day << " stage " << dayLevel << " is easier than the last";
            }
            if (rows.contains(day - 1)) {
                EXPECT_GT(hp, foodHitPoints(rows.at(day - 1), day - 1, dayLevel))
                    << "stage " << dayLevel << " of day " << day
                    << " is no harder than the day before";
            }
        }
    }
}

// The stage factor is never below 10000, so a base of 1 coin still pays at least 1 after the
// division. A failure here therefore points to a base that is zero or negative.
TEST(FoodTable, EveryFoodPaysCoins) {
    for (const auto& [day, row] : readFoodRows()) {
        for (int dayLevel = 1; dayLevel <= 10; ++dayLevel) {
            EXPECT_GT(foodReward(row, day, dayLevel), 0) << "day " << day << " stage " << dayLevel;
        }
    }
}

TEST(FoodTable, TheFirstFoodFallsToAHandfulOfTaps) {
    const std::map<int, fooddata> rows = readFoodRows();
    ASSERT_TRUE(rows.contains(1));
    const BigInteger hp = foodHitPoints(rows.at(1), 1, 1);
    EXPECT_GE(hp, 3);
    EXPECT_LE(hp, 10);
    // The first boss is a fight, not a tap.
    EXPECT_GE(foodHitPoints(rows.at(1), 1, 10), 20);
}

// ---- Time buffs ---------------------------------------------------------------------------

TEST(TimeBuffTable, EveryHourGivesAKnownEffect) {
    std::set<int> hours;
    std::set<int> effects;
    for (const TableRow& row : readTableSource(tableSourcePath("timebuff.csv")).rows) {
        const std::optional<int> hour = wholeField(row, "time");
        const std::optional<int> effect = wholeField(row, "effect index");
        const std::optional<int> value = wholeField(row, "effect value");
        ASSERT_TRUE(hour && effect && value) << "a time buff row does not read";
        // insert reports false in second when the hour is already in the set, which is how a
        // duplicate shows.
        EXPECT_TRUE(hours.insert(*hour).second) << "hour " << *hour << " twice";
        EXPECT_TRUE(isKnownEffect(*effect)) << "hour " << *hour << " effect " << *effect;
        EXPECT_GT(*value, 0) << "hour " << *hour << " gives nothing";
        effects.insert(*effect);
    }
    // These three checks together prove full coverage: 24 different whole numbers with 0 as the
    // smallest and 23 as the largest can only be every hour once.
    EXPECT_EQ(hours.size(), 24u);
    EXPECT_EQ(*hours.begin(), 0);
    EXPECT_EQ(*hours.rbegin(), 23);
    EXPECT_GE(effects.size(), 6u) << "the hours should vary their effect";
}

// ---- Flavour texts ------------------------------------------------------------------------

struct DripRow {
    int occasion = 0;
    int dayMin = 0;
    int dayMax = 0;
    std::string text;

    // Limits below 1 mean none.
    bool showsOn(int day) const {
        // Each limit is inclusive and is ignored on its own when below 1. Limits 3 and 5 show on
        // days 3, 4 and 5; limits 5 and 0 show from day 5 on.
        return !(dayMin >= 1 && day < dayMin) && !(dayMax >= 1 && day > dayMax);
    }
};

// Rows whose numbers do not read are reported and dropped. An empty text is kept, and
// RowsAreWellFormed rejects it.
std::vector<DripRow> readDripRows() {
    std::vector<DripRow> rows;
    for (const TableRow& row : readTableSource(tableSourcePath("drip.csv")).rows) {
        const std::optional<int> occasion = wholeField(row, "type");
        const std::optional<int> dayMin = wholeField(row, "day_min");
        const std::optional<int> dayMax = wholeField(row, "day_max");
        if (!occasion || !dayMin || !dayMax) {
            ADD_FAILURE() << "drip row '" << field(row, "text") << "' does not read";
            continue;
        }
        rows.push_back({*occasion, *dayMin, *dayMax, field(row, "text")});
    }
    return rows;
}

// Counts the lines that could be shown for one occasion on one day. The coverage test needs at
// least one, the overlap test at most one.
int linesShown(const std::vector<DripRow>& rows, int occasion, int day) {
    int count = 0;
    for (const DripRow& row : rows) {
        if (row.occasion == occasion && row.showsOn(day)) ++count;
    }
    return count;
}

TEST(DripTable, RowsAreWellFormed) {
    for (const DripRow& row : readDripRows()) {
        EXPECT_GE(row.occasion, 0);
        EXPECT_LE(row.occasion, 12);
        EXPECT_FALSE(row.text.empty()) << "occasion " << row.occasion;
        // The order of the limits matters only when both are set: 10 and 0 is an open range, but
        // 10 and 5 would never show.
        if (row.dayMin >= 1 && row.dayMax >= 1) {
            EXPECT_LE(row.dayMin, row.dayMax) << row.text;
        }
    }
}

TEST(DripTable, EveryOccasionHasALineOnEveryDayItCanHappen) {
    struct Window {
        // Both days are inclusive, so an occasion that fires once has the same day twice, as
        // occasion 8 does with day 26.
        int occasion, firstDay, lastDay;
    };
    // When each occasion fires; 6 and 12 have no trigger yet and only need some lines.
    const Window windows[] = {
        {0, 4, kLastDay},  {1, 4, kLastDay},  {2, 2, 2},        {3, 5, 5},   {4, 3, 3},
        {5, 1, kLastDay},  {6, 1, 1},         {7, 2, kLastDay}, {8, 26, 26}, {9, 51, 51},
        {10, 1, kLastDay}, {11, 1, kLastDay}, {12, 1, 1},
    };
    const std::vector<DripRow> rows = readDripRows();
    for (const Window& window : windows) {
        for (int day = window.firstDay; day <= window.lastDay; ++day) {
            EXPECT_GE(linesShown(rows, window.occasion, day), 1)
                << "occasion " << window.occasion << " has nothing to say on day " << day;
        }
    }
}

TEST(DripTable, LinesDrawnAtOneSpotNeverShowTwoOnTheSameDay) {
    // The menu hints sit under their button and the stage-3 line above the hero: every line of
    // the occasion is drawn at that one spot, so two at once would overlap.
    const std::vector<DripRow> rows = readDripRows();
    // No line at all is fine here. Occasion 11 must also have a line on every day by the test
    // above, so together the two tests demand exactly one per day.
    for (int occasion : {2, 3, 4, 11}) {
        for (int day = kFirstDay; day <= kLastDay; ++day) {
            EXPECT_LE(linesShown(rows, occasion, day), 1)
                << "occasion " << occasion << " on day " << day;
        }
    }
}

// ---- Rental items -------------------------------------------------------------------------

struct RentalRow {
    int effect1 = 0, value1 = 0, effect2 = 0, value2 = 0, category = 0, dayLow = 0, dayHigh = 0;

    // Only the upper limit can be open: a dayHigh of 0 means no end, so 10 and 0 is offered from
    // day 10 on.
    bool offeredOn(int day) const { return day >= dayLow && (day <= dayHigh || dayHigh == 0); }
};

// Unlike the other readers, this keeps a row with unreadable cells, because an item's index must
// equal its position and dropping one would put all later items out of step.
std::vector<RentalRow> readRentalRows() {
    std::vector<RentalRow> rows;
    for (const TableRow& row : readTableSource(tableSourcePath("rental.csv")).rows) {
        // The order matters: values[0] is the index, which is only checked, and values[1] to
        // values[7] fill RentalRow in the order its fields are declared.
        const char* columns[] = {"index",          "effect index 1", "effect value 1",
                                 "effect index 2", "effect value 2", "category",
                                 "day limit low",  "day limit high"};
        std::vector<int> values;
        for (const char* column : columns) {
            const std::optional<int> value = wholeField(row, column);
            EXPECT_TRUE(value) << "rental '" << field(row, "name") << "' column " << column;
            values.push_back(value.value_or(-1));
        }
        EXPECT_EQ(values[0], static_cast<int>(rows.size())) << "rental items out of order";
        EXPECT_FALSE(field(row, "name").empty());
        rows.push_back(
            {values[1], values[2], values[3], values[4], values[5], values[6], values[7]});
    }
    return rows;
}

TEST(RentalTable, ItemsCarryKnownEffectsCategoriesAndDayRanges) {
    const std::vector<RentalRow> rows = readRentalRows();
    ASSERT_FALSE(rows.empty());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RentalRow& item = rows[i];
        EXPECT_TRUE(isKnownEffect(item.effect1)) << "item " << i;
        EXPECT_GT(item.value1, 0) << "item " << i;
        // An effect of 0 means the item has no second effect, so its value must be 0 too.
        // Otherwise the second effect has to be known, differ from the first and carry a positive
        // value.
        if (item.effect2 == 0) {
            EXPECT_EQ(item.value2, 0) << "item " << i << " has a value for no effect";
        } else {
            EXPECT_TRUE(isKnownEffect(item.effect2)) << "item " << i;
            EXPECT_NE(item.effect2, item.effect1) << "item " << i << " names one effect twice";
            EXPECT_GT(item.value2, 0) << "item " << i;
        }
        EXPECT_GE(item.category, 0) << "item " << i;
        EXPECT_LE(item.category, 3) << "item " << i;
        EXPECT_GE(item.dayLow, 1) << "item " << i;
        // Equal limits are allowed and give an item offered on a single day.
        EXPECT_TRUE(item.dayHigh == 0 || item.dayHigh >= item.dayLow) << "item " << i;
    }
}

TEST(RentalTable, AtLeastSixItemsAreOnOfferEveryDay) {
    const std::vector<RentalRow> rows = readRentalRows();
    for (int day = kFirstDay; day <= kLastDay; ++day) {
        int offered = 0;
        for (const RentalRow& item : rows) {
            if (item.offeredOn(day)) ++offered;
        }
        EXPECT_GE(offered, 6) << "day " << day;
    }
}

}  // namespace

// SPDX-License-Identifier: MIT
// A return to the simulated game after time closed pays what the game pays for that absence.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/AppShell.h"
#include "core/BigInteger.h"
#include "rewards/GoldBoxManager.h"
#include "rewards/RentalManager.h"
#include "sim/SimRun.h"
#include "sim/SimStrategy.h"
#include "state/DataManager.h"
#include "state/OfflineEarning.h"
#include "tests/sim/PreparedStore.h"

namespace {

/// A rental item whose buff only strengthens the hero's hits, which fell nothing on a day far
/// beyond the first sword: while it runs the bot rents nothing that could add to coins, speed
/// the boxes or attack.
std::optional<int> rentalThatLeavesCoinsAlone(RentalManager& rental) {
    eng::FileUtils::instance().clearSearchFolders();
    AppShell::addSearchFolders();
    rental.readCSV();
    auto onHits = [](int effect) {
        switch (static_cast<buffeffect>(effect)) {
            case buffeffect::none:
            case buffeffect::damage_percent:
            case buffeffect::crit_chance:
            case buffeffect::crit_damage:
            case buffeffect::dash_damage_bonus:
                return true;
            default:
                return false;
        }
    };
    for (int item = 0; item < 1000; ++item)
        if (rental.isValidIndex(item) && onHits(rental.GetBuffEffect1(item)) &&
            onHits(rental.GetBuffEffect2(item)))
            return item;
    return std::nullopt;
}

class SimOfflineTest : public PreparedStoreTest {};

TEST_F(SimOfflineTest, TheReturnAfterEightHoursClosedPaysTheGamesOfflineEarnings) {
    // Box 9 alone, at level 1: it pays once every three minutes, so the two-minute first visit
    // earns nothing and the wallet is empty until the return. The idle player taps while it
    // looks, but on day 100 the first sword fells no food in two minutes (and no rebirth is
    // open yet).
    constexpr int kBox = 9;
    std::vector<int> levels = allBoxLevels({});
    levels[kBox] = 1;
    const eng::Ref<RentalManager> rental = eng::make<RentalManager>();
    const std::optional<int> item = rentalThatLeavesCoinsAlone(*rental);
    ASSERT_TRUE(item);
    const float rentalSeconds =
        60.f * static_cast<float>(rental->GetItemDurationTimeInMinute(*item));
    PreparedStore store;
    store.boxLevels = levels;
    store.buffs = {{static_cast<std::int32_t>(bufftype::rental_item), *item, rentalSeconds}};
    store.day = 100;
    prepare(store);

    const std::vector<SimVisit> visits = simVisits(SimStrategy::idle, 9.0);
    ASSERT_EQ(visits.size(), 2u);
    const double closed = visits[1].start - (visits[0].start + visits[0].length);
    ASSERT_EQ(closed, 8 * 3600.0);

    // The run stops 2.75 s into the return, when the payout is in and nothing else is: the bot
    // taps the popup's OK at 0.5 s and touches the coins at 1 s, and each flies at most 1.4 s.
    // Its spend at 2 s buys box levels with what has landed; the earliest a bought level pays
    // is a second later (box 0), and box 9 next pays about a minute later. So the store then
    // holds the payout less the prices of the levels bought, the sword's among them.
    constexpr double kLanded = 2.75;
    SimPlan plan;
    plan.strategy = SimStrategy::idle;
    plan.hours = (visits[1].start + kLanded) / 3600.0;
    plan.dataDir = dataDir();
    const SimOutcome run = runSimulation(plan);
    ASSERT_TRUE(run.started);
    ASSERT_FALSE(run.samples.empty());
    for (const SimSample& s : run.samples) ASSERT_EQ(s.coins, "0") << "minute " << s.minute;

    const BigInteger coins(storedText(savekey::kCoin));
    const std::vector<std::int32_t> bought =
        savedblob::unpackInts(eng::SettingsStore::shared().getBytes(savekey::kGoldBoxLevel));
    ASSERT_EQ(bought.size(), levels.size());
    // The game has ended; its prices and its payout are asked of boxes of the test's own.
    const eng::Ref<GoldBoxManager> own = eng::make<GoldBoxManager>();
    GoldBoxManager& boxes = *own;
    BigInteger paid = 0;
    for (int box = 0; box < GoldBoxManager::kBoxCount; ++box)
        for (int level = levels[box]; level < bought[box]; ++level)
            paid += boxes.GetGoldBoxPrice(box, level);
    EXPECT_EQ(bought[kBox], 1) << "box 9 was not bought";
    const int sword = eng::SettingsStore::shared().getInt(savekey::kDaddyLevels[0], 1);
    const eng::Ref<DataManager> prices = eng::make<DataManager>();
    prices->initDaddyData();
    for (int level = 1; level < sword; ++level)
        paid += prices->GetDaddyLevelUpPrice(daddy_button_type::basic_damage, level);

    // The game's own payout for the boxes as they were when the game closed.
    boxes.LoadSavedData(levels, std::vector<float>(levels.size(), 1.f));
    const BigInteger owed =
        GetOfflineEarningAmount(boxes.GetCoinGainPerSecond(), static_cast<int>(closed));
    ASSERT_GT(owed, 0);
    EXPECT_EQ(coins + paid, owed) << coins << " in the wallet and " << paid << " spent";
}

}  // namespace

// SPDX-License-Identifier: MIT
// Buying x1, x10, x100 or Max levels at once, on each kind of row (the sword with coins, a cube
// row, a friend, a gold box): the levels reached and the coins or cubes taken must be exactly
// what buying one level at a time would give, a purchase of several levels is all or nothing,
// Max never passes the last level, and the row's plan shows the same before the tap.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "GoldBoxFixture.h"
#include "engine/store/SettingsStore.h"
#include "state/SaveKeys.h"
#include "state/UpgradeLimits.h"

namespace {

struct Row {
    std::string name;
    int first;
    int last;
    bool cubes;
    std::function<void(int)> setLevel;
    std::function<int()> level;
    std::function<BigInteger(int)> price;
    std::function<void()> buyOne;
    std::function<bool(BuyAmount)> buy;
    std::function<PurchasePlan(BuyAmount)> plan;
};

DataManager& data() {
    return *DataManager::getInstance();
}

GoldBoxManager& boxes() {
    return *GoldBoxManager::getInstance();
}

void reloadWith(const char* key, int level) {
    eng::SettingsStore::shared().setInt(key, level);
    data().LoadAllData();
}

std::vector<Row> rows() {
    using R = daddy_button_type;
    auto heroRow = [](std::string name, R row, bool cubes) {
        const int index = static_cast<int>(row);
        return Row{name,
                   1,
                   maxSavedDaddyLevel(row),
                   cubes,
                   [index](int level) { reloadWith(savekey::kDaddyLevels[index], level); },
                   [row] { return data().GetDaddyLevel(row); },
                   [row](int at) { return data().GetDaddyLevelUpPrice(row, at); },
                   [row] { data().DaddyLevelUp(row); },
                   [row](BuyAmount a) { return data().BuyDaddyLevels(row, a); },
                   [row](BuyAmount a) { return data().PlanDaddyLevels(row, a); }};
    };
    const friendtype bow = friendtype::bow_guy;
    return {
        heroRow("sword", R::basic_damage, false),
        heroRow("critical damage", R::cri_damage, true),
        Row{"bow guy", 0, kMaxFriendLevel, true,
            [](int level) { reloadWith(savekey::kFriendLevels[0], level); },
            [] { return data().GetFriendLevel(0); },
            [bow](int at) { return data().GetFriendLevelupPrice(bow, at); },
            [bow] { data().FriendLevelUp(bow); },
            [bow](BuyAmount a) { return data().BuyFriendLevels(bow, a); },
            [bow](BuyAmount a) { return data().PlanFriendLevels(bow, a); }},
        Row{"gold box 3", 0, GoldBoxManager::kMaxLevel, false,
            [](int level) {
                std::vector<int> levels(GoldBoxManager::kBoxCount, 0);
                levels[3] = level;
                boxes().LoadSavedData(levels, std::vector<float>(GoldBoxManager::kBoxCount, 1.f));
            },
            [] { return boxes().GetGoldBoxLevel(3); },
            [](int at) { return boxes().GetGoldBoxPrice(3, at); }, [] { boxes().Buy(3); },
            [](BuyAmount a) { return boxes().BuyLevels(3, a); },
            [](BuyAmount a) { return boxes().PlanLevels(3, a); }},
    };
}

class BuyAmountTest : public GoldBoxFixture {
  protected:
    const BigInteger& balance(const Row& row) const {
        return row.cubes ? data().GetCube() : data().GetCoin();
    }
    void setWallet(const Row& row, const BigInteger& amount) {
        if (row.cubes) {
            ASSERT_TRUE(data().UseCube(data().GetCube()));
            data().AddCube(amount);
        } else {
            setBalance(amount);
        }
    }
};

TEST_F(BuyAmountTest, EveryAmountChargesExactlyWhatOneLevelAtATimeWouldAndNeverPassesTheLast) {
    const BuyAmount amounts[] = {BuyAmount::one, BuyAmount::ten, BuyAmount::hundred,
                                 BuyAmount::max};
    for (const Row& row : rows()) {
        std::vector<int> starts{row.first, row.first + 1, row.last - 5, row.last};
        if (row.last - 5 <= row.first + 1) starts = {row.first, row.first + 1, row.last};
        for (const int start : starts) {
            for (const BuyAmount amount : amounts) {
                // Exactly enough for the amount's levels (ten for Max), and one short of it.
                const int wanted = std::min(amount == BuyAmount::max ? 10 : buyAmountLevels(amount),
                                            row.last - start);
                BigInteger exact = 0;
                for (int at = start; at < start + wanted; ++at) exact += row.price(at);
                for (const bool short_ : {false, true}) {
                    if (short_ && exact.isZero()) continue;
                    const BigInteger wallet = short_ ? exact - 1 : exact;
                    SCOPED_TRACE(row.name + " from level " + std::to_string(start) + ", " +
                                 buyAmountLabel(amount) + (short_ ? ", one short" : ", exact"));

                    // One level at a time, as far as the amount goes and the wallet pays.
                    row.setLevel(start);
                    setWallet(row, wallet);
                    const int most = amount == BuyAmount::max ? row.last - start : wanted;
                    for (int i = 0; i < most; ++i) {
                        const int before = row.level();
                        row.buyOne();
                        if (row.level() == before) break;
                    }
                    int singlesLevel = row.level();
                    BigInteger singlesLeft = balance(row);
                    // x10 and x100 are all or nothing.
                    if (amount != BuyAmount::max && amount != BuyAmount::one && short_) {
                        singlesLevel = start;
                        singlesLeft = wallet;
                    }

                    row.setLevel(start);
                    setWallet(row, wallet);
                    const PurchasePlan plan = row.plan(amount);
                    const bool bought = row.buy(amount);
                    EXPECT_EQ(row.level(), singlesLevel);
                    EXPECT_EQ(balance(row), singlesLeft);
                    EXPECT_EQ(bought, singlesLevel > start);
                    EXPECT_LE(row.level(), row.last);
                    // The row showed beforehand what the tap did.
                    EXPECT_EQ(plan.affordable, bought);
                    if (bought) {
                        EXPECT_EQ(plan.to, row.level());
                        EXPECT_EQ(plan.cost, wallet - balance(row));
                    }
                }
            }
        }
    }
}

TEST_F(BuyAmountTest, MaxWithNothingAffordableShowsTheNextLevelAndAtTheLastLevelNothing) {
    const Row box = rows().back();
    box.setLevel(0);
    setBalance(0);
    PurchasePlan plan = box.plan(BuyAmount::max);
    EXPECT_FALSE(plan.affordable);
    EXPECT_EQ(plan.to, 1);
    EXPECT_EQ(plan.cost, box.price(0)) << "the one price, to show on the row";
    EXPECT_FALSE(box.buy(BuyAmount::max));

    box.setLevel(GoldBoxManager::kMaxLevel);
    setBalance(BigInteger("1" + std::string(90, '0')));
    plan = box.plan(BuyAmount::hundred);
    EXPECT_FALSE(plan.affordable);
    EXPECT_EQ(plan.to, GoldBoxManager::kMaxLevel);
    EXPECT_FALSE(box.buy(BuyAmount::max));
    EXPECT_EQ(box.level(), GoldBoxManager::kMaxLevel);
}

TEST_F(BuyAmountTest, SeveralLevelsArePaidInOnePayment) {
    const Row box = rows().back();
    box.setLevel(0);
    BigInteger ten = 0;
    for (int at = 0; at < 10; ++at) ten += box.price(at);
    setBalance(ten * 2);
    uses_.clear();
    ASSERT_TRUE(box.buy(BuyAmount::ten));
    EXPECT_EQ(box.level(), 10);
    EXPECT_EQ(data().GetCoin(), ten) << "one debit of the exact sum";
    // The level and the balance reached the store together.
    EXPECT_EQ(eng::SettingsStore::shared().getText(savekey::kCoin), ten.toString());
}

}  // namespace

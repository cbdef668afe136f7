// SPDX-License-Identifier: MIT
// The rental shop on the running game: the offer follows the day, comes again every three minutes
// of play (never under an open menu), and a rented item's buff replaces the one before.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "battle/Daddy.h"
#include "rewards/RentalManager.h"
#include "state/DataManager.h"
#include "tests/core/TableSources.h"
#include "ui/MenuTypes.h"
#include "ui/RectButton.h"
#include "ui/RectButtonTypes.h"
#include "world/DayManager.h"

namespace {

RentalManager& rental() {
    return *RentalManager::getInstance();
}

// The offer's order is kept, so an item's place in the result is the row rent() taps;
// GetRentalItemIndexFromPosition() counts the same places from one.
std::vector<int> offerIndices() {
    std::vector<int> out;
    for (const itemdata& item : rental().GetOffer()) out.push_back(item.index);
    return out;
}

/// The items the shipped table offers on `day`, read from its source, not through the shop.
std::set<int> tableItemsOn(int day) {
    std::set<int> out;
    for (const TableRow& row : readTableSource(tableSourcePath("rental.csv")).rows) {
        // A limit that gives no value counts as -1: as the low limit it lets every day from 1 on
        // pass, as the high limit it lets none pass, so such a row drops out.
        const int low = wholeField(row, "day limit low").value_or(-1);
        const int high = wholeField(row, "day limit high").value_or(-1);
        // Both limits belong to the range, and a high limit of 0 means no end: a row 51 to 100
        // takes day 100 but not 101, a row 200 to 0 takes day 299 too.
        if (day >= low && (high == 0 || day <= high))
            out.insert(wholeField(row, "index").value_or(-1));
    }
    return out;
}

class RentalShop : public ShopScene {
  protected:
    // Moves the day alone; the offer stays as the last shuffle left it, so a test that wants the
    // new day's items calls shuffleCategoryList() afterwards.
    void onDay(int day) { DayManager::getInstance()->changeToDay(day, 1); }
    /// Taps the rental menu's row of `item` (rows beyond the sixth are not drawn, but act the
    /// same).
    void rent(int item) {
        const std::vector<int> offer = offerIndices();
        const auto at = std::find(offer.begin(), offer.end(), item);
        // A failed ASSERT leaves rent() only, not the test that called it: no row is tapped, and
        // the test goes on to its own checks.
        ASSERT_NE(at, offer.end()) << "item " << item << " is not on offer";
        tapRow(static_cast<int>(at - offer.begin()));
    }
    void tapRow(int row) {
        // The menu is opened for each tap, since a completed rental closes it again.
        MenuManager::getInstance()->ShowMenu(menu_rental);
        MenuManager::getInstance()->onButtonTapped(buttontype::btn_rental, row);
    }
    bool rentalButtonMarkedNew() const {
        return game_->getMenuButton(1)->getChildByTag(RectButton::kNewTextTag) != nullptr;
    }
};

TEST_F(RentalShop, TheOfferHoldsExactlyTheItemsOfTheDay) {
    // Days at the edges of the table's ranges; 21 is offered on 51..100 only, 40 from 200 on.
    for (int day : {1, 19, 20, 30, 31, 50, 51, 100, 101, 160, 161, 250, 251, 299}) {
        // The days stand on both sides of the limits, such as 30 and 31 or 100 and 101, so a limit
        // that is off by one shows.
        onDay(day);
        rental().shuffleCategoryList();
        const std::vector<int> offer = offerIndices();
        // The set drops repeats, so equal sizes prove that no item came twice, and the comparison
        // with the table does not depend on the shuffled order.
        const std::set<int> unique(offer.begin(), offer.end());
        EXPECT_EQ(unique.size(), offer.size()) << "an item twice on day " << day;
        EXPECT_EQ(unique, tableItemsOn(day)) << "day " << day;
        EXPECT_GE(offer.size(), 6u) << "the menu's six rows stay filled on day " << day;
        EXPECT_TRUE(rental().isCategoryListValid()) << "day " << day;
    }
}

TEST_F(RentalShop, AnOfferOutlivesItsDayUntilTheNextReshuffle) {
    onDay(30);
    rental().shuffleCategoryList();
    const std::vector<int> before = offerIndices();
    // Items 0..7 end on day 30; the day moving on alone does not change the offer.
    onDay(31);
    // Compares the order as well as the items, so a silent reshuffle on the day change would most
    // likely show too.
    EXPECT_EQ(offerIndices(), before);
    // Validity is judged against the current day: the offer made on day 30 still holds items that
    // day 31 no longer allows.
    EXPECT_FALSE(rental().isCategoryListValid());
    rental().shuffleCategoryList();
    EXPECT_TRUE(rental().isCategoryListValid());
}

TEST_F(RentalShop, TheOfferComesInAnyOrder) {
    onDay(25);
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 8; ++i) {
        rental().shuffleCategoryList();
        orders.insert(offerIndices());
    }
    // Single shuffles may repeat an order; the test only asks that eight of them do not all give
    // the same one.
    EXPECT_GT(orders.size(), 1u);
}

TEST_F(RentalShop, PositionsCountFromOneAndEndWithTheOffer) {
    rental().shuffleCategoryList();
    const std::vector<int> offer = offerIndices();
    const int n = static_cast<int>(offer.size());
    // Position p stands for offer[p - 1]: with six items 1 to 6 are good, while 0 and 7 give -1.
    // Zero could not serve as the answer for nothing, because 0 is a real item.
    EXPECT_EQ(rental().GetRentalItemIndexFromPosition(0), -1);
    EXPECT_EQ(rental().GetRentalItemIndexFromPosition(1), offer.front());
    EXPECT_EQ(rental().GetRentalItemIndexFromPosition(n), offer.back());
    EXPECT_EQ(rental().GetRentalItemIndexFromPosition(n + 1), -1);
    EXPECT_EQ(rental().GetRentalItemIndexFromPosition(-3), -1);
}

TEST_F(RentalShop, ANewOfferEveryThreeMinutesWithANoticeAndTheNewMark) {
    rental().Init(game_);  // the timer from zero
    // A notice left from before would make the check at 180 s fail.
    removeNotice();
    // 179 and 1 add up to exactly 180 in a float, so the limit itself is tested: the reshuffle
    // needs more than 180 s, not just as much.
    rental().Update(179.f);
    rental().Update(1.f);
    EXPECT_FALSE(notice()) << "at exactly 180 s";
    EXPECT_FALSE(rentalButtonMarkedNew());
    EXPECT_FLOAT_EQ(rental().GetRefreshTimer(), 180.f);

    rental().Update(0.05f);
    ASSERT_TRUE(notice());
    EXPECT_EQ(notice()->getString(), "New items have arrived at the rental shop!");
    EXPECT_TRUE(rentalButtonMarkedNew());
    // The timer starts again from 0; the 0.05 s beyond the limit are not carried over.
    EXPECT_FLOAT_EQ(rental().GetRefreshTimer(), 0.f);
}

TEST_F(RentalShop, AnOpenMenuPutsTheReshuffleOffUntilItCloses) {
    rental().Init(game_);
    removeNotice();
    MenuManager::getInstance()->ShowMenu(menu_rental);
    // Four steps of 60 s reach 240, well past the limit of 180, while the menu stays open.
    for (int i = 0; i < 4; ++i) rental().Update(60.f);
    EXPECT_FALSE(notice());
    EXPECT_FLOAT_EQ(rental().GetRefreshTimer(), 240.f) << "the timer keeps growing";

    MenuManager::getInstance()->CloseMenu();
    // A step of no time is enough, because the 240 s gathered under the menu are already past the
    // limit.
    rental().Update(0.f);
    EXPECT_TRUE(notice()) << "the first frame after the menu closed";
    EXPECT_FLOAT_EQ(rental().GetRefreshTimer(), 0.f);
}

TEST_F(RentalShop, RentingGivesTheItemsBuffForItsCategorysTime) {
    struct Case {
        int item;
        int day;
        float seconds;
    };
    // Categories 0, 1, 2 and 3 of the shipped table.
    for (const Case c :
         {Case{0, 1, 2400.f}, Case{1, 1, 1800.f}, Case{4, 1, 1200.f}, Case{21, 60, 600.f}}) {
        // Day and shuffle must come before rent(): item 21 is on offer from day 51 to 100 only,
        // hence day 60 for it. All cases share one scene, so from the second on each rental also
        // replaces a running buff.
        onDay(c.day);
        rental().shuffleCategoryList();
        rent(c.item);
        EXPECT_FALSE(MenuManager::getInstance()->IsMenuOn()) << "the rental closes the menu";
        frame();
        const std::vector<buffdata> running = buffsOf(bufftype::rental_item);
        // ASSERT, because the lines below read running[0], which an empty list does not have.
        ASSERT_EQ(running.size(), 1u) << "item " << c.item;
        EXPECT_EQ(running[0].index, c.item);
        EXPECT_NEAR(running[0].remaining, c.seconds, 0.1f) << "item " << c.item;
        EXPECT_EQ(rental().GetCurrentItemIndex(), c.item);
    }
}

TEST_F(RentalShop, ASecondRentalReplacesTheFirst) {
    int removes = 0;
    gameevent::listen(
        gameevent::kBuffRemove, [&removes] { ++removes; }, 0);
    // No shuffle comes first, so items 0 and 3 must be in the offer the scene starts with.
    rent(0);  // damage 50 %, critical chance 5
    frame();
    EXPECT_EQ(DataManager::getInstance()->GetTotalBuffEffectValue(buffeffect::damage_percent), 50);
    rent(3);  // coins 20 %
    frame();
    const std::vector<buffdata> running = buffsOf(bufftype::rental_item);
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(running[0].index, 3);
    // buffsOf() picks one type; this looks at the hero's whole list, where a leftover of any type
    // would count.
    EXPECT_EQ(hero().GetBuffs().size(), 1u) << "the first one has left the list";
    // Two rentals make one removal, as the first had nothing to replace.
    EXPECT_EQ(removes, 1);
    const DataManager& data = *DataManager::getInstance();
    // Both effects of item 0 must be gone from the totals; a half-removed buff would still show 50
    // or 5 here.
    EXPECT_EQ(data.GetTotalBuffEffectValue(buffeffect::damage_percent), 0);
    EXPECT_EQ(data.GetTotalBuffEffectValue(buffeffect::crit_chance), 0);
    EXPECT_EQ(data.GetTotalBuffEffectValue(buffeffect::coin_percent), 20);
}

TEST_F(RentalShop, ARowPastTheOfferRentsNothing) {
    // Rows count from zero, so the size of the offer is the first row past its end: with six items
    // the rows are 0 to 5 and this taps 6.
    tapRow(static_cast<int>(rental().GetOffer().size()));
    EXPECT_EQ(MenuManager::getInstance()->GetSelectedRentalItem(), -1);
    frame();
    EXPECT_TRUE(hero().GetBuffs().empty());
    EXPECT_EQ(rental().GetCurrentItemIndex(), -1);
}

TEST_F(RentalShop, TheItemGettersAnswerForTableItemsOnly) {
    EXPECT_EQ(rental().GetItemName(0), "Wooden Spoon");
    EXPECT_EQ(rental().GetItemName(47), "Old Wristwatch");
    EXPECT_EQ(rental().GetFileName(12), "rental_12.png");
    // Item 2 has two pairs of effect and value, and all four numbers differ, so getters that mixed
    // them up would be caught.
    EXPECT_EQ(rental().GetBuffEffect1(2), 1);
    EXPECT_EQ(rental().GetBuffEffectValue1(2), 80);
    EXPECT_EQ(rental().GetBuffEffect2(2), 7);
    EXPECT_EQ(rental().GetBuffEffectValue2(2), 100);
    // -1 and 48 lie right outside the table's 0 to 47. The answers match category 0, whose 40
    // minutes are the 2400 s item 0 runs.
    for (int outside : {-1, 48, 1000}) {
        EXPECT_EQ(rental().GetItemName(outside), "") << outside;
        EXPECT_FALSE(rental().isValidIndex(outside));
        EXPECT_EQ(rental().GetBuffEffect1(outside), 0);
        EXPECT_EQ(rental().GetBuffEffectValue2(outside), 0);
        EXPECT_EQ(rental().GetItemCategory(outside), 0);
        EXPECT_EQ(rental().GetItemDurationTimeInMinute(outside), 40);
    }
}

}  // namespace

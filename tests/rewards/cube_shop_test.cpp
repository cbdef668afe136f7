// SPDX-License-Identifier: MIT
// The cube shop on the running game: what each item gives and costs, the coin bag with and
// without gold box income, the boosts that add to a running buff, and the blow on the food.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "battle/CoinManager.h"
#include "battle/Daddy.h"
#include "rewards/CubeShopManager.h"
#include "rewards/GoldBoxManager.h"
#include "state/DataManager.h"
#include "ui/MenuTypes.h"
#include "ui/RectButtonTypes.h"

namespace {

CubeShopManager& shop() {
    return *CubeShopManager::getInstance();
}

class CubeShop : public ShopScene {
  protected:
    void SetUp() override {
        ShopScene::SetUp();
        // Enough for the tests that don't set their own amount; the boost test spends the most of
        // them, five purchases of 10.
        setCubes(100);
    }

    static void setCubes(int cubes) {
        DataManager& data = *DataManager::getInstance();
        ASSERT_TRUE(data.UseCube(data.GetCube()));
        data.AddCube(BigInteger(cubes));
    }
    static BigInteger cubes() { return DataManager::getInstance()->GetCube(); }

    /// What a tap on the cube shop row of `item` does (its affordability aside).
    void buy(cubeshopitem item) {
        // The tap goes through the menu's own handler, so the cube shop has to be open first. A
        // purchase closes it again; a refused one leaves it open.
        MenuManager::getInstance()->ShowMenu(menu_cubeshop);
        MenuManager::getInstance()->onButtonTapped(buttontype::btn_cube, static_cast<int>(item));
    }
    /// Lets every coin in flight land.
    void landCoins() {
        // Stops after 600 steps of 0.1 s, a minute of game time, so a coin that never lands fails
        // the caller's checks and does not hang the test.
        for (int i = 0; i < 600 && CoinManager::getInstance()->GetActiveCount() > 0; ++i)
            seconds(0.1f);
    }
};

TEST_F(CubeShop, EachItemCostsItsPriceAndClosesTheMenu) {
    struct Case {
        cubeshopitem item;
        int price;
    };
    const Case cases[] = {{cubeshopitem::cubeitem_coin, 15},
                          {cubeshopitem::cubeitem_autoattack, 10},
                          {cubeshopitem::cubeitem_goldboost, 10},
                          {cubeshopitem::cubeitem_doodoong, 13}};
    for (const Case& c : cases) {
        foodAt(500.f);
        // Refilled for each item, so the remainders are 25, 30, 30 and 27 and do not depend on the
        // order of the cases.
        setCubes(40);
        EXPECT_EQ(shop().GetCubeItemPrice(c.item), c.price);
        buy(c.item);
        EXPECT_EQ(cubes(), 40 - c.price) << static_cast<int>(c.item);
        EXPECT_FALSE(MenuManager::getInstance()->IsMenuOn());
        landCoins();
    }
    // Both the whole shop and the cube part count the same four rows bought above.
    EXPECT_EQ(shop().GetShopItemCount(shopitemtype::shop_all), 4);
    EXPECT_EQ(shop().GetShopItemCount(shopitemtype::shop_cube), 4);
}

TEST_F(CubeShop, TooFewCubesBuyNothing) {
    Food& food = foodAt(500.f);
    // A known hit point figure, so the last check of this test would notice a blow that was not
    // paid for.
    food.initFood(1000, 1);
    for (cubeshopitem item : {cubeshopitem::cubeitem_coin, cubeshopitem::cubeitem_autoattack,
                              cubeshopitem::cubeitem_goldboost, cubeshopitem::cubeitem_doodoong}) {
        // One below the price, 14, 9, 9 and 12 cubes: the closest balance that must still be
        // refused.
        setCubes(shop().GetCubeItemPrice(item) - 1);
        buy(item);
        EXPECT_EQ(cubes(), shop().GetCubeItemPrice(item) - 1) << static_cast<int>(item);
        EXPECT_TRUE(MenuManager::getInstance()->IsMenuOn()) << "nothing was bought";
        // The refused purchase left the menu open; it is closed here so that the next round opens
        // it afresh.
        MenuManager::getInstance()->CloseMenu();
    }
    // One update runs before the checks, so an effect that only takes hold on the next frame would
    // show too.
    frame();
    EXPECT_EQ(CoinManager::getInstance()->GetActiveCount(), 0u);
    EXPECT_TRUE(hero().GetBuffs().empty());
    EXPECT_EQ(food.GetHp(), 1000);
}

TEST_F(CubeShop, WithoutIncomeTheBagPaysSixtyCoinsOf150) {
    // The fixed 9000 holds only at zero income, so an owned gold box would make the figures below
    // meaningless.
    ASSERT_EQ(GoldBoxManager::getInstance()->GetCoinGainPerSecond(), 0);
    EXPECT_EQ(shop().GetCoinAmountByCubeNow(), 9000);
    const BigInteger before = DataManager::getInstance()->GetCoin();
    buy(cubeshopitem::cubeitem_coin);
    EXPECT_EQ(CoinManager::getInstance()->GetActiveCount(), 60u);
    landCoins();
    // One gain event per coin: 60 × 150 = 9000, the amount the shop announced.
    ASSERT_EQ(gains_.size(), 60u);
    for (const BigInteger& gain : gains_) EXPECT_EQ(gain, 150);
    EXPECT_EQ(DataManager::getInstance()->GetCoin(), before + 9000);
}

TEST_F(CubeShop, ABoostAddsFiveMinutesToWhatIsLeft) {
    struct Case {
        cubeshopitem item;
        bufftype type;
        buffeffect effect;
        // The total of the effect while the boost runs; it must be the same after the second
        // purchase.
        int value;
    };
    const Case cases[] = {
        {cubeshopitem::cubeitem_autoattack, bufftype::cube_autoattack, buffeffect::auto_attack, 10},
        {cubeshopitem::cubeitem_goldboost, bufftype::cube_goldbox, buffeffect::goldbox_speed, 80}};
    for (const Case& c : cases) {
        buy(c.item);
        frame();
        ASSERT_EQ(buffsOf(c.type).size(), 1u);
        // The tolerance covers the frame that has already run off the buff.
        EXPECT_NEAR(buffsOf(c.type)[0].remaining, 300.f, 0.1f);
        EXPECT_EQ(DataManager::getInstance()->GetTotalBuffEffectValue(c.effect), c.value);

        buy(c.item);
        frame();
        ASSERT_EQ(buffsOf(c.type).size(), 1u) << "one buff, not two";
        // The second purchase adds its 300 s to the running buff: 300 + 300 = 600. Only the time
        // adds up; the strength stays at 10 or 80.
        EXPECT_NEAR(buffsOf(c.type)[0].remaining, 600.f, 0.1f);
        EXPECT_EQ(DataManager::getInstance()->GetTotalBuffEffectValue(c.effect), c.value);
    }
    // A boost bought with 40 s left runs for 340.
    hero().AddBuff({static_cast<std::int32_t>(bufftype::cube_autoattack), -1, 40.f});
    // The 40 s have to replace the nearly 600 s left from the rounds above. Were they added or
    // ignored, the next purchase would end far beyond 340.
    frame();
    buy(cubeshopitem::cubeitem_autoattack);
    frame();
    EXPECT_NEAR(buffsOf(bufftype::cube_autoattack)[0].remaining, 340.f, 0.1f);
}

TEST_F(CubeShop, TheBlowTakesHalfTheHitPointsRoundedDown) {
    Food& food = foodAt(500.f);
    // An odd figure, so that the rounding shows: 3 taken and 4 left, where rounding up would leave
    // 3.
    food.initFood(7, 1);
    // Hits recorded while the food was set up would spoil the count of one below.
    hits_.clear();
    buy(cubeshopitem::cubeitem_doodoong);
    // Checked without a frame in between: the blow lands within the purchase itself.
    EXPECT_EQ(food.GetHp(), 4) << "7 / 2 = 3 taken";
    ASSERT_EQ(hits_.size(), 1u);
    EXPECT_EQ(hits_[0].type, _damagetype::doom);
    EXPECT_FALSE(hits_[0].isAuto);
}

TEST_F(CubeShop, TheBlowWithNoFoodOnlyTakesTheCubes) {
    FoodManager::getInstance()->OnDataReload();
    ASSERT_FALSE(FoodManager::getInstance()->GetCurrentFood());
    hits_.clear();
    // Exactly the price, so a balance of 0 shows that the cubes go even when there is nothing to
    // hit.
    setCubes(13);
    buy(cubeshopitem::cubeitem_doodoong);
    EXPECT_EQ(cubes(), 0);
    EXPECT_TRUE(hits_.empty());
}

TEST_F(CubeShop, NamesAndDescriptions) {
    const std::string names[] = {"Coin Bag", "Auto Attack", "Gold Boost", "Doo Doong!"};
    const std::string descriptions[] = {
        "9.000A coins right now", "10 attacks a second for 5 more minutes",
        "Gold boxes 80% faster for 5 more minutes", "The food loses 50% of its HP at once"};
    for (int i = 0; i < 4; ++i) {
        // Relies on the four items being numbered 0 to 3 in the order of the two lists above. The
        // first description also needs the zero income of a fresh game, which gives 9000 coins.
        const auto item = static_cast<cubeshopitem>(i);
        EXPECT_EQ(shop().GetCubeItemName(item), names[i]);
        EXPECT_EQ(shop().GetCubeItemDescription(item), descriptions[i]);
    }
    // A number past the last item gives an empty text and a price of 0, not an exception.
    EXPECT_EQ(shop().GetCubeItemDescription(static_cast<cubeshopitem>(4)), "");
    EXPECT_EQ(shop().GetCubeItemPrice(static_cast<cubeshopitem>(4)), 0);
}

}  // namespace

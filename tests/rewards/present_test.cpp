// SPDX-License-Identifier: MIT
// Presents on the running field: when they come, which kind, holding one open through the
// scene's touches, what each kind pays, and the box that leaves unopened.
#include <gtest/gtest.h>

#include <map>

#include "battle/CoinManager.h"
#include "battle/Daddy.h"
#include "core/TextManager.h"
#include "engine/scene/Label.h"
#include "rewards/GoldBoxManager.h"
#include "rewards/PresentManager.h"
#include "state/DataManager.h"
#include "tests/battle/daddy_coin_fixture.h"
#include "ui/MenuManager.h"
#include "world/DayManager.h"

namespace {

PresentManager& presents() {
    return *PresentManager::getInstance();
}

class PresentScene : public BattleScene {
  protected:
    // Sends one finger through the global dispatcher, so the touch takes the same way as a real
    // one. The id is always 1, which makes Began, Moved and Ended parts of one touch.
    void touch(eng::TouchPhase phase, eng::Vec2 at) {
        const eng::TouchPoint finger{1, at};
        eng::EventDispatcher::instance().dispatchTouches(phase, {&finger, 1});
    }

    /// A box of `type` that has flown in and bobs, ready to be held.
    eng::Sprite& arrived(ePresentType type) {
        presents().addPresentBox(type);
        // Time for the box to fly in; it can't be held before it is tappable.
        seconds(2.5f);
        // An EXPECT because ASSERT macros need a function that returns void. The returned
        // reference is good only while the box is there: after opening or leaving, getBox() gives
        // null.
        EXPECT_TRUE(presents().isTappable());
        return *presents().getBox();
    }

    /// Holds the box for `s` seconds without letting go.
    void hold(float s) {
        // The finger is still down when this returns. Past 0.65 s the box has opened by itself and
        // getBox() is null, so a caller that needs the position afterwards must take it before.
        touch(eng::TouchPhase::Began, presents().getBox()->getPosition());
        seconds(s);
    }

    /// Coin gains credited over the next `s` seconds.
    std::vector<BigInteger> gainsOver(float s) {
        // Cleared first, so gains from earlier steps don't count. A coin that landed before this
        // call would be lost to the check.
        gains_.clear();
        seconds(s);
        return gains_;
    }

    // Sets the two first boxes and puts all others at 0, so the income depends on these two levels
    // alone.
    static void setIncome(int box0Level, int box1Level) {
        std::vector<int> levels(GoldBoxManager::kBoxCount, 0);
        levels[0] = box0Level;
        levels[1] = box1Level;
        // Timers too long to pay during a test.
        GoldBoxManager::getInstance()->LoadSavedData(levels, std::vector<float>(31, 100000.f));
    }
};

TEST_F(PresentScene, NoBoxOnTheFirstTwoDaysAndOnDayThreeOneAfterTheDrawnWait) {
    DayManager::getInstance()->changeToDay(2, 1);
    // Longer than the longest wait that can be drawn, just under 20 s, so a box would have come if
    // day 2 allowed one.
    seconds(25.f);
    EXPECT_FALSE(presents().isShowing());
    // The wait is not even counted on such a day, so nothing is carried over into day three.
    EXPECT_EQ(presents().getWaitTime(), 0.f);

    DayManager::getInstance()->changeToDay(3, 1);
    const float wait = presents().getNextPresentTime();
    EXPECT_GE(wait, 7.f);
    EXPECT_LT(wait, 20.f);
    // Stops 0.1 s before the drawn time; the 0.2 s below then step over it. Together they pin the
    // moment and not just that a box comes.
    seconds(wait - 0.1f);
    EXPECT_FALSE(presents().isShowing());
    seconds(0.2f);
    EXPECT_TRUE(presents().isShowing());
    ASSERT_TRUE(presents().getBox());
    EXPECT_EQ(presents().getBox()->getParent(), game_);
    EXPECT_EQ(presents().getBox()->getLocalZOrder(), PresentManager::kZOrder);
}

TEST_F(PresentScene, AnOpenMenuFreezesTheWait) {
    DayManager::getInstance()->changeToDay(3, 1);
    // Below the shortest wait of 7 s, so no box can come before the menu opens.
    seconds(2.f);
    const float waited = presents().getWaitTime();
    EXPECT_NEAR(waited, 2.f, 0.05f);
    MenuManager::getInstance()->ShowMenu(menu_goldbox);
    // Longer than any wait that can be drawn: if the clock ran behind the menu, a box would be
    // showing by now.
    seconds(30.f);
    EXPECT_FLOAT_EQ(presents().getWaitTime(), waited);
    EXPECT_FALSE(presents().isShowing());
    MenuManager::getInstance()->CloseMenu();
    seconds(1.f);
    EXPECT_NEAR(presents().getWaitTime(), waited + 1.f, 0.05f) << "it goes on from where it stood";
}

// Needs no scene: chancesFor takes all it depends on from the situation passed in, so days and
// buffs can be tried directly.
TEST(PresentChances, ByDayAndByTheBuffsTheHeroHolds) {
    struct Case {
        PresentSituation s;
        PresentChances expected;
    };
    const auto on = [](int day, bool doodoong) {
        PresentSituation s;
        s.day = day;
        s.dooDoongPossible = doodoong;
        return s;
    };
    // The same day would give every kind a chance; with the three buffs on, only the doodoong
    // chance of 7 is left.
    PresentSituation buffed = on(50, true);
    buffed.hasAutoattack = buffed.hasCoinBuff = buffed.hasDamageBuff = true;
    // The first number falls as the days pass, 8 on day 29, 7 on day 30, 5 on day 61 and 3 on day
    // 100, and is 0 when dooDoongPossible is false, as the second day 100 case shows. The others
    // start one after another: coin by day 3, auto attack by day 5, damage by day 10.
    const Case cases[] = {
        {on(2, false), {0, 0, 0, 0}},   {on(3, false), {0, 0, 7, 0}},
        {on(5, false), {0, 18, 7, 0}},  {on(10, true), {8, 18, 7, 8}},
        {on(29, true), {8, 18, 7, 8}},  {on(30, true), {7, 18, 7, 8}},
        {on(61, true), {5, 18, 7, 8}},  {on(80, true), {5, 18, 7, 8}},
        {on(100, true), {3, 18, 7, 8}}, {on(100, false), {0, 18, 7, 8}},
        {buffed, {7, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const PresentChances got = PresentManager::chancesFor(c.s);
        EXPECT_EQ(got, c.expected)
            << "day " << c.s.day << ": " << got.doodoong << " " << got.autoattack << " "
            << got.coinBuff << " " << got.damageBuff;
    }
}

TEST_F(PresentScene, ABuffBoxNeverComesWhileItsBuffIsOn) {
    DayManager::getInstance()->changeToDay(50, 1);
    // A kind that was never drawn has no entry, and operator[] then gives 0, which is what the
    // checks below need.
    std::map<ePresentType, int> without, with;
    // The draw is random, so the test takes many: enough for a kind that has a chance to turn up,
    // which gives the zero counts below their meaning.
    for (int i = 0; i < 2000; ++i) ++without[presents().pickPresentType()];
    for (bufftype b : {bufftype::autoattack, bufftype::present_coin, bufftype::present_damage})
        hero().AddBuff({static_cast<std::int32_t>(b), -1, 300.f});
    for (int i = 0; i < 2000; ++i) ++with[presents().pickPresentType()];
    for (ePresentType t : {ePresentType::present_autoattack_buff, ePresentType::present_coin_buff,
                           ePresentType::present_damage_buff}) {
        EXPECT_GT(without[t], 0) << static_cast<int>(t);
        EXPECT_EQ(with[t], 0) << static_cast<int>(t);
    }
    // The buffs shut out only their own boxes; cubes and coins keep coming.
    EXPECT_GT(with[ePresentType::present_cube_unique], 0);
    EXPECT_GT(with[ePresentType::present_coin_epic], 0);
}

TEST_F(PresentScene, ALetGoAfterSixTenthsCancelsAndTheBoxBobsAgain) {
    eng::Sprite& box = arrived(ePresentType::present_coin_normal);
    // Lets the on-screen time grow well past zero, so that its reset after the cancelled hold can
    // be seen.
    seconds(5.f);
    ASSERT_GT(presents().getOnScreenTime(), 4.f);
    // Just below the 0.65 s that open the box.
    hold(0.6f);
    EXPECT_TRUE(presents().isHolding());
    EXPECT_TRUE(presents().getOpenBox()->isVisible());
    EXPECT_EQ(box.getNumberOfRunningActions(), 0u) << "held still";
    touch(eng::TouchPhase::Ended, box.getPosition());
    EXPECT_FALSE(presents().isHolding());
    EXPECT_FALSE(presents().getOpenBox()->isVisible());
    EXPECT_EQ(presents().getOnScreenTime(), 0.f) << "the 17 s start over";
    EXPECT_GT(box.getNumberOfRunningActions(), 0u) << "bobbing again";
    // Longer than a whole hold: had the timer gone on after the finger was lifted, the box would
    // have opened by now.
    seconds(0.7f);
    EXPECT_TRUE(presents().isShowing());
    EXPECT_GT(presents().getHoldText()->getOpacity(), 200) << "\"Press\" is back";
}

TEST_F(PresentScene, SlidingOffTheBoxCancelsTheHold) {
    eng::Sprite& box = arrived(ePresentType::present_coin_normal);
    hold(0.3f);
    // Far enough below the centre to be off the box, with the finger still down.
    touch(eng::TouchPhase::Moved, box.getPosition() + eng::Vec2(0.f, -200.f));
    EXPECT_FALSE(presents().isHolding());
    // The finger stays down beyond the opening time, so a cancelled hold must not go on or start
    // again by itself.
    seconds(1.f);
    EXPECT_TRUE(presents().isShowing());
}

TEST_F(PresentScene, AHoldPastSixtyFiveHundredthsOpensWithoutLettingGo) {
    eng::Sprite& box = arrived(ePresentType::present_coin_normal);
    // A copy of the position, because the box is gone by the time the finger moves and lifts
    // below.
    const eng::Vec2 at = box.getPosition();
    touch(eng::TouchPhase::Began, at);
    // 0.005 / 0.65 is 0.77 %, and the text stays empty until a full per cent is reached.
    frame(0.005f);
    EXPECT_EQ(presents().getPercentText()->getString(), "") << "below 1 %";
    seconds(0.3f);
    // 0.305 / 0.65 is 46.9 %: the figure is cut off, not rounded.
    EXPECT_EQ(presents().getPercentText()->getString(), "46 %");
    // The bar's horizontal scale stands for its length, 390 when full, so about 183 here.
    EXPECT_NEAR(presents().getBarFront()->getScaleX(), 0.305f / 0.65f * 390.f, 2.f);
    // Brings the hold to 0.705 s, past the limit, with no Ended sent: the time alone opens the
    // box.
    seconds(0.4f);
    EXPECT_FALSE(presents().isShowing());
    EXPECT_FALSE(presents().getBox());
    // The finger is still down; whatever it does now finds no box.
    touch(eng::TouchPhase::Moved, at + eng::Vec2(0.f, -300.f));
    touch(eng::TouchPhase::Ended, at);
    EXPECT_FALSE(presents().isHolding());
    EXPECT_EQ(presents().getWaitTime(), 0.f);
}

TEST_F(PresentScene, EachKindPaysWhatItPromises) {
    Food& food = foodAt(700.f);
    food.initFood(1001, 1);
    struct CoinCase {
        ePresentType type;
        int coins;
    };
    for (const CoinCase c : {CoinCase{ePresentType::present_coin_normal, 25},
                             CoinCase{ePresentType::present_coin_unique, 35},
                             CoinCase{ePresentType::present_coin_epic, 55}}) {
        arrived(c.type);
        // Just over 0.65 s, so the box has opened by the time the hold returns.
        hold(0.7f);
        // No gold box owned: each coin is worth 1.
        EXPECT_EQ(gainsOver(6.f), std::vector<BigInteger>(c.coins, 1)) << static_cast<int>(c.type);
    }

    const BigInteger cubes = DataManager::getInstance()->GetCube();
    arrived(ePresentType::present_cube_normal);
    hold(0.7f);
    EXPECT_EQ(DataManager::getInstance()->GetCube(), cubes + 1);
    arrived(ePresentType::present_cube_unique);
    hold(0.7f);
    // Counted from before both boxes, 1 + 3, so the unique box gives three cubes.
    EXPECT_EQ(DataManager::getInstance()->GetCube(), cubes + 4);

    struct BuffCase {
        ePresentType type;
        bufftype buff;
        float seconds;
    };
    for (const BuffCase c :
         {BuffCase{ePresentType::present_autoattack_buff, bufftype::autoattack, 300.f},
          BuffCase{ePresentType::present_damage_buff, bufftype::present_damage, 25.f},
          BuffCase{ePresentType::present_coin_buff, bufftype::present_coin, 20.f}}) {
        // Shows that the buff was not on before, so the check after the hold can only see what the
        // box gave.
        EXPECT_FALSE(hero().AlreadyHaveThisBuffType(c.buff));
        arrived(c.type);
        hold(0.7f);
        EXPECT_TRUE(hero().AlreadyHaveThisBuffType(c.buff)) << static_cast<int>(c.type);
        // The box opens at 0.65 s of the 0.7 s hold, so about 0.05 s have already run off the
        // buff; the tolerance covers that.
        EXPECT_NEAR(hero().GetBuffRemainTime(c.buff), c.seconds, 0.1f);
        hero().RemoveBuff(c.buff);
        frame();
    }

    const int opened = DayManager::getInstance()->GetDooDoongCount();
    food.stopAllActions();
    // Filled up again, since the hero may have hit the food while the other boxes were held.
    food.initFood(1001, 1);
    arrived(ePresentType::present_doodoong);
    touch(eng::TouchPhase::Began, presents().getBox()->getPosition());
    // The hero may strike at the same touch.
    const BigInteger held = food.GetHp();
    seconds(0.7f);
    // Measured from the hit points read after the touch, so a strike at that moment does not
    // matter. From the full 1001 the blow takes 500 and leaves 501.
    EXPECT_EQ(food.GetHp(), held - held / 2) << "half, rounded down in the food's favour";
    EXPECT_EQ(DayManager::getInstance()->GetDooDoongCount(), opened + 1);
}

TEST_F(PresentScene, CoinsAreWorthTheIncomePerSecond) {
    setIncome(416, 2);  // 5 + 2 × 415 + 110 + 55
    // Stops the test if the levels above don't give the round 1000 that each coin should be worth.
    ASSERT_EQ(GoldBoxManager::getInstance()->GetCoinGainPerSecond(), 1000);
    arrived(ePresentType::present_coin_epic);
    hold(0.7f);
    // The kind of box sets the number of coins and the income only their worth: still 55 coins,
    // now 55000 in all.
    EXPECT_EQ(gainsOver(6.f), std::vector<BigInteger>(55, 1000));
}

TEST_F(PresentScene, ADamagePresentWithNoFoodOnlyPlaysItsSound) {
    FoodManager::getInstance()->OnDataReload();
    ASSERT_FALSE(FoodManager::getInstance()->GetCurrentFood());
    const int opened = DayManager::getInstance()->GetDooDoongCount();
    arrived(ePresentType::present_doodoong);
    hold(0.7f);
    EXPECT_FALSE(presents().isShowing());
    // The box is used up, but the counter moves only when there was a food to hit.
    EXPECT_EQ(DayManager::getInstance()->GetDooDoongCount(), opened);
}

TEST_F(PresentScene, ABoxNobodyOpensLeavesAfterSeventeenSecondsAndPaysNothing) {
    const BigInteger coins = DataManager::getInstance()->GetCoin();
    const BigInteger cubes = DataManager::getInstance()->GetCube();
    eng::Sprite* box = &arrived(ePresentType::present_cube_unique);
    // With the 2.5 s of flying in, the box was added 19 s ago and still shows: the 17 s count from
    // its arrival, not from when it was added.
    seconds(16.5f);
    EXPECT_TRUE(presents().isShowing());
    seconds(1.f);
    EXPECT_FALSE(presents().isShowing());
    EXPECT_FALSE(presents().getBox());
    EXPECT_EQ(presents().getWaitTime(), 0.f);
    // The manager has already let go of the box; its sprite gets this second to slide out of the
    // scene.
    seconds(1.f);
    bool onScene = false;
    // Only the addresses are compared. The sprite may already be destroyed, so `box` must not be
    // dereferenced here.
    for (const auto& child : game_->getChildren()) onScene |= child.get() == box;
    EXPECT_FALSE(onScene) << "it slid away and went";
    EXPECT_EQ(DataManager::getInstance()->GetCoin(), coins);
    EXPECT_EQ(DataManager::getInstance()->GetCube(), cubes);
}

TEST_F(PresentScene, TheAutoAttackBoxCarriesAVideoIcon) {
    eng::Sprite& ad = arrived(ePresentType::present_autoattack_buff);
    EXPECT_TRUE(ad.getChildByTag(PresentManager::kVideoIconTag));
    // The kind numbered 12 gets the picture of the normal coin box, not an empty name.
    EXPECT_EQ(PresentManager::getBoxFileName(static_cast<ePresentType>(12)),
              "present_coin_normal.png");
    // Of the two buff boxes checked here only the auto attack one counts as an ad, which goes with
    // the icon it carries.
    EXPECT_TRUE(PresentManager::isAdType(ePresentType::present_autoattack_buff));
    EXPECT_FALSE(PresentManager::isAdType(ePresentType::present_coin_buff));
}

TEST_F(PresentScene, TheHoldTextFollowsTheLanguage) {
    EXPECT_EQ(presents().getHoldText()->getString(), "Hold to open!");
    // Switched while the label already exists, so it has to take the new text and font without
    // being made again.
    TextManager::getInstance()->SetLanguage(lang_korean);
    EXPECT_EQ(presents().getHoldText()->getString(),
              TextManager::getInstance()->GetString("generic", "generic", "Press"));
    // Without this the check above would also pass if the lookup still returned the English text.
    EXPECT_NE(presents().getHoldText()->getString(), "Hold to open!");
    EXPECT_EQ(presents().getHoldText()->getFont(), TextManager::getInstance()->GetCurrentFont());
    // The text manager is shared through getInstance, so English is put back for whatever runs
    // next.
    TextManager::getInstance()->SetLanguage(lang_english);
}

}  // namespace

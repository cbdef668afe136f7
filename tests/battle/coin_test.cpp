// SPDX-License-Identifier: MIT
// Coins on the running field: the pool and its growth and shrink, touch collection, the flight
// to the counter and the credit it brings.
#include "daddy_coin_fixture.h"

#include <algorithm>

#include "battle/CoinManager.h"
#include "engine/scene/Label.h"
#include "state/DataManager.h"
#include "state/GameEvents.h"
#include "ui/MenuManager.h"

namespace {

// Looked up on each call and dereferenced with no null check, so a scene must already be running
// when a test uses it.
CoinManager& coins() {
    return *CoinManager::getInstance();
}

// An empty list gives a default BigInteger, which the tests rely on being zero.
BigInteger sum(const std::vector<BigInteger>& amounts) {
    BigInteger total;
    for (const BigInteger& a : amounts) total += a;
    return total;
}

// Adds to the running battle scene the means to show one coin and get hold of it, to touch with
// several fingers at once, and to count gain texts. Coins and texts are found by scanning the
// direct children of the scene, so a coin or text parented elsewhere would be missed.
class CoinScene : public BattleScene {
  protected:
    /// Shows one coin at `at` and returns it.
    Coin* show(coin_source source, eng::Vec2 at, int amount) {
        // The count before and after shows that the call activated exactly one coin. The check
        // does not stop the test, so on failure the returned coin may be null or an older one.
        const std::size_t before = coins().GetActiveCount();
        coins().Show(source, at, amount);
        EXPECT_EQ(coins().GetActiveCount(), before + 1);
        return newestCoin();
    }

    // The newest coin is the active one with the shortest time alive. On a tie, as with two coins
    // shown in the same frame, the later child wins. Returns null when no coin is active.
    Coin* newestCoin() const {
        Coin* newest = nullptr;
        for (const auto& child : game_->getChildren())
            if (auto* coin = dynamic_cast<Coin*>(child.get()); coin && coin->isActive())
                if (!newest || coin->getTimeAlive() <= newest->getTimeAlive()) newest = coin;
        return newest;
    }

    // All points go out in one dispatch, with ids 1, 2 and so on by position in the list. Pass the
    // points in the same order for Began, Moved and Ended, or the fingers swap identities.
    void touch(std::initializer_list<eng::Vec2> points, eng::TouchPhase phase) {
        std::vector<eng::TouchPoint> fingers;
        int id = 1;
        for (eng::Vec2 p : points) fingers.push_back({id++, p});
        eng::EventDispatcher::instance().dispatchTouches(phase, fingers);
    }

    // Labels nested inside another label are not counted, so a gain text with a bonus line under
    // it adds one, not two.
    std::size_t labelsOnScene() const {
        return static_cast<std::size_t>(
            std::count_if(game_->getChildren().begin(), game_->getChildren().end(),
                          [](const auto& c) { return dynamic_cast<eng::Label*>(c.get()); }));
    }
};

TEST_F(CoinScene, APooledCoinIsHiddenStillAndWorthNothing) {
    EXPECT_EQ(coins().GetPoolSize(), CoinManager::kPoolSize);
    EXPECT_EQ(coins().GetActiveCount(), 0u);
    // The loop stops at the first coin of any state. Without one, the last failed cast leaves null
    // for the assertion below.
    const Coin* coin = nullptr;
    for (const auto& child : game_->getChildren())
        if ((coin = dynamic_cast<const Coin*>(child.get()))) break;
    ASSERT_TRUE(coin);
    EXPECT_FALSE(coin->isVisible());
    EXPECT_EQ(coin->getAmount(), 0);
    EXPECT_EQ(coin->getLocalZOrder(), 80);
    EXPECT_FLOAT_EQ(coin->getScale(), 7.f);
    EXPECT_GE(coin->getCollectDelay(), 3.15f);
    EXPECT_LT(coin->getCollectDelay(), 4.95f);
}

TEST_F(CoinScene, AHundredCoinsWaitTwoSecondsAndAreAllCreditedByTen) {
    const BigInteger before = DataManager::getInstance()->GetCoin();
    // The amounts 1 to 100 add up to 100 * 101 / 2 = 5050. Because they differ, losing one coin
    // and paying another twice would change the sum even though the count of gains stayed at 100.
    for (int i = 0; i < 100; ++i) coins().Show(coin_source::coin_food, {500.f, 400.f}, i + 1);
    EXPECT_EQ(coins().GetPoolSize(), 100u) << "the pool does not grow for 100";
    seconds(2.f);
    EXPECT_EQ(coins().GetActiveCount(), 100u);
    EXPECT_TRUE(gains_.empty()) << "no coin leaves before 3.15 s";
    // Ten seconds in all: the longest wait is under 4.95 s, which leaves about five for the
    // flight.
    seconds(8.f);
    EXPECT_EQ(coins().GetActiveCount(), 0u);
    EXPECT_EQ(gains_.size(), 100u);
    EXPECT_EQ(sum(gains_), 5050);
    EXPECT_EQ(DataManager::getInstance()->GetCoin() - before, 5050);
}

TEST_F(CoinScene, A101stAwardGrowsThePoolByFiveAndItShrinksBackOneASecond) {
    for (int i = 0; i < 101; ++i) coins().Show(coin_source::coin_food, {500.f, 400.f}, 1);
    // 100 + 5 = 105, of which 101 are in use and four are spare.
    EXPECT_EQ(coins().GetPoolSize(), 105u);
    EXPECT_EQ(coins().GetActiveCount(), 101u);
    // The 101st award took the last of the new coins; while it is busy the pool keeps its size.
    coins().CheckCoinList(1.f);
    EXPECT_EQ(coins().GetPoolSize(), 105u);
    seconds(7.f);
    EXPECT_EQ(coins().GetActiveCount(), 0u);
    EXPECT_EQ(gains_.size(), 101u);
    // How far the timer has shrunk the pool depends on the random waits, so the size is read here
    // instead of being expected as a fixed number.
    const std::size_t afterFlight = coins().GetPoolSize();
    EXPECT_LT(afterFlight, 105u) << "the scene's one-second timer has started shrinking it";
    // No frame runs inside this loop, so the scene's own timer cannot remove a coin between two
    // calls. From 103, for example, the sizes are 102, 101 and 100.
    for (std::size_t left = afterFlight; left > 100; --left) {
        coins().CheckCoinList(1.f);
        EXPECT_EQ(coins().GetPoolSize(), left - 1) << "one coin a call";
    }
    coins().CheckCoinList(1.f);
    EXPECT_EQ(coins().GetPoolSize(), 100u) << "never below the first hundred";
}

TEST_F(CoinScene, TheSceneTimerShrinksThePoolByItself) {
    for (int i = 0; i < 101; ++i) coins().Show(coin_source::coin_food, {500.f, 400.f}, 1);
    // Up to 4.95 s of waiting, then the flight, then five shrinks a second apart to get from 105
    // to 100.
    seconds(12.f);
    EXPECT_EQ(coins().GetPoolSize(), 100u);
}

TEST_F(CoinScene, ACoinCanBeTouchedOnlyAfterItsFirstMoment) {
    struct Case {
        float after;
        bool collected;
    };
    // The two cases bracket the moment at which a coin starts to accept touches: later than 0.1 s,
    // no later than 0.2 s.
    for (const Case c : {Case{0.1f, false}, Case{0.2f, true}}) {
        Coin* coin = show(coin_source::coin_food, {500.f, 400.f}, 3);
        ASSERT_TRUE(coin);
        // Half a frame less puts the limit between two frames, so rounding in the summed steps
        // cannot add one.
        seconds(c.after - kFrame / 2);
        // 60 units is within the reach of 100, so only the age of the coin decides the result.
        touch({coin->getPosition() + eng::Vec2(60.f, 0.f)}, eng::TouchPhase::Began);
        touch({coin->getPosition() + eng::Vec2(60.f, 0.f)}, eng::TouchPhase::Ended);
        EXPECT_EQ(coin->isFlying(), c.collected) << "touched after " << c.after << " s";
        coin->Hide();
    }
}

TEST_F(CoinScene, ACoinShownAgainAndAgainListensWithOneListenerOnlyWhileShown) {
    eng::EventDispatcher& events = eng::EventDispatcher::instance();
    Coin* coin = show(coin_source::coin_food, {500.f, 400.f}, 3);
    ASSERT_TRUE(coin);
    // Other objects listen too, so only the difference from this count means anything.
    const std::size_t listening = events.listenerCount();
    coin->Hide();
    EXPECT_EQ(events.listenerCount(), listening - 1) << "a hidden coin hears nothing";
    // A listener left behind by a round would show up as a higher count in the next one.
    for (int i = 0; i < 5; ++i) {
        coin = show(coin_source::coin_food, {500.f, 400.f}, 3);
        EXPECT_EQ(events.listenerCount(), listening);
        seconds(0.3f);
        touch({coin->getPosition()}, eng::TouchPhase::Began);
        touch({coin->getPosition()}, eng::TouchPhase::Ended);
        EXPECT_TRUE(coin->isFlying()) << "shown again, it is collected by a touch, round " << i;
        coin->Hide();
    }
}

TEST_F(CoinScene, AFingerMustComeWithinAHundredAndMaySlideOn) {
    Coin* coin = show(coin_source::coin_food, {500.f, 400.f}, 3);
    seconds(0.3f);
    // No frame runs between the two dispatches, so the coin stays put and 101 and 99 are measured
    // from the same place.
    touch({coin->getPosition() + eng::Vec2(101.f, 0.f)}, eng::TouchPhase::Began);
    EXPECT_FALSE(coin->isFlying()) << "101 away is too far";
    touch({coin->getPosition() + eng::Vec2(99.f, 0.f)}, eng::TouchPhase::Moved);
    EXPECT_TRUE(coin->isFlying()) << "a sliding finger collects";
    touch({coin->getPosition()}, eng::TouchPhase::Ended);
}

TEST_F(CoinScene, TwoFingersOnOneCoinCreditItOnce) {
    const BigInteger before = DataManager::getInstance()->GetCoin();
    Coin* coin = show(coin_source::coin_food, {500.f, 400.f}, 7);
    seconds(0.3f);
    // Kept from before the first touch, so all three phases use the same two points, both well
    // within reach.
    const eng::Vec2 at = coin->getPosition();
    touch({at, at + eng::Vec2(5.f, 5.f)}, eng::TouchPhase::Began);
    touch({at, at + eng::Vec2(5.f, 5.f)}, eng::TouchPhase::Moved);
    touch({at, at + eng::Vec2(5.f, 5.f)}, eng::TouchPhase::Ended);
    // The coin is then about 2.3 s old, less than the shortest wait of 3.15 s for food, so the
    // credit must come from the touch.
    seconds(2.f);
    ASSERT_EQ(gains_.size(), 1u);
    EXPECT_EQ(gains_.front(), 7);
    EXPECT_EQ(DataManager::getInstance()->GetCoin() - before, 7);
    EXPECT_FALSE(coin->isActive()) << "back in the pool";
}

TEST_F(CoinScene, AGainTextRisesUnlessAMenuIsOpenAndTheCoinIsCreditedEither) {
    for (bool menuOpen : {false, true}) {
        if (menuOpen) MenuManager::getInstance()->ShowMenu(menu_daddy);
        // Each round expects exactly one gain, so those of the round before must go.
        gains_.clear();
        Coin* coin = show(coin_source::coin_food, {500.f, 400.f}, 5);
        seconds(0.3f);
        // Counted after the menu has opened, so labels the menu may add do not pass for a gain
        // text.
        const std::size_t labels = labelsOnScene();
        // Starts the flight directly, without a touch or the end of the wait.
        coin->startFinalMove();
        EXPECT_EQ(labelsOnScene(), labels + (menuOpen ? 0 : 1)) << "menu open: " << menuOpen;
        seconds(1.5f);
        EXPECT_EQ(gains_.size(), 1u) << "menu open: " << menuOpen;
        MenuManager::getInstance()->CloseMenu();
    }
}

TEST_F(CoinScene, EachSourceSetsItsOwnWait) {
    struct Case {
        coin_source source;
        int amount;
        float low, high;
    };
    // Equal bounds mean a fixed wait, as for coin_friend. The gold box uses 999 because from 1000
    // up its coins may also be delayed in showing.
    const Case cases[] = {
        {coin_source::coin_friend, 1, 0.732f, 0.732f},  {coin_source::coin_tap, 1, 0.5f, 0.7f},
        {coin_source::coin_present, 1, 0.6f, 3.5f},     {coin_source::coin_offline, 1, 0.6f, 2.5f},
        {coin_source::coin_cubeshop, 1, 0.2f, 3.f},     {coin_source::coin_food, 1, 3.15f, 4.95f},
        {coin_source::coin_goldbox, 999, 3.15f, 4.95f},
    };
    for (const Case& c : cases) {
        // The waits are random, so one draw could fall in range by luck; twenty make a wrong range
        // likely to show.
        for (int i = 0; i < 20; ++i) {
            Coin* coin = show(c.source, {500.f, 400.f}, c.amount);
            EXPECT_GE(coin->getCollectDelay(), c.low) << static_cast<int>(c.source);
            EXPECT_LE(coin->getCollectDelay(), c.high) << static_cast<int>(c.source);
            coin->Hide();
        }
    }
}

TEST_F(CoinScene, AGoldBoxCoinOf999ShowsAtOnceAndOneOf1000MayWait) {
    Coin* small = show(coin_source::coin_goldbox, {500.f, 400.f}, 999);
    frame(0.11f);
    EXPECT_EQ(small->getOpacity(), 255) << "no delay below 1000";
    // Hidden so that it is not among the active coins counted below.
    small->Hide();
    // Over many coins of 1000, some are still unseen 0.11 s after they were shown.
    int waiting = 0;
    for (int i = 0; i < 20; ++i) coins().Show(coin_source::coin_goldbox, {500.f, 400.f}, 1000);
    frame(0.11f);
    for (const auto& child : game_->getChildren())
        if (auto* coin = dynamic_cast<Coin*>(child.get()); coin && coin->isActive())
            waiting += coin->getOpacity() < 255;
    EXPECT_GT(waiting, 10);
}

TEST_F(CoinScene, ADataReloadReturnsEveryCoinWithoutCredit) {
    for (int i = 0; i < 10; ++i) coins().Show(coin_source::coin_food, {500.f, 400.f}, 1);
    // Shorter than the 3.15 s minimum wait, so all ten coins are still uncollected at the reload.
    seconds(0.5f);
    coins().OnDataReload();
    EXPECT_EQ(coins().GetActiveCount(), 0u);
    // Longer than the longest wait, so a collection still pending after the reload would have
    // shown up as a gain.
    seconds(7.f);
    EXPECT_TRUE(gains_.empty());
}

TEST_F(CoinScene, AFlyingCoinArrivesAtTheCoinCounterBeforeItIsCredited) {
    Coin* coin = show(coin_source::coin_friend, {500.f, 400.f}, 1);
    eng::Vec2 arrival;
    // Records where the coin is at the moment the gain is announced, not where it ends up once
    // back in the pool.
    gameevent::listen<BigInteger>(
        gameevent::kCoinGain, [&](BigInteger&) { arrival = coin->getPosition(); }, 3);
    coin->startFinalMove();
    seconds(1.5f);
    ASSERT_EQ(gains_.size(), 1u);
    const eng::Node* icon = game_->getChildByTag(8);
    // The target is half the icon's width to the right of its position: an icon 80 wide at x = 100
    // gives 140. Without an icon it is the top left corner of the screen.
    const eng::Vec2 target =
        icon ? icon->getPosition() + eng::Vec2(icon->getBoundingBox().size.width * 0.5f, 0.f)
             : eng::Vec2(0.f, eng::Director::instance().getVisibleSize().height);
    EXPECT_NEAR(arrival.x, target.x, 0.01f);
    EXPECT_NEAR(arrival.y, target.y, 0.01f);
}

TEST_F(CoinScene, TheCoinBuffShowsItsBonusUnderTheGainUndrawnAndIsCredited) {
    // The hour-1 time buff: coins + 50 %.
    hero().AddBuff({static_cast<std::int32_t>(bufftype::time_buff), 1, 1200.f});
    ASSERT_EQ(DataManager::getInstance()->GetTotalBuffEffectValue(buffeffect::coin_percent), 50);
    const BigInteger before = DataManager::getInstance()->GetCoin();
    Coin* coin = show(coin_source::coin_friend, {500.f, 400.f}, 3);
    const std::size_t labels = labelsOnScene();
    const std::size_t rasters = eng::Label::rastersMade();
    coin->startFinalMove();
    ASSERT_EQ(labelsOnScene(), labels + 2);
    // The bonus is set under the gain by the gain's measured width: nothing is drawn for it.
    EXPECT_EQ(eng::Label::rastersMade(), rasters);
    const eng::Label* gain = nullptr;
    const eng::Label* bonus = nullptr;
    for (const auto& child : game_->getChildren())
        if (auto* label = dynamic_cast<const eng::Label*>(child.get())) {
            if (label->getString() == "+3") gain = label;
            if (label->getString() == "+1 bonus") bonus = label;
        }
    ASSERT_TRUE(gain);
    ASSERT_TRUE(bonus);
    EXPECT_NEAR(bonus->getPositionX(), gain->getPositionX(), 0.01f);
    EXPECT_LT(bonus->getPositionY(), gain->getPositionY()) << "under the gain";
    seconds(1.5f);
    ASSERT_EQ(gains_.size(), 1u);
    EXPECT_EQ(gains_.front(), 4);
    EXPECT_EQ(DataManager::getInstance()->GetCoin() - before, 4);
}

}  // namespace

// SPDX-License-Identifier: MIT
// Effects draw their looks from a random stream of their own: however many of them are shown,
// the game's own draws, and so every game result, stay the same.
#include "daddy_coin_fixture.h"

#include <functional>
#include <string>

#include "battle/CoinManager.h"
#include "battle/DamageLabel.h"
#include "core/Random.h"
#include "state/DataManager.h"
#include "world/DayManager.h"

namespace {

constexpr long kSeed = 3;

/// The next game draw after `effect` ran on a freshly seeded stream, beside the one expected
/// when `gameDraws` float draws were all it took from the game.
std::pair<int, int> nextGameDraw(const std::function<void()>& effect, int gameDraws = 0) {
    vuxutil::Random::seedWith(kSeed);
    effect();
    const int after = vuxutil::Random::getInt(0, 1000000);
    vuxutil::Random::seedWith(kSeed);
    for (int i = 0; i < gameDraws; ++i) vuxrandfloat(0.f, 1.f);
    return {after, vuxutil::Random::getInt(0, 1000000)};
}

TEST_F(BattleScene, EveryEffectDrawsItsLooksFromItsOwnStream) {
    const eng::Vec2 at(500.f, 700.f);
    FoodManager& foods = *FoodManager::getInstance();
    DayManager& days = *DayManager::getInstance();
    struct Case {
        std::string what;
        std::function<void()> show;
    };
    std::vector<Case> cases = {
        {"blood of a hit", [&] { foods.ShowDamageEffect(at, _damagetype::normal); }},
        {"blood of a dash", [&] { foods.ShowDamageEffect(at, _damagetype::dash); }},
        {"blood of a death", [&] { foods.showDeadEffect(at); }},
        {"the arrow's dots",
         [&] {
             foods.ShowArrowEffect({100.f, 500.f}, at);
         }},
        {"the level-up sparkle", [&] { hero().ShowLevelUpEffect(); }},
        {"a flake from a cloud",
         [&] {
             days.ShowSnowEffect(at, {400.f, 0.f}, false, false);
         }},
        {"a flake behind the hills",
         [&] {
             days.ShowSnowEffect(at, {400.f, 0.f}, true, false);
         }},
        {"a flake on the menu",
         [&] {
             days.ShowSnowEffect(at, {400.f, 0.f}, false, true);
         }},
    };
    for (int type = 0; type <= static_cast<int>(_damagetype::friend_early); ++type) {
        cases.push_back({"the damage label of kind " + std::to_string(type), [&, type] {
                             showDamageLabel(game_, at, BigInteger(1234),
                                             static_cast<_damagetype>(type));
                         }});
    }
    for (const Case& c : cases) {
        const auto [after, expected] = nextGameDraw(c.show);
        EXPECT_EQ(after, expected) << c.what << " took a game draw";
    }
}

TEST_F(BattleScene, ACoinFlyingToTheCounterTakesOneGameDrawItsFlightTime) {
    CoinManager::getInstance()->Show(coin_source::coin_food, {500.f, 700.f}, BigInteger(5));
    std::vector<Coin*> coins = CoinManager::getInstance()->GetActiveCoins();
    ASSERT_EQ(coins.size(), 1u);
    Coin* coin = coins.front();
    // Its arc and the gain text it leaves behind are looks only.
    const auto [after, expected] = nextGameDraw([coin] { coin->startFinalMove(); }, 1);
    EXPECT_TRUE(coin->isFlying());
    EXPECT_EQ(after, expected);
}

struct FightResult {
    BigInteger coins;
    int day = 0;
    int stage = 0;
    BigInteger foodHp;
    std::size_t gains = 0;
};

bool operator==(const FightResult& a, const FightResult& b) {
    return a.coins == b.coins && a.day == b.day && a.stage == b.stage && a.foodHp == b.foodHp &&
           a.gains == b.gains;
}

class EffectsAndResults : public BattleScene {
  protected:
    /// Twenty seconds of taps on the food, with `extraEffects` shown besides every frame.
    FightResult fight(const std::function<void()>& extraEffects) {
        for (int frameCount = 0; frameCount < 60 * 20; ++frameCount) {
            if (frameCount % 6 == 0) {
                if (const Food* food = FoodManager::getInstance()->GetCurrentFood()) {
                    const eng::TouchPoint finger{frameCount, food->getPosition()};
                    auto& events = eng::EventDispatcher::instance();
                    events.dispatchTouches(eng::TouchPhase::Began, {&finger, 1});
                    events.dispatchTouches(eng::TouchPhase::Ended, {&finger, 1});
                }
            }
            extraEffects();
            frame();
        }
        const Food* food = FoodManager::getInstance()->GetCurrentFood();
        return {DataManager::getInstance()->GetCoin(), DayManager::getInstance()->GetDayNumber(),
                DayManager::getInstance()->GetDayLevel(), food ? food->GetHp() : BigInteger(0),
                gains_.size()};
    }
};

TEST_F(EffectsAndResults, ShowingMoreEffectsChangesNoGameResult) {
    const FightResult plain = fight([] {});
    ASSERT_GT(plain.gains, 3u) << "the taps beat some foods";

    // The same game again on a fresh player, this time with far more to look at.
    TearDown();
    gains_.clear();
    SetUp();
    const eng::Vec2 at(500.f, 700.f);
    const FightResult busy = fight([&] {
        FoodManager::getInstance()->ShowDamageEffect(at, _damagetype::dash);
        showDamageLabel(game_, at, BigInteger(99), _damagetype::critical);
        DayManager::getInstance()->ShowSnowEffect(at, {400.f, 0.f}, true, false);
    });
    EXPECT_TRUE(busy == plain) << "coins " << busy.coins.toString() << " against "
                               << plain.coins.toString() << ", day " << busy.day << "/"
                               << busy.stage << " against " << plain.day << "/" << plain.stage;
}

}  // namespace

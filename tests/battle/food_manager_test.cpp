// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <set>

#include "BattleFixture.h"
#include "battle/Coin.h"
#include "battle/CoinManager.h"
#include "engine/events/EventDispatcher.h"
#include "state/DataManager.h"
#include "state/GameEvents.h"

namespace {

TEST(CoinSplit, SmallRewardsAndQuickKillsPayOneCoin) {
    // The count is drawn at random, so one call proves little; 200 repeats would show a stray
    // split.
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(FoodManager::CoinCountFor(BigInteger(14), 10.f), 1);
        EXPECT_EQ(FoodManager::CoinCountFor(BigInteger(100), 2.f), 1);
        EXPECT_EQ(FoodManager::CoinCountFor(BigInteger(100), 2.49f), 1);
    }
    std::set<int> counts;
    // 400 draws have to show each of 2, 3, 4 and 5 at least once, and nothing outside them.
    for (int i = 0; i < 400; ++i) counts.insert(FoodManager::CoinCountFor(BigInteger(100), 10.f));
    EXPECT_EQ(counts, (std::set<int>{2, 3, 4, 5}));
    // Both limits count as reached at their exact value: 15 splits where 14 does not, and 2.5 s
    // splits where 2.49 s does not.
    EXPECT_GE(FoodManager::CoinCountFor(BigInteger(15), 2.5f), 2) << "15 after 2.5 s splits";
}

TEST_F(BattleFixture, ShowingTheCoinsPutsTheWholeRewardOnTheFieldOnce) {
    startOn(1, 1);
    const auto onTheField = [] {
        BigInteger worth;
        for (const Coin* coin : CoinManager::getInstance()->GetActiveCoins())
            worth += coin->getAmount();
        return std::make_pair(CoinManager::getInstance()->GetActiveCount(), worth);
    };
    BigInteger reward(14);
    foods().showCoinGain(eng::Vec2(450.f, 350.f), reward);
    EXPECT_EQ(onTheField(), std::make_pair(std::size_t{1}, BigInteger(14)));
    EXPECT_EQ(reward, 0) << "a reward shown is not shown again";

    foods().Update(3.f);  // not a quick kill: a large reward bursts into 2 to 5 coins
    BigInteger large(1000);
    foods().showCoinGain(eng::Vec2(450.f, 350.f), large);
    const auto [count, worth] = onTheField();
    EXPECT_GE(count, 3u);
    EXPECT_LE(count, 6u);
    EXPECT_EQ(worth, BigInteger(1014));
    EXPECT_EQ(large, 0);
}

TEST_F(BattleFixture, ADeadFoodGoesAndTheNextStageComesAtOnce) {
    GameScene* scene = startOn(4, 3);
    Food* food = current();
    ASSERT_TRUE(food);
    // Holds a reference so that the food outlives its removal from the scene; the checks on its
    // parent and on its address below need it alive.
    eng::Ref<Food> keep(food);
    food->Damage(food->GetHp(), _damagetype::normal, false);
    foods().Update(1.f / 60.f);
    EXPECT_EQ(food->getParent(), nullptr) << "removed from the scene";
    EXPECT_EQ(days().GetDayLevel(), 4);
    ASSERT_TRUE(current());
    EXPECT_NE(current(), food);
    EXPECT_EQ(current()->getParent(), scene);
    EXPECT_EQ(foods().GetTimeSinceDeath(), 0.f);
    // The fallback is 0, so reading 4 shows that the day was really written to the store.
    EXPECT_EQ(eng::SettingsStore::shared().getInt(savekey::kDayLevel, 0), 4);
}

TEST_F(BattleFixture, BossesPayCubesFromDaySix) {
    struct Case {
        int day;
        bool cubes;
    };
    // Stage 10 is the boss stage. Days 5 and 6 sit on either side of the limit, and day 150 shows
    // that cubes are still paid much later.
    for (const Case& c : {Case{5, false}, Case{6, true}, Case{150, true}}) {
        startOn(c.day, 10);
        ASSERT_TRUE(current());
        std::vector<BigInteger> paid;
        gameevent::listen<BigInteger>(
            gameevent::kCubeGain, [&paid](BigInteger& cubes) { paid.push_back(cubes); }, 0);
        const BigInteger before = DataManager::getInstance()->GetCube();
        current()->Damage(current()->GetHp(), _damagetype::normal, false);
        // No time needs to pass: an update of zero seconds is enough to handle the death.
        foods().Update(0.f);
        EXPECT_TRUE(foods().NoFoodLeft()) << "after the boss the hero runs off first";
        if (!c.cubes) {
            EXPECT_TRUE(paid.empty()) << c.day;
            continue;
        }
        // The amount may be 1 or 2, so the balance is checked against what the event reported, and
        // paid[0] may be read only once its existence is certain.
        ASSERT_EQ(paid.size(), 1u) << c.day;
        EXPECT_TRUE(paid[0] == 1 || paid[0] == 2);
        EXPECT_EQ(DataManager::getInstance()->GetCube(), before + paid[0]) << "credited";
    }
}

TEST_F(BattleFixture, TheBloodPoolIsMadeOnceAndLimitsTheSpray) {
    GameScene* scene = startOn(1, 1);
    const BloodPool& pool = foods().GetBloodPool();
    ASSERT_EQ(pool.size(), 100u);
    // Counts by tag as well as by layer, so that other nodes on the same layer are left out.
    const auto particles = [scene] {
        std::size_t n = 0;
        for (eng::Node* node : childrenAtZ(scene, BloodPool::kZOrder))
            if (node->getTag() == BloodPool::kTag) ++n;
        return n;
    };
    EXPECT_EQ(particles(), 100u);
    EXPECT_EQ(pool.freeCount(), 100u);

    // A normal hit takes one particle and a dash takes three: 100, then 99, then 96.
    foods().ShowDamageEffect(eng::Vec2(500.f, 350.f), _damagetype::normal);
    EXPECT_EQ(pool.freeCount(), 99u);
    foods().ShowDamageEffect(eng::Vec2(500.f, 350.f), _damagetype::dash);
    EXPECT_EQ(pool.freeCount(), 96u);

    foods().showDeadEffect(eng::Vec2(500.f, 350.f));
    EXPECT_EQ(pool.freeCount(), 0u) << "a death takes every free particle";
    // With the pool empty, further effects must neither fail nor add nodes to the scene.
    foods().ShowDamageEffect(eng::Vec2(500.f, 350.f), _damagetype::dash);
    foods().showDeadEffect(eng::Vec2(500.f, 350.f));
    EXPECT_EQ(pool.freeCount(), 0u);
    EXPECT_EQ(particles(), 100u) << "nothing made per hit";
}

TEST_F(BattleFixture, DamagePresentsNeedMoreThanAThirdLeft) {
    startOn(1, 1);
    ASSERT_TRUE(current());
    current()->initFood(BigInteger(9), BigInteger(1));
    struct Case {
        long hp;
        bool possible;
    };
    for (const Case& c : {Case{3, false}, Case{4, true}, Case{9, true}, Case{1, false}}) {
        // Fills the food up to 9 again before each case, since LoadLastHp ignores a value that is
        // not below the maximum. A third of 9 is 3, so 3 is refused and 4 is enough.
        current()->initFood(BigInteger(9), BigInteger(1));
        current()->LoadLastHp(BigInteger(c.hp));
        EXPECT_EQ(foods().IsDamagePresentPossible(), c.possible) << c.hp;
    }
    foods().OnDataReload();
    EXPECT_FALSE(foods().IsDamagePresentPossible()) << "no food";
}

TEST_F(BattleFixture, ReloadDropsTheFoodAndAnEmptyFieldHasNoNearestFood) {
    startOn(1, 1);
    Food* food = current();
    ASSERT_TRUE(food);
    EXPECT_EQ(foods().GetNearestFood(eng::Vec2(0.f, 0.f)), food);
    foods().Update(3.f);
    foods().OnDataReload();
    EXPECT_EQ(foods().GetTimeSinceDeath(), 0.f);
    EXPECT_TRUE(foods().NoFoodLeft());
    EXPECT_EQ(current(), nullptr);
    EXPECT_EQ(food->getParent(), nullptr);
    EXPECT_EQ(foods().GetNearestFood(eng::Vec2(0.f, 0.f)), nullptr);
    foods().OnDataReload();  // again, with nothing left
    EXPECT_TRUE(foods().NoFoodLeft());
    // Saved hit points with no food to take them are dropped, not kept for the next food.
    foods().LoadFoodHp(BigInteger(5));
    foods().AddFood();
    ASSERT_TRUE(current());
    EXPECT_EQ(current()->GetHp(), current()->GetMaxHp());
}

TEST_F(BattleFixture, ArrowTrailsHaveADotEvery18Units) {
    GameScene* scene = startOn(1, 1);
    struct Case {
        eng::Vec2 from, to;
        std::vector<eng::Vec2> dots;
    };
    // Dots start at the first point and follow every 18 units while they are short of the end: a
    // length of 40 gives dots at 0, 18 and 36. A length of exactly 18 gives only the first, and a
    // move of half a unit gives none.
    const Case cases[] = {
        {{100.f, 100.f}, {100.5f, 100.f}, {}},
        {{100.f, 100.f}, {140.f, 100.f}, {{100.f, 100.f}, {118.f, 100.f}, {136.f, 100.f}}},
        {{100.f, 100.f}, {100.f, 60.f}, {{100.f, 100.f}, {100.f, 82.f}, {100.f, 64.f}}},
        {{0.f, 0.f}, {18.f, 0.f}, {{0.f, 0.f}}},
    };
    for (const Case& c : cases) {
        const std::size_t before = childrenAtZ(scene, FoodManager::kArrowDotZ).size();
        foods().ShowArrowEffect(c.from, c.to);
        const auto dots = childrenAtZ(scene, FoodManager::kArrowDotZ);
        ASSERT_EQ(dots.size(), before + c.dots.size());
        for (std::size_t i = 0; i < c.dots.size(); ++i) {
            // Dots of earlier cases are still on the layer, so the new ones are found after the
            // first `before` entries.
            const eng::Vec2 at = dots[before + i]->getPosition();
            EXPECT_NEAR(at.x, c.dots[i].x, 0.01f);
            EXPECT_NEAR(at.y, c.dots[i].y, 0.01f);
            EXPECT_EQ(dots[before + i]->getOpacity(), 200);
        }
    }
}

TEST_F(BattleFixture, FoodsStandOnTheGroundAndBossesComeFromAbove) {
    startOn(2, 5);
    const float h = days().GetHeightTuningValue();
    ASSERT_TRUE(current());
    EXPECT_EQ(current()->getPositionY(), 350.f - h + 1000.f) << "drops from the sky";
    EXPECT_EQ(current()->getLocalZOrder(), FoodManager::kFoodZ);
    // The anchor is the middle of the bottom edge, so the y position is that of the food's feet.
    EXPECT_EQ(current()->getAnchorPoint(), eng::Vec2(0.5f, 0.f));
    startOn(2, 10);
    ASSERT_TRUE(current());
    EXPECT_EQ(current()->getPositionY(), 968.f - h);
    // A boss starts out fully transparent.
    EXPECT_EQ(current()->getOpacity(), 0);
}

}  // namespace

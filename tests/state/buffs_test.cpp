// SPDX-License-Identifier: MIT
// The hero's buff list and what it is worth: replacing, counting down, expiring, the saved
// records, the effect totals and the popup lines, on a running game scene.
#include <gtest/gtest.h>

#include <limits>

#include "battle/Daddy.h"
#include "engine/events/EventDispatcher.h"
#include "rewards/RentalManager.h"
#include "state/GameEvents.h"
#include "state/PercentBonus.h"
#include "state/SaveKeys.h"
#include "state/SavedBlobs.h"
#include "tests/state/StateFixture.h"

namespace {

// Drives the hero's buff list on a running game scene and checks it from three sides: the hero's
// own list, the data manager's totals and texts, and the record blob in the settings store. Tests
// that need saved buffs write them to the store before startHero, because starting the scene loads
// them onto the hero. After that, AddBuff and updateBuff move the list on, while listeners count
// the add and remove events in adds_ and removes_.
class BuffsTest : public StateFixture {
  protected:
    // Language 0 goes into the store before a scene starts, because the description test compares
    // whole English lines.
    void SetUp() override {
        StateFixture::SetUp();
        store().setInt(savekey::kLanguage, 0);
    }

    Daddy& startHero() {
        GameScene* scene = startGame();
        // EXPECT is used because gtest's ASSERT macros return without a value and so can't stand
        // in a function that returns the hero.
        EXPECT_NE(scene, nullptr);
        hero_ = scene->getDaddy();
        EXPECT_NE(hero_, nullptr);
        gameevent::listen(
            gameevent::kBuffAdd, [this] { ++adds_; }, 1);
        gameevent::listen(
            gameevent::kBuffRemove, [this] { ++removes_; }, 1);
        return *hero_;
    }

    // Writes each record field by field as type, index, remaining time, 12 bytes in all, so the
    // tests hold the saved layout itself and not just a round trip through the packer.
    static std::vector<std::uint8_t> records(std::initializer_list<buffdata> buffs) {
        std::vector<std::uint8_t> blob;
        for (const buffdata& b : buffs) {
            savedblob::putInt32(blob, b.type);
            savedblob::putInt32(blob, b.index);
            savedblob::putFloat(blob, b.remaining);
        }
        return blob;
    }

    // Index -1 stands for no index. The tests pass a real one for rental items, where it picks the
    // item, and for the time buff, where it is the hour.
    static buffdata buff(bufftype type, float remaining, int index = -1) {
        return {static_cast<std::int32_t>(type), index, remaining};
    }

    Daddy* hero_ = nullptr;
    int adds_ = 0;
    int removes_ = 0;
};

TEST_F(BuffsTest, ANewBuffOfATypeReplacesTheOldOneAtTheNextUpdate) {
    Daddy& hero = startHero();
    hero.AddBuff(buff(bufftype::present_damage, 25.f));
    hero.updateBuff(10.f);
    hero.AddBuff(buff(bufftype::present_damage, 25.f));
    // AddBuff only appends: the old buff, with 15 s left, stays beside the new one until the next
    // update drops it.
    EXPECT_EQ(hero.GetBuffs().size(), 2u);
    EXPECT_EQ(adds_, 2);
    hero.updateBuff(0.5f);
    ASSERT_EQ(hero.GetBuffs().size(), 1u);
    // 25 less the 0.5 s step. The total of 900 below counts the effect once, where two held copies
    // would add up.
    EXPECT_FLOAT_EQ(hero.GetBuffRemainTime(0), 24.5f);
    EXPECT_EQ(removes_, 1);
    EXPECT_EQ(data().GetTotalBuffEffectValue(buffeffect::damage_percent), 900);
}

TEST_F(BuffsTest, TheUpsideDownBuffNeverCountsDown) {
    Daddy& hero = startHero();
    hero.AddBuff(buff(bufftype::upsidedown, 1.f));
    hero.AddBuff(buff(bufftype::autoattack, 300.f));
    // 400 s outlasts the 300 s of the other buff, so that one expires while this one still shows
    // its first value.
    for (int i = 0; i < 400; ++i) hero.updateBuff(1.f);
    ASSERT_EQ(hero.GetBuffs().size(), 1u);
    EXPECT_EQ(hero.GetBuffType(0), static_cast<int>(bufftype::upsidedown));
    EXPECT_FLOAT_EQ(hero.GetBuffRemainTime(bufftype::upsidedown), 1.f);
    EXPECT_EQ(data().GetTotalBuffEffectValue(buffeffect::auto_attack), 1 + 7);
    hero.RemoveBuff(bufftype::upsidedown);
    EXPECT_TRUE(hero.GetBuffs().empty());
    // One removal is the auto attack buff running out, the other the explicit RemoveBuff.
    EXPECT_EQ(removes_, 2);
}

TEST_F(BuffsTest, OutOfRangeSlotsAnswerElevenAndZero) {
    Daddy& hero = startHero();
    hero.AddBuff(buff(bufftype::snow, 30.f));
    // With one buff held, slot 1 is just past the end, the nearest wrong index.
    for (int slot : {-1, 1, 1000}) {
        EXPECT_EQ(data().GetBuffType(slot), 11) << slot;
        EXPECT_EQ(data().GetBuffRemainTime(slot), 0.f) << slot;
    }
    EXPECT_EQ(data().GetBuffType(0), static_cast<int>(bufftype::snow));
    EXPECT_EQ(data().GetBuffRemainTime(bufftype::present_coin), 0.f) << "none held";
    EXPECT_EQ(data().GetBuffRemainTime(bufftype::snow), 30.f);
}

TEST_F(BuffsTest, SavedRecordsLoadBackAndDamagedOnesAreDropped) {
    store().setBytes(savekey::kBuffInfo,
                     records({buff(bufftype::present_coin, 12.f),
                              {12, -1, 50.f},
                              buff(bufftype::rental_item, 600.f, 3),
                              buff(bufftype::autoattack, std::numeric_limits<float>::quiet_NaN()),
                              buff(bufftype::cube_goldbox, -4.f),
                              {-1, 0, 10.f},
                              // An imported file's: rental items the table does not have, an
                              // hour no day has, and a time that would never end.
                              buff(bufftype::rental_item, 600.f, -1),
                              buff(bufftype::rental_item, 600.f, 1000000),
                              buff(bufftype::time_buff, 600.f, 24),
                              buff(bufftype::cube_autoattack, 3e38f),
                              buff(bufftype::rebirth_buff, 1.f)}));
    store().flush();
    RentalManager::getInstance()->SetCurrentItemIndex(-1);
    Daddy& hero = startHero();
    ASSERT_EQ(hero.GetBuffs().size(), 4u);
    EXPECT_EQ(hero.GetBuffType(0), static_cast<int>(bufftype::present_coin));
    EXPECT_EQ(hero.GetBuffType(1), static_cast<int>(bufftype::rental_item));
    EXPECT_EQ(hero.GetBuffType(2), static_cast<int>(bufftype::cube_autoattack));
    EXPECT_EQ(hero.GetBuffRemainTime(2), 7 * 24 * 3600.f) << "a week at most";
    EXPECT_EQ(hero.GetBuffType(3), static_cast<int>(bufftype::rebirth_buff));
    EXPECT_EQ(RentalManager::getInstance()->GetCurrentItemIndex(), 3);
    EXPECT_EQ(warningsMentioning(savekey::kBuffInfo), 8);

    // What is left goes back out exactly, record for record.
    data().SaveBuffData(hero.GetBuffs());
    EXPECT_EQ(store().getBytes(savekey::kBuffInfo),
              records({buff(bufftype::present_coin, 12.f), buff(bufftype::rental_item, 600.f, 3),
                       buff(bufftype::cube_autoattack, 7 * 24 * 3600.f),
                       buff(bufftype::rebirth_buff, 1.f)}));
}

TEST_F(BuffsTest, RemainingTimesReachTheStoreWithinFiveSeconds) {
    Daddy& hero = startHero();
    hero.AddBuff(buff(bufftype::autoattack, 300.f));
    // Six seconds in 60 steps a second leave about 294 s on the buff. A save at least every five
    // seconds must have written one by then that is below 296. Had the last save been at one
    // second, the store would still say 299.
    for (int frame = 0; frame < 6 * 60; ++frame) hero.updateBuff(1.f / 60.f);
    const auto blob = store().getBytes(savekey::kBuffInfo);
    ASSERT_EQ(blob.size(), 12u);
    // The remaining time is the third field of the record, after two 4-byte integers.
    EXPECT_LT(savedblob::floatAt(blob, 8), 296.f);
}

TEST_F(BuffsTest, TheRentalItemIsNoneOnceItsBuffRunsOut) {
    Daddy& hero = startHero();
    RentalManager::getInstance()->SetCurrentItemIndex(3);
    hero.AddBuff(buff(bufftype::rental_item, 2.f, 3));
    hero.updateBuff(1.f);
    EXPECT_EQ(RentalManager::getInstance()->GetCurrentItemIndex(), 3);
    // Two steps of 1 s bring the time to exactly zero, which already counts as run out.
    hero.updateBuff(1.f);
    EXPECT_EQ(RentalManager::getInstance()->GetCurrentItemIndex(), -1);
    EXPECT_TRUE(hero.GetBuffs().empty());
}

TEST_F(BuffsTest, EffectValuesByTypeAndTheirTotals) {
    Daddy& hero = startHero();
    const DataManager& d = data();
    using E = buffeffect;
    // Rental item 3 of the shipped table (Lucky Sock): coins +20, no second effect.
    EXPECT_EQ(d.GetBuffEffectValue(buff(bufftype::rental_item, 1.f, 3), E::coin_percent), 20);
    EXPECT_EQ(d.GetBuffEffectValue(buff(bufftype::rental_item, 1.f, 3), E::none), 0)
        << "an empty second effect matches nothing the game asks for";
    // An item index outside the table gives 0, as does the unknown buff type 42 further down.
    EXPECT_EQ(d.GetBuffEffectValue(buff(bufftype::rental_item, 1.f, 999), E::damage_percent), 0);
    // Item 5 (Piggy Bank): coins +30 and gold boxes +20.
    EXPECT_EQ(d.GetBuffEffectValue(buff(bufftype::rental_item, 1.f, 5), E::goldbox_speed), 20);
    EXPECT_EQ(d.GetBuffEffectValue(buff(bufftype::cube_goldbox, 1.f), E::goldbox_speed), 80);
    EXPECT_EQ(d.GetBuffEffectValue(buff(bufftype::present_coin, 1.f), E::tap_coins), 10);
    EXPECT_EQ(d.GetBuffEffectValue(buff(bufftype::present_damage, 1.f), E::coin_percent), 0);
    EXPECT_EQ(d.GetBuffEffectValue(buff(bufftype::snow, 1.f), E::damage_percent), 0);
    EXPECT_EQ(d.GetBuffEffectValue({42, -1, 1.f}, E::damage_percent), 0);

    hero.AddBuff(buff(bufftype::autoattack, 300.f));
    hero.AddBuff(buff(bufftype::cube_autoattack, 300.f));
    // Buffs of different types that share an effect add up. Only a second buff of the same type
    // replaces the first.
    EXPECT_EQ(d.GetTotalBuffEffectValue(E::auto_attack), 20);
    // The time buff of 1 o'clock: coins +50 from the shipped Time Buff table.
    hero.AddBuff(buff(bufftype::time_buff, 1200.f, 1));
    EXPECT_EQ(hero.GetCurrentTimeBuffHour(), 1);
    EXPECT_EQ(d.GetTotalBuffEffectValue(E::coin_percent), 50);
    hero.AddBuff(buff(bufftype::rental_item, 2400.f, 3));
    // Percentages are summed, 50 + 20 = 70. Multiplying 1.5 by 1.2 would give 80.
    EXPECT_EQ(d.GetTotalBuffEffectValue(E::coin_percent), 70);
}

TEST_F(BuffsTest, TheRebirthBonusFollowsTheRebirthLevel) {
    startHero();
    const buffdata bonus = buff(bufftype::rebirth_buff, 1.f);
    // Damage is 300 for each rebirth level above the first, so level 4 gives 3 * 300 = 900. Auto
    // attacks are 7 plus the level, so level 4 gives 11.
    struct Case {
        int rebirthLevel, damage, autoAttack;
    } const cases[] = {{1, 0, 8}, {2, 300, 9}, {4, 900, 11}};
    for (const Case& c : cases) {
        store().setInt(savekey::kDaddyLevels[5], c.rebirthLevel);
        // The data manager answers from what it loaded, so the level written to the store counts
        // only after a reload.
        data().LoadAllData();
        EXPECT_EQ(data().GetBuffEffectValue(bonus, buffeffect::damage_percent), c.damage);
        EXPECT_EQ(
            data().GetBuffEffectValue(buff(bufftype::upsidedown, 1.f), buffeffect::auto_attack),
            c.autoAttack);
    }
}

TEST_F(BuffsTest, DescriptionsFillTheEffectIntoItsFrame) {
    startHero();
    // A first argument of 0 has no text at all, and 9 has a fixed sentence that leaves the value
    // out.
    EXPECT_EQ(data().GetBuffDescription(0, 50, true), "");
    EXPECT_EQ(data().GetBuffDescription(1, 50, true), "Damage +50%");
    EXPECT_EQ(data().GetBuffDescription(5, 10, false), "10 auto attacks a second");
    EXPECT_EQ(data().GetBuffDescription(9, 0, true), "Snow day: the dog bites harder");
}

TEST_F(BuffsTest, ACoinGainIsRaisedByTheCoinBonus) {
    Daddy& hero = startHero();
    BigInteger amount(100);
    gameevent::dispatch(gameevent::kCoinGain, amount);
    EXPECT_EQ(data().GetCoin(), 100);
    hero.AddBuff(buff(bufftype::rental_item, 2400.f, 3));
    // Setting the amount again starts the second gain from 100, whatever the listeners did with
    // the first.
    amount = 100;
    gameevent::dispatch(gameevent::kCoinGain, amount);
    // The 20 percent is added to the new gain only. Raising the whole balance would give 240
    // instead of 220.
    EXPECT_EQ(data().GetCoin(), 100 + 120);
}

// A negative percentage is treated as no bonus, so -20 leaves 100 as it is and does not take it
// down to 80.
TEST(PercentBonus, TruncatesAndIgnoresNoBonus) {
    struct Case {
        int percent;
        int expected;
    } const cases[] = {{25, 125}, {33, 133}, {0, 100}, {-20, 100}, {900, 1000}};
    for (const Case& c : cases)
        EXPECT_EQ(withPercentBonus(100, c.percent), c.expected) << c.percent;
    EXPECT_EQ(withPercentBonus(7, 33), 9) << "931 / 100 truncates";
}

}  // namespace

namespace {

TEST_F(BuffsTest, BuffsAndBalancesComeBackOnTheHeroAfterAKill) {
    Daddy& hero = startHero();
    hero.AddBuff(buff(bufftype::present_damage, 25.f));
    // The rental item is added before the coins are dispatched, so its bonus applies to them.
    hero.AddBuff(buff(bufftype::rental_item, 2400.f, 5));
    BigInteger coins(250);
    BigInteger cubes(7);
    gameevent::dispatch(gameevent::kCoinGain, coins);
    gameevent::dispatch(gameevent::kCubeGain, cubes);
    // A second of frames runs before the kill, and nothing here flushes the store by hand: what
    // comes back is what the game saved by itself.
    for (int frame = 0; frame < 60; ++frame) hero.updateBuff(1.f / 60.f);

    restartAfterKill();
    // The old scene is released and the pool drained before a new one starts, so the hero checked
    // below is built from the reloaded data.
    scene_.reset();
    eng::ReleasePool::current().drain();
    // Cleared for the same reason as in the load test: the 5 must come from the saved record.
    RentalManager::getInstance()->SetCurrentItemIndex(-1);
    Daddy& again = startHero();
    ASSERT_EQ(again.GetBuffs().size(), 2u);
    EXPECT_EQ(again.GetBuffType(0), static_cast<int>(bufftype::present_damage));
    EXPECT_EQ(again.GetBuffType(1), static_cast<int>(bufftype::rental_item));
    EXPECT_EQ(RentalManager::getInstance()->GetCurrentItemIndex(), 5);
    EXPECT_EQ(data().GetCoin(), 250 * 130 / 100) << "the Piggy Bank's coins +30 applied";
    EXPECT_EQ(data().GetCube(), 7);
    EXPECT_EQ(data().GetTotalBuffEffectValue(buffeffect::goldbox_speed), 20);
}

}  // namespace
